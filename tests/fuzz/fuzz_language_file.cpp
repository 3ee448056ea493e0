// libFuzzer target over the language-file reader: the bytes become the language
// file in use, and the program's reads of it (the checks of [General], texts of
// every section with their length limit and "&" removal, a key that is not a
// number) must all return, within the limit, whatever the bytes.

#include "core/IniFile.h"
#include "core/Language.h"
#include "core/Settings.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace torqa::core;

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "language file: %s\n", what);
    std::abort();
}

const QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    if (!folder.isValid()) Fail("no temporary folder");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = Folder().filePath(QStringLiteral("Fuzz.lng"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("cannot write the input");
        file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    ResetIniCache();
    AppSettings().LanguagesFolder = Folder().path() + QLatin1Char('/');
    AppSettings().IdiomaArquivo = path;

    (void)IsValidLanguageFile(path, true);
    (void)LanguageIdOf(path);
    static const char* const kSections[] = {"General", "msg", "lbl", "tod", ""};
    static const char* const kKeys[] = {"1", "1022", "211100", "x", " 7 ", "99999999999999999999"};
    for (const char* section : kSections)
        for (const char* key : kKeys) {
            const QString text = Translate(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("abc"), true);
            if (text.isEmpty() || text.size() > kIniLanguageValueLimit) Fail("a text is empty or too long");
            if (text.contains(QLatin1Char('&'))) Fail("an ampersand was not removed");
        }

    return 0;
}
