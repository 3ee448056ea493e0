#pragma once
// The window services' access to the language file and the language settings
// (the file in use and the languages folder).

#include <QString>

namespace torqa::gui {

// Translate of the language file in use.
QString TranslateFromLanguageFile(const QString& section, const QString& key, const QString& replaced, bool strip);

// The full path of the language file in use, and the folder of the language files.
// Setting it also switches Qt's own texts to that language (QtTranslations.h).
QString LanguageFileInUse();
void SetLanguageFileInUse(const QString& path);
QString LanguagesFolderPath();

// A language file as the language dialog lists it.
struct LanguageFileFacts {
    bool valid = false;  // product name, build number and a non-zero language id
    QString language;    // "Language" of [General]
    QString translator;  // "Translator" of [General]
};
LanguageFileFacts ReadLanguageFileFacts(const QString& path);

// The language files of the folder in the order the file system lists them (file names).
QStringList ListLanguageFileNames(const QString& folder);

}  // namespace torqa::gui
