/*
 * Looks up the texts the user sees in the language file named by AppSettings().IdiomaArquivo,
 * checks language files by their [General] entries, and picks the file at start-up.
 * SelectLanguageFile sets LanguagesFolder and IdiomaArquivo. Translate reads that file through
 * ReadIniString on every call, so until a file is chosen the empty file name makes every lookup
 * fall back to bullets.
 */
#include "core/Language.h"

#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SystemFacts.h"
#include "numeric/Numeric.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace torqa::core {

namespace {

double Leading(const QString& text) { return LeadingNumber(text.toStdString()); }

// The count is clamped to at least one, so a zero or negative length still yields one character.
QString Repeat(QChar c, qsizetype n) { return QString(std::max<qsizetype>(n, 1), c); }

}  // namespace

QString Translate(const QString& section, const QString& key, const QString& replaced, bool strip) {
    const qsizetype n = std::max<qsizetype>(replaced.size(), 1);
    if (Leading(key) == 0.0) return Repeat(QLatin1Char('?'), n);
    QString text = ReadIniString(AppSettings().IdiomaArquivo, section, key, kIniLanguageValueLimit);
    // Stripping comes before the emptiness test, so a text made only of "&" falls back to bullets.
    if (strip) text.remove(QLatin1Char('&'));
    if (!text.isEmpty()) return text;
    return Repeat(QChar(0x2022), n);
}

QString Translate(const QString& section, long long key, const QString& replaced, bool strip) {
    return Translate(section, QString::number(key), replaced, strip);
}

QString LanguagesFolderOf(const QString& programFolder) {
    QString f = programFolder;
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f + QStringLiteral("Languages/");
}

bool IsValidLanguageFile(const QString& path, bool requireLanguageId) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) return false;
    const QString general = QStringLiteral("General");
    if (ReadIniString(path, general, QStringLiteral("Software")) != QLatin1String("Kelvo Torqa")) return false;
    const auto build = ParseWholeNumber(ReadIniString(path, general, QStringLiteral("LanguageBuild")).toStdString());
    if (!build || *build != kLanguageBuild) return false;
    if (requireLanguageId && LanguageIdOf(path) == 0) return false;
    return true;
}

int LanguageIdOf(const QString& path) {
    // Halves round to even: "1033.5" gives 1034 and "1032.5" gives 1032. A text without a leading
    // number gives 0.
    const double id = RoundHalfEven(Leading(ReadIniString(path, QStringLiteral("General"), QStringLiteral("LanguageID"))));
    if (!std::isfinite(id) || std::fabs(id) > 2147483647.0) return 0;
    return static_cast<int>(id);
}

namespace {

// The stored choice is kept only when it is the languages folder followed by
// the exact name of a file the folder lists, ending in ".lng", and the file is
// valid with a language identifier. Anything else (another folder, "..", a
// different letter case, a link to elsewhere) is dropped.
bool StoredChoiceIsValid(const QString& stored, const QString& folder) {
    if (stored.isEmpty() || !stored.startsWith(folder)) return false;
    const QString name = stored.mid(folder.size());
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return false;
    if (!name.endsWith(QLatin1String(".lng"))) return false;
    // Hidden files are listed too. The case-sensitive match rejects a stored name whose letter
    // case differs from the name on disk.
    const QStringList listed = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (!listed.contains(name, Qt::CaseSensitive)) return false;
    return IsValidLanguageFile(stored, true);
}

}  // namespace

bool SelectLanguageFile() {
    Settings& s = AppSettings();
    s.LanguagesFolder = LanguagesFolderOf(ProgramFolder());
    if (StoredChoiceIsValid(s.IdiomaArquivo, s.LanguagesFolder)) return true;

    // Cleared first so that a failed search leaves no stale choice behind.
    s.IdiomaArquivo.clear();
    const int userLocale = UserLocaleId();
    // The folder listing in name order, so that "first" means the same on every machine.
    const QStringList files = QDir(s.LanguagesFolder)
                                  .entryList(QStringList{QStringLiteral("*.lng")}, QDir::Files,
                                             QDir::Name);
    QString taken;
    for (const QString& name : files) {
        const QString path = s.LanguagesFolder + name;
        if (!IsValidLanguageFile(path, false)) continue;
        const int id = LanguageIdOf(path);
        // A user locale of 0 never matches, so the search then falls through to English or to the
        // first valid file.
        if (id == userLocale && userLocale != 0) {
            taken = name;
            break;
        }
        // Take user locale 1046 and files a.lng (1031), b.lng (1033) and c.lng (1046): a is taken
        // as the first valid file, b replaces it as English, and c matches and ends the loop. With
        // locale 2052 the result stays b. A later English file replaces an earlier one.
        if (id == kEnglishLocaleId || taken.isEmpty()) taken = name;
    }
    if (!taken.isEmpty()) {
        s.IdiomaArquivo = s.LanguagesFolder + taken;
        return true;
    }

    // The text is fixed English because no language file is available to translate it. Its parts
    // are joined by carriage returns.
    platform::SystemMessage m;
    m.title = ProgramTitle();
    m.icon = platform::MessageIcon::Error;
    m.buttons = platform::MessageButtons::Ok;
    m.text = QStringLiteral("No valid language file available! Please reinstall the software:") +
             QLatin1Char('\r') + ProgramTitle() + QLatin1Char('\r') + QStringLiteral("Version ") +
             ProgramVersionDisplayText();
    platform::CurrentMessageService().Show(m);
    return false;
}

}  // namespace torqa::core
