// torqa-dump: opens a project file through the project document, computes
// every drive item and prints the drive record of each, one field a line.
//
//   torqa-dump [--program-folder DIR] [--language FILE.lng] FILE.tqa
//
// For item n it prints "[Item n]" and then every field of the drive record as
// Name=value (numbers with 17 significant digits and "." as separator, flags
// as true/false, texts as they are), or "CalculationError=<number>
// <description>" when the calculation of the item fails. Items are computed
// one after the other into the program's single drive record, as the program
// does. Without --language the display texts are the placeholders of missing
// texts, so the output does not depend on the wording of the language files.
//
// --program-folder names the folder that holds the template database
// (tpl.wdb); by default the build's program folder.

#include "core/Language.h"
#include "core/Settings.h"
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "engineering/TextSource.h"
#include "numeric/CalculationError.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/WorkingItemSource.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <string>
#include <type_traits>

namespace {

// Display texts from the language file in use.
class LanguageTextSource final : public torqa::TextSource {
public:
    std::string Translate(const std::string& section, const std::string& key, const std::string& replaced,
                          bool strip) const override {
        return torqa::core::Translate(QString::fromStdString(section), QString::fromStdString(key),
                                      QString::fromStdString(replaced), strip)
            .toStdString();
    }
};

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, double>) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", value);  // the C locale: "." separator
        return buffer;
    } else {
        return std::to_string(value);
    }
}

int Usage() {
    std::fprintf(stderr, "usage: torqa-dump [--program-folder DIR] [--language FILE.lng] FILE.tqa\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString programFolder = QStringLiteral(TORQA_BIN_DIR);
    QString languageFile;
    QString projectFile;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--program-folder") && i + 1 < args.size()) programFolder = args[++i];
        else if (args[i] == QLatin1String("--language") && i + 1 < args.size()) languageFile = args[++i];
        else if (args[i].startsWith(QLatin1String("--")) || !projectFile.isEmpty()) return Usage();
        else projectFile = args[i];
    }
    if (projectFile.isEmpty()) return Usage();

    LanguageTextSource languageTexts;
    if (!languageFile.isEmpty()) {
        torqa::core::AppSettings().IdiomaArquivo = languageFile;
        torqa::SetTextSource(&languageTexts);
    }

    if (!torqa::project::OpenWorkingDatabase(programFolder, QString())) {
        std::fprintf(stderr, "torqa-dump: cannot open the working item table (template in %s)\n",
                     programFolder.toUtf8().constData());
        return 1;
    }
    if (!torqa::project::OpenProject(projectFile)) {
        std::fprintf(stderr, "torqa-dump: cannot open %s\n", projectFile.toUtf8().constData());
        torqa::project::CloseWorkingDatabase();
        return 1;
    }

    torqa::DriveRecord& record = torqa::CurrentDriveRecord();
    torqa::DriveItemSource& source = torqa::project::WorkingItemSource();
    const int items = source.RowCount();
    std::string out;
    for (int n = 1; n <= items; ++n) {
        out += "[Item " + std::to_string(n) + "]\n";
        try {
            torqa::CalculateDrive(record, source, n);
        } catch (const torqa::CalculationError& e) {
            out += "CalculationError=" + std::to_string(e.number()) + " " + e.description() + "\n";
            continue;
        }
        torqa::ForEachDriveRecordField(record, [&](std::string_view name, const auto& value) {
            out += name;
            out += '=';
            out += ValueText(value);
            out += '\n';
        });
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    torqa::SetTextSource(nullptr);
    torqa::project::CloseWorkingDatabase();
    return 0;
}
