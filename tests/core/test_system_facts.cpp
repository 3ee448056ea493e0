/*
 * Tests the platform facts: operating-system detection and the clamping of raw version numbers
 * into OsFacts, the remapping of slider key codes by orientation, the fixed title and version
 * texts, the program folder override, and the mapping of a QLocale to a numeric locale identifier.
 * SystemFacts() returns shared state, so a test overwrites it and then refills it. The program
 * folder and the user locale id are also shared, and their tests reset them at the end so later
 * tests see the defaults.
 */
#include "core/SystemFacts.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace torqa::core;

TEST(SystemFacts, ThisPlatformCountsAsTheNtFamilyAfterXp) {
    // Reset the shared facts to a default OsFacts first, so the checks below show that
    // DetectOperatingSystem filled them in and that no earlier test left them set.
    SystemFacts() = OsFacts{};
    EXPECT_FALSE(SystemFacts().IsXpOrLater);
    DetectOperatingSystem();
    EXPECT_EQ(SystemFacts().OsPlatformId, 2);
    EXPECT_TRUE(SystemFacts().IsXpOrLater);
    EXPECT_GE(SystemFacts().OsMajorVersion, 5);
}

TEST(SystemFacts, VersionsAreClampedAndClassified) {
    // Each row holds the raw platform, major and minor, then the expected clamped values and the
    // XP flag. Negatives become 0, and a platform or major above 9 becomes 9. A minor above 99
    // becomes 99, and a minor above 9 is then divided by 10, so 150 → 99 → 9 and 90 → 9. The flag
    // is set for platform 2 and above from 5.1 on, never for platform 1, and not for 5.0 or 4.9.
    struct Case { int platform, major, minor; int outPlatform, outMajor, outMinor; bool xp; } cases[] = {
        {2, 5, 0, 2, 5, 0, false},   // Windows 2000
        {2, 5, 1, 2, 5, 1, true},    // XP
        {2, 5, 2, 2, 5, 2, true},    // Server 2003
        {2, 6, 0, 2, 6, 0, true},
        {2, 6, 3, 2, 6, 3, true},
        {1, 6, 1, 1, 6, 1, false},   // the 9x family, whatever the version
        {1, 4, 90, 1, 4, 9, false},
        {2, 5, 10, 2, 5, 1, true},   // minor 10 becomes 1
        {2, 5, 99, 2, 5, 9, true},
        {2, 5, 150, 2, 5, 9, true},  // 150 -> 99 -> 9
        {2, 10, 0, 2, 9, 0, true},   // major above 9
        {12, 6, 1, 9, 6, 1, true},
        {-1, -2, -3, 0, 0, 0, false},
        {2, 4, 9, 2, 4, 9, false},
    };
    for (const auto& c : cases) {
        const OsFacts f = ClampVersionFacts(c.platform, c.major, c.minor);
        // Streaming the raw triple after each expectation names the failing row.
        EXPECT_EQ(f.OsPlatformId, c.outPlatform) << c.platform << "." << c.major << "." << c.minor;
        EXPECT_EQ(f.OsMajorVersion, c.outMajor) << c.platform << "." << c.major << "." << c.minor;
        EXPECT_EQ(f.OsMinorVersion, c.outMinor) << c.platform << "." << c.major << "." << c.minor;
        EXPECT_EQ(f.IsXpOrLater, c.xp) << c.platform << "." << c.major << "." << c.minor;
    }
}

TEST(SliderKeyRemap, KeysAreRemappedByOrientation) {
    // Horizontal sliders swap 38 with 40 and 33 with 34. Vertical sliders swap 37 with 39 and 36
    // with 35. Every other key, and any orientation value other than the two constants (2, -1),
    // passes through unchanged.
    struct Case { int key; int orientation; int result; } cases[] = {
        {40, kSliderHorizontal, 38}, {38, kSliderHorizontal, 40}, {34, kSliderHorizontal, 33},
        {33, kSliderHorizontal, 34}, {37, kSliderHorizontal, 37}, {39, kSliderHorizontal, 39},
        {36, kSliderHorizontal, 36}, {35, kSliderHorizontal, 35}, {65, kSliderHorizontal, 65},
        {37, kSliderVertical, 39},   {39, kSliderVertical, 37},   {36, kSliderVertical, 35},
        {35, kSliderVertical, 36},   {38, kSliderVertical, 38},   {40, kSliderVertical, 40},
        {33, kSliderVertical, 33},   {34, kSliderVertical, 34},   {13, kSliderVertical, 13},
        {40, 2, 40},                 {37, -1, 37},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SliderKeyRemap(static_cast<std::int16_t>(c.key), c.orientation), c.result)
            << c.key << " orientation " << c.orientation;
}

TEST(ProgramFacts, TitleAndVersionTexts) {
    EXPECT_EQ(ProgramTitle(), "Kelvo Torqa 3.0");
    // The setting text and the display text are the same string here.
    EXPECT_EQ(ProgramVersionSettingText(), "3.00.0002");
    EXPECT_EQ(ProgramVersionDisplayText(), "3.00.0002");
}

TEST(ProgramFacts, ProgramFolderCanBeSetForTests) {
    // A trailing slash is dropped on set, so "/opt/torqa/" reads back as "/opt/torqa".
    SetProgramFolder("/opt/torqa/");
    EXPECT_EQ(ProgramFolder(), "/opt/torqa");
    // A null string clears the override; the folder then comes from elsewhere, so only that it is
    // non-empty is checked.
    SetProgramFolder(QString());
    EXPECT_FALSE(ProgramFolder().isEmpty());
}

TEST(LocaleIdentifier, CommonLocales) {
    struct Case { QLocale::Language language; QLocale::Territory territory; int id; } cases[] = {
        {QLocale::English, QLocale::UnitedStates, 1033},
        {QLocale::English, QLocale::UnitedKingdom, 2057},
        {QLocale::Portuguese, QLocale::Brazil, 1046},
        {QLocale::Portuguese, QLocale::Portugal, 2070},
        {QLocale::German, QLocale::Germany, 1031},
        {QLocale::German, QLocale::Austria, 3079},
        {QLocale::Spanish, QLocale::Spain, 3082},
        {QLocale::French, QLocale::France, 1036},
        {QLocale::English, QLocale::Jamaica, 1033},  // an unlisted territory: the language's main identifier
    };
    // A territory with no entry of its own falls back to the language's main identifier, as the
    // English/Jamaica row shows.
    for (const auto& c : cases) EXPECT_EQ(LocaleIdentifier(QLocale(c.language, c.territory)), c.id) << c.id;
    // The C locale has no identifier and maps to 0.
    EXPECT_EQ(LocaleIdentifier(QLocale::c()), 0);
    SetUserLocaleId(1031);
    EXPECT_EQ(UserLocaleId(), 1031);
    // Putting the user locale id back to 0 keeps this test's value from reaching later tests.
    SetUserLocaleId(0);
}
