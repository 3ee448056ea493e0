// libFuzzer target over the project-file parser, a pure function of the file's
// bytes. Whatever the bytes, the parser must return (no crash, no hang), never
// give more items than a project file may hold nor a number that is not finite,
// and an accepted file must be written and read back to the same content.

#include "project/ProjectFile.h"

#include <QByteArray>
#include <QMetaType>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace torqa::project;

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "project file: %s\n", what);
    std::abort();
}

void CheckFinite(const std::vector<ItemValues>& items) {
    for (const ItemValues& item : items)
        for (const QVariant& v : item)
            if (v.typeId() == QMetaType::Double && !std::isfinite(v.toDouble())) Fail("a value is not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProjectFileReadResult read = ParseProjectFile(bytes);
    if (read.status != ProjectFileStatus::Ok) {
        if (!read.content.items.empty()) Fail("a rejected file gave items");
        return 0;
    }
    const ProjectFileContent& content = read.content;
    if (content.items.size() > static_cast<std::size_t>(kMaxItemCount)) Fail("more items than a project may hold");
    CheckFinite(content.items);

    // What was read is saved and read again: the header and the item count come back
    // unchanged, and saving that again gives the same bytes (numbers are stored with
    // 15 significant digits, so a longer one read from a file is rounded once, on the
    // first save, and never drifts after it).
    const QByteArray saved = ComposeProjectFile(content.info, content.items);
    const ProjectFileReadResult again = ParseProjectFile(saved);
    if (again.status != ProjectFileStatus::Ok) Fail("a saved project is not read back");
    if (!(again.content.info == content.info)) Fail("the header changed on a save");
    if (again.content.items.size() != content.items.size()) Fail("the item count changed on a save");
    CheckFinite(again.content.items);
    for (std::size_t i = 0; i < content.items.size(); ++i)
        for (int j = 1; j < kStoreFieldCount; ++j)
            if (content.items[i][static_cast<std::size_t>(j)].isValid() !=
                again.content.items[i][static_cast<std::size_t>(j)].isValid())
                Fail("a field was lost or made up on a save");
    if (ComposeProjectFile(again.content.info, again.content.items) != saved) Fail("a second save changed the file");
    return 0;
}
