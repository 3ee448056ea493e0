/*
 * Holds the process-wide facts that the rest of the program reads: the operating-system record,
 * the program folder and the user locale identifier, each kept in a file-local global. Each of
 * these globals is read through an accessor and can be overridden through a setter, and an empty
 * or zero override falls back to the real value. DetectOperatingSystem should run before anything
 * reads SystemFacts, because the record stays all zero until then. The version texts are all built
 * from the same three numbers, and LocaleIdentifier maps a Qt locale to its numeric identifier
 * through a fixed table searched in two passes.
 */
#include "core/SystemFacts.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

#ifndef TORQA_VERSION_MAJOR
// These three values are used only when the build defines no TORQA_VERSION_MAJOR, so a build that
// sets the version must define all three.
#define TORQA_VERSION_MAJOR 3
#define TORQA_VERSION_MINOR 0
#define TORQA_VERSION_REVISION 2
#endif

namespace torqa::core {

namespace {
// SystemFacts returns a reference to this record, so any caller can read or change it. An empty
// gProgramFolder and a zero gUserLocaleId both mean "no override".
OsFacts gFacts;
QString gProgramFolder;
int gUserLocaleId = 0;
}  // namespace

OsFacts& SystemFacts() { return gFacts; }

OsFacts ClampVersionFacts(int platformId, int major, int minor) {
    OsFacts f;
    f.OsPlatformId = std::clamp(platformId, 0, 9);
    f.OsMajorVersion = std::clamp(major, 0, 9);
    // The minor version is first clamped to 0..99. A two-digit minor then keeps only its tens
    // digit: 51 becomes 5, and 150 becomes 99 and then 9.
    int m = std::clamp(minor, 0, 99);
    if (m >= 10) m /= 10;
    f.OsMinorVersion = m;
    // Only platform 2 or higher counts. For example, (2, 5, 1) and (2, 6, 0) give true, while (1,
    // 5, 1) and (2, 5, 0) give false.
    f.IsXpOrLater = f.OsPlatformId >= 2 &&
                    ((f.OsMajorVersion == 5 && f.OsMinorVersion >= 1) || f.OsMajorVersion > 5);
    return f;
}

void DetectOperatingSystem() {
    // A Linux desktop offers everything the NT family of version 6.1 and later
    // offers to the program (themes, keyboard cues); there is no manifest to check.
    gFacts = ClampVersionFacts(2, 6, 1);
}

std::int16_t SliderKeyRemap(std::int16_t keyCode, int orientation) {
    if (orientation == kSliderHorizontal) {
        switch (keyCode) {
            case kKeyDown: return kKeyUp;
            case kKeyUp: return kKeyDown;
            case kKeyPageDown: return kKeyPageUp;
            case kKeyPageUp: return kKeyPageDown;
            default: return keyCode;
        }
    }
    if (orientation == kSliderVertical) {
        switch (keyCode) {
            case kKeyLeft: return kKeyRight;
            case kKeyRight: return kKeyLeft;
            case kKeyHome: return kKeyEnd;
            case kKeyEnd: return kKeyHome;
            default: return keyCode;
        }
    }
    // Any orientation other than the two constants passes every key through unchanged.
    return keyCode;
}

QString ProgramFolder() {
    // A folder set through SetProgramFolder wins. Without one, the executable's folder is used
    // once a QCoreApplication exists, and the working directory is used before then.
    if (!gProgramFolder.isEmpty()) return gProgramFolder;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetProgramFolder(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
    gProgramFolder = f;
}

int ProgramVersionMajor() { return TORQA_VERSION_MAJOR; }
int ProgramVersionMinor() { return TORQA_VERSION_MINOR; }
int ProgramVersionRevision() { return TORQA_VERSION_REVISION; }

QString ProgramTitle() {
    return QStringLiteral("Kelvo Torqa %1.%2").arg(ProgramVersionMajor()).arg(ProgramVersionMinor());
}

QString ProgramVersionSettingText() {
    // The minor is zero-padded to 2 digits and the revision to 4, so 3, 0, 2 gives "3.00.0002".
    return QStringLiteral("%1.%2.%3")
        .arg(ProgramVersionMajor())
        .arg(ProgramVersionMinor(), 2, 10, QLatin1Char('0'))
        .arg(ProgramVersionRevision(), 4, 10, QLatin1Char('0'));
}

QString ProgramVersionDisplayText() {
    QString t = QStringLiteral("%1.%2").arg(ProgramVersionMajor()).arg(ProgramVersionMinor(), 2, 10, QLatin1Char('0'));
    // With a zero revision the text stops after the minor, giving "3.00".
    if (ProgramVersionRevision() != 0)
        t += QStringLiteral(".%1").arg(ProgramVersionRevision(), 4, 10, QLatin1Char('0'));
    return t;
}

int LocaleIdentifier(const QLocale& locale) {
    struct Entry { QLocale::Language language; QLocale::Territory territory; int id; };
    // Territory AnyTerritory: the language's primary identifier for territories not listed.
    static const Entry kTable[] = {
        {QLocale::English, QLocale::UnitedStates, 1033},
        {QLocale::English, QLocale::UnitedKingdom, 2057},
        {QLocale::English, QLocale::Australia, 3081},
        {QLocale::English, QLocale::Canada, 4105},
        {QLocale::English, QLocale::NewZealand, 5129},
        {QLocale::English, QLocale::Ireland, 6153},
        {QLocale::English, QLocale::SouthAfrica, 7177},
        {QLocale::English, QLocale::India, 16393},
        {QLocale::English, QLocale::AnyTerritory, 1033},
        {QLocale::Portuguese, QLocale::Brazil, 1046},
        {QLocale::Portuguese, QLocale::Portugal, 2070},
        {QLocale::Portuguese, QLocale::AnyTerritory, 2070},
        {QLocale::Spanish, QLocale::Spain, 3082},
        {QLocale::Spanish, QLocale::Mexico, 2058},
        {QLocale::Spanish, QLocale::Argentina, 11274},
        {QLocale::Spanish, QLocale::AnyTerritory, 3082},
        {QLocale::German, QLocale::Germany, 1031},
        {QLocale::German, QLocale::Switzerland, 2055},
        {QLocale::German, QLocale::Austria, 3079},
        {QLocale::German, QLocale::AnyTerritory, 1031},
        {QLocale::French, QLocale::France, 1036},
        {QLocale::French, QLocale::Belgium, 2060},
        {QLocale::French, QLocale::Canada, 3084},
        {QLocale::French, QLocale::Switzerland, 4108},
        {QLocale::French, QLocale::AnyTerritory, 1036},
        {QLocale::Italian, QLocale::Italy, 1040},
        {QLocale::Italian, QLocale::AnyTerritory, 1040},
        {QLocale::Dutch, QLocale::Netherlands, 1043},
        {QLocale::Dutch, QLocale::Belgium, 2067},
        {QLocale::Dutch, QLocale::AnyTerritory, 1043},
        {QLocale::Polish, QLocale::AnyTerritory, 1045},
        {QLocale::Russian, QLocale::AnyTerritory, 1049},
        {QLocale::Czech, QLocale::AnyTerritory, 1029},
        {QLocale::Danish, QLocale::AnyTerritory, 1030},
        {QLocale::Finnish, QLocale::AnyTerritory, 1035},
        {QLocale::Greek, QLocale::AnyTerritory, 1032},
        {QLocale::Hungarian, QLocale::AnyTerritory, 1038},
        {QLocale::NorwegianBokmal, QLocale::AnyTerritory, 1044},
        {QLocale::Swedish, QLocale::AnyTerritory, 1053},
        {QLocale::Turkish, QLocale::AnyTerritory, 1055},
        {QLocale::Japanese, QLocale::AnyTerritory, 1041},
        {QLocale::Korean, QLocale::AnyTerritory, 1042},
        {QLocale::Chinese, QLocale::Taiwan, 1028},
        {QLocale::Chinese, QLocale::China, 2052},
        {QLocale::Chinese, QLocale::AnyTerritory, 2052},
    };
    // The first pass needs both language and territory to match. The second pass falls back to the
    // language's AnyTerritory row. For example, English in Canada gives 4105, English in Jamaica
    // falls back to 1033, and a language missing from the table gives 0.
    for (const Entry& e : kTable)
        if (e.language == locale.language() && e.territory == locale.territory()) return e.id;
    for (const Entry& e : kTable)
        if (e.language == locale.language() && e.territory == QLocale::AnyTerritory) return e.id;
    return 0;
}

// A nonzero value from SetUserLocaleId overrides the identifier computed from the system locale.
int UserLocaleId() { return gUserLocaleId != 0 ? gUserLocaleId : LocaleIdentifier(QLocale::system()); }

void SetUserLocaleId(int localeId) { gUserLocaleId = localeId; }

}  // namespace torqa::core
