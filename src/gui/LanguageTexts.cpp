/*
 * Connects the window code to the core settings and language-file readers. The file in use and the
 * languages folder are fields of the application settings, and a language file's name and
 * translator are read from its [General] section once it passes the core validity check.
 */
#include "gui/LanguageTexts.h"

#include "core/IniFile.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "gui/QtTranslations.h"

#include <QDir>

namespace torqa::gui {

QString TranslateFromLanguageFile(const QString& section, const QString& key, const QString& replaced, bool strip) {
    return core::Translate(section, key, replaced, strip);
}

QString LanguageFileInUse() { return core::AppSettings().IdiomaArquivo; }
void SetLanguageFileInUse(const QString& path) {
    core::AppSettings().IdiomaArquivo = path;
    // Qt's own texts switch right after the path is stored.
    InstallQtTranslations();
}
QString LanguagesFolderPath() { return core::AppSettings().LanguagesFolder; }

LanguageFileFacts ReadLanguageFileFacts(const QString& path) {
    LanguageFileFacts facts;
    facts.valid = core::IsValidLanguageFile(path, true);
    // An invalid file keeps an empty language and translator.
    if (!facts.valid) return facts;
    const QString general = QStringLiteral("General");
    facts.language = core::ReadIniString(path, general, QStringLiteral("Language"));
    facts.translator = core::ReadIniString(path, general, QStringLiteral("Translator"));
    return facts;
}

QStringList ListLanguageFileNames(const QString& folder) {
    // An empty folder gives no files, instead of the working directory that QDir uses for an empty
    // path.
    if (folder.isEmpty()) return {};
    // The same listing order as the start-up choice: by name.
    return QDir(folder).entryList(QStringList{QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
}

}  // namespace torqa::gui
