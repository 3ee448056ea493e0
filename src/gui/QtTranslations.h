#pragma once
// Qt's own texts (the buttons of the desktop's question boxes, the file
// dialogs, ...) and the formatting of dates and sizes follow the language file
// in use, not only the user's session: the program speaks one language.

#include <QCollator>
#include <QLocale>

namespace torqa::gui {

// The locale of a language identifier of the language files (1033 US English,
// 1046 Brazilian Portuguese, ...); the system's locale for an unknown one.
QLocale LocaleOfLanguageId(int languageId);

// The locale of the language file in use (its LanguageID).
QLocale LanguageLocale();

// The alphabetical order of the language in use, letter case ignored, for the
// lists the program sorts (the equipment lists, the history drop-downs): a
// list reads in the order of the language it is written in, whatever the
// machine's locale. Follows a change of the language file.
const QCollator& LanguageCollator();

// Loads Qt's own translations ("qtbase", from Qt's translations folder) for the
// language file in use, in place of those of the language before. English
// needs none. False when the language has no Qt translations installed (Qt's
// texts then stay English).
bool InstallQtTranslations();

}  // namespace torqa::gui
