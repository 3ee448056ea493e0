// The window-free rules of the drive data sheet: norm switching, profile
// pictures, caption, new-item digits, the machine catalogue and number forms.

#include "engineering/EquipmentCatalogue.h"
#include "sheets/BeltProfilePictures.h"
#include "sheets/DriveSheetRules.h"

#include "SheetsTestSupport.h"

namespace torqa::sheets::testing {
namespace {

// Each case takes a norm of the institution being left, looks up that norm's counterpart, and
// checks the norm position that NormAfterInstitutionChange picks in the new institution. The
// source institution is never passed in, so the counterpart alone must carry the belt family
// across. The case name gives the norm expected on arrival.
TEST(DriveSheetRules, AChangeOfInstitutionKeepsTheBeltFamily) {
    struct Case {
        const char* name;
        int from, norm, to, expected;
    };
    const Case cases[] = {
        {"ISO 8419 to DIN: DIN 7753", kIso, 2, kDin, 1},
        {"second ISO 4184 to DIN: DIN 7753", kIso, 1, kDin, 1},
        {"RMA IP-22 to DIN: counterpart 2 held to the last position", kRma, 1, kDin, 1},
        {"RMA IP-22 to ISO: ISO 8419", kRma, 1, kIso, 2},
        {"RMA IP-23 to ISO: the first ISO 4184", kRma, 2, kIso, 0},
        {"DIN 7753 to RMA: RMA IP-22", kDin, 1, kRma, 1},
        {"DIN 7753 to ISO: the second ISO 4184", kDin, 1, kIso, 1},
        {"ISO 4184 classical to RMA: RMA IP-20", kIso, 0, kRma, 0},
    };
    for (const Case& c : cases) {
        // The counterpart is read from the table of the institution being left, indexed by the
        // 0-based norm position; the cast is there because that table is indexed by size_t.
        const int counterpart = NormsOf(c.from)[static_cast<size_t>(c.norm)].counterpart;
        EXPECT_EQ(NormAfterInstitutionChange(counterpart, c.to), c.expected) << c.name;
    }
}

// Walks every norm of all three institutions. The arrangement is expected to be free at position 0
// of each institution and at RMA position 2, and fixed everywhere else.
TEST(DriveSheetRules, PulleyArrangementIsFreeOnlyForTheFirstNormAndRmaIp23) {
    for (int inst : {kIso, kDin, kRma})
        for (int norm = 0; norm < static_cast<int>(NormsOf(inst).size()); ++norm)
            EXPECT_EQ(PulleyArrangementFree(inst, norm), norm == 0 || (inst == kRma && norm == 2)) << inst << "/" << norm;
}

// ProfileKey maps institution, norm and a third position to a picture key. DIN gives ISO keys, so
// no DIN key ever has a picture of its own. IsEdgeErrorKey tells RMA3B apart from RMA3A.
TEST(DriveSheetRules, ProfileKeysAndTheErrorKey) {
    // Building a QPixmap needs the application object, so it is created before any picture is
    // loaded.
    TestApp();  // pictures need the application object
    EXPECT_EQ(ProfileKey(kDin, 0, 1), QStringLiteral("ISO1B")) << "DIN shows the ISO pictures";
    EXPECT_EQ(ProfileKey(kDin, 1, 0), QStringLiteral("ISO2A"));
    EXPECT_EQ(ProfileKey(kRma, 2, 1), QStringLiteral("RMA3B"));
    EXPECT_TRUE(IsEdgeErrorKey(QStringLiteral("RMA3B")));
    EXPECT_FALSE(IsEdgeErrorKey(QStringLiteral("RMA3A")));
    // Every known key must have a picture in both lists: 324 by 72 pixels in list 1 and 284 by 72
    // in list 2.
    for (const QString& key : BeltProfileKeys())
        for (int list : {1, 2}) {
            const QPixmap p = BeltProfilePicture(key, list);
            EXPECT_EQ(p.size(), QSize(list == 1 ? 324 : 284, 72)) << key.toStdString();
        }
    // A DIN key is not in the picture set, so loading it gives a null pixmap rather than a
    // picture.
    EXPECT_TRUE(BeltProfilePicture(QStringLiteral("DIN1A"), 1).isNull());
}

// Widths are in pixels. 4920 / 15 = 328 picks list 1, and (4920 - 600) / 15 = 288 picks list 2.
// The midpoint of the two picture widths is 304, so 308 (4 + 304) is the tie and goes to list 2,
// while one pixel more goes to list 1.
TEST(DriveSheetRules, TheProfilePictureListSuitsThePictureWidth) {
    EXPECT_EQ(ProfilePictureList(4920 / 15), 1) << "the designed width at 15 twips per pixel";
    EXPECT_EQ(ProfilePictureList((4920 - 600) / 15), 2) << "narrowed by the field-icon shift";
    EXPECT_EQ(ProfilePictureList(4 + 304), 2) << "a tie chooses list 2";
    EXPECT_EQ(ProfilePictureList(4 + 305), 1);
}

// For a stored item the caption is the title, then the item word, the number, the "of" word and
// the count. When the second argument is true, the caption ends with the new-item text and both
// numbers are ignored.
TEST(DriveSheetRules, CaptionNamesTheItem) {
    EXPECT_EQ(DriveSheetCaption("Drive Data", false, 3, 5, "New Item", "Item", "of"), QStringLiteral("Drive Data - Item 3 of 5"));
    EXPECT_EQ(DriveSheetCaption("Drive Data", true, 3, 5, "New Item", "Item", "of"), QStringLiteral("Drive Data - New Item"));
}

// NewItemPosition reads one digit group of a twelve-character text and returns nullopt when the
// text is empty, too short for that group, or has a non-digit in it. For example, the 'x' blocks
// EquipType but not MotorType or Application. BuildNewItemText writes the eight choices back as
// twelve characters, and default choices give twelve zeros.
TEST(DriveSheetRules, NewItemDigitGroupsAreReadOneByOne) {
    struct Case {
        const char* text;
        NewItemGroup group;
        std::optional<int> position;
    };
    const Case cases[] = {
        {"111201201008", NewItemGroup::Institution, 0},
        {"111201201008", NewItemGroup::MotorType, 0},
        {"111201201008", NewItemGroup::EquipType, 7},
        {"322202119x08", NewItemGroup::Application, 18},
        {"322202119x08", NewItemGroup::EquipType, std::nullopt},
        {"322202119x08", NewItemGroup::MotorType, 1},
        {"3222", NewItemGroup::MotorType, std::nullopt},
        {"", NewItemGroup::Institution, std::nullopt},
        {"a11201201008", NewItemGroup::Institution, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NewItemPosition(QString::fromLatin1(c.text), c.group), c.position) << c.text;
    NewItemChoices all{2, 1, 1, 0, 3, 0, 12, 6};
    EXPECT_EQ(BuildNewItemText(all), QStringLiteral("322104112006"));
    EXPECT_EQ(BuildNewItemText(NewItemChoices{}), QStringLiteral("000000000000"));
}

// The catalogue holds 396 machine types across all applications: application 1 has 61 and
// application 12 has 6.
TEST(DriveSheetRules, TheMachineCatalogueGivesLoadClassPositions) {
    int total = 0;
    for (int n = 1; n <= kEquipmentApplicationCount; ++n) total += EquipmentTypeCount(n);
    EXPECT_EQ(total, 396);
    EXPECT_EQ(EquipmentTypeCount(1), 61);
    EXPECT_EQ(EquipmentTypeCount(12), 6);
    // The list position is the catalogue's load class less one, for every type.
    for (int n = 1; n <= kEquipmentApplicationCount; ++n)
        for (int i = 1; i <= EquipmentTypeCount(n); ++i)
            EXPECT_EQ(EquipmentLoadPosition(n, i), EquipmentLoadClassDigits(n)[static_cast<size_t>(i - 1)] - '1') << n << " " << i;
    // Out-of-range input gives -1 rather than a position. That covers type 0, type 7 of the six in
    // application 12, application 0 and application 21.
    EXPECT_EQ(EquipmentLoadPosition(1, 8), 0);
    EXPECT_EQ(EquipmentLoadPosition(4, 1), 3);
    EXPECT_EQ(EquipmentLoadPosition(12, 7), -1);
    EXPECT_EQ(EquipmentLoadPosition(12, 0), -1);
    EXPECT_EQ(EquipmentLoadPosition(0, 1), -1);
    EXPECT_EQ(EquipmentLoadPosition(21, 1), -1);
    // Only prime-mover types 3 and 4 force a load class (1 and 2). Type 5 gives -1, meaning the
    // class is left as it is.
    EXPECT_EQ(PrimeMoverLoadClass(3), 1);
    EXPECT_EQ(PrimeMoverLoadClass(4), 2);
    EXPECT_EQ(PrimeMoverLoadClass(5), -1);
}

TEST(DriveSheetRules, StoredValuesAreShownInTheUsersUnits) {
    TestApp();
    EXPECT_EQ(ShownNumber(7.5, 1), QStringLiteral("7.5"));
    EXPECT_EQ(ShownNumber(30, 1 / 25.4), QStringLiteral("1.1811023622"));
    EXPECT_EQ(ShownTemperature(25, 2), 77);
    EXPECT_EQ(ShownTemperature(37.7777777778, 2), 100);
    EXPECT_EQ(ShownTemperature(24.5, 1), 24) << "halves to even";
    EXPECT_EQ(ShownNumber(1.2345678901e-5, 1), QStringLiteral("1.2345678901E-05")) << "whole, with its exponent";
    EXPECT_EQ(ShownNumber(1e308, 6.28318530717958), QString()) << "beyond a double in the unit: no value";
    EXPECT_NEAR(StoredTemperature(77, 2), 25, 1e-12);
    EXPECT_NEAR(StoredTemperature(100, 2), 37.7777777777778, 1e-9);
    EXPECT_EQ(TemperatureLimits(2), (std::pair<int, int>{-31, 140}));
}

// A stored temperature that no whole number holds gives nothing (the spinner
// keeps its default); it is never converted to an int.
TEST(DriveSheetRules, TemperaturesBeyondAnyWholeNumberAreNotShown) {
    // ShownTemperature returns an optional int, and a value outside the int range after conversion
    // gives nullopt instead of an undefined cast. 31.5 rounds half to even, giving 32.
    struct Case {
        const char* name;
        double celsius;
        int unit;
        std::optional<int> shown;
    };
    const Case cases[] = {
        {"1E+10 Celsius", 1e10, 1, std::nullopt},
        {"-1E+10 Celsius", -1e10, 1, std::nullopt},
        {"1E+10 in Fahrenheit", 1e10, 2, std::nullopt},
        {"1e308 in Fahrenheit overflows", 1e308, 2, std::nullopt},
        {"-1e308 Celsius", -1e308, 1, std::nullopt},
        {"just above the largest int", 2147483648.0, 1, std::nullopt},
        {"the largest int", 2147483647.0, 1, 2147483647},
        {"the smallest int", -2147483648.0, 1, -2147483647 - 1},
        {"an ordinary value", 31.5, 1, 32},
    };
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int. It must still be shown, while 2147483648.0 just above the largest int must not.
    for (const Case& c : cases) EXPECT_EQ(ShownTemperature(c.celsius, c.unit), c.shown) << c.name;
}

}  // namespace
}  // namespace torqa::sheets::testing
