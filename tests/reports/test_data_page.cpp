// The technical data page: the layout generated from its table, and every
// filler as a caption builder over the drive record, with the header rows.
#include "ReportsTestSupport.h"

#include "core/Units.h"
#include "numeric/Numeric.h"
#include "reports/DataPage.h"
#include "reports/ItemPage.h"
#include "reports/ReportHeader.h"
#include "shell/ReportPage.h"

using namespace torqa;
using namespace torqa::reports;

namespace {

// Texts of a look-up that the recording source answers with "<section>:<key>".
QString R(const char* label, const QString& value = QString()) { return RowCaption(QString::fromUtf8(label), value); }

// Each test starts from the first-start report settings and a US English default locale, so
// expected numbers such as "98.8 N.m" and "1:2.5" use a point as the decimal separator; TearDown
// puts the system locale back so later suites are unaffected.
class DataPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        torqa::testing::TestApp();
        torqa::testing::ResetReportSettings(core::AppSettings());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Runs even after a failed expectation, so a test that switches the locale part-way, as
    // SpeedRatioTexts does, cannot leak its locale into the next test.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // A computed-looking record: values chosen so every row shows something.
    static DriveRecord Sample() {
        // Every field the caption builders read gets a distinct, non-zero value, so a row that
        // picks the wrong field or drops its value shows up as a mismatch; RowVariants and the
        // other tests change single fields of a fresh copy.
        DriveRecord r;
        r.DaysPerWeek = 5;
        r.HoursPerDay = 16;
        r.StartsPerHour = 2;
        r.StartTypeText = "Soft start";
        r.AmbientTemperature = 25;
        r.VentilationText = "Normal";
        r.PollutantsText = "Dust, Oil";
        r.DriverTypeText = "AC motor";
        r.DriverModel = "W22 160M";
        r.DriverLoadClassText = "Uniform";
        r.DriverPower = 15;
        r.DriverSpeed = 1450;
        r.DriverTorque = 98.8;
        r.DrivenApplicationText = "Fans";
        r.DrivenTypeText = "Centrifugal";
        r.DrivenLoadClassText = "Light shocks";
        r.DrivenSpeed = 725;
        r.DrivenTorque = 190.2;
        r.SpeedRatio = 2;
        r.DriverShaftDiameter = 42;
        r.DrivenShaftDiameter = 48;
        r.DriverKeyStandard = 1;
        r.DrivenKeyStandard = 2;
        r.DriverKeyStandardText = "ISO R773 - Parallel key";
        r.DrivenKeyStandardText = "DIN 6885-1 - Parallel key";
        r.DriverKeyWidth = 12;
        r.DriverKeyHeight = 8;
        r.DrivenKeyWidth = 14;
        r.DrivenKeyHeight = 9;
        // Shaft loads reach the equipment shaft rows unchanged with an " N" suffix, as "1500 N"
        // and "1250.5 N".
        r.StaticShaftLoad = 1500;
        r.DynamicShaftLoad = 1250.5;
        r.PulleyStandardText = "ISO 4183";
        r.BeltStandardText = "ISO 4184 - Classical V-belts";
        r.BeltEdgeText = "Wrapped";
        r.GrooveVariantText = "Standard groove";
        r.ProfileName = "SPA";
        r.BeltCount = 3;
        r.RotationDirectionText = "Clockwise";
        // True selects the datum-family labels for pulley, belt and idler diameters and lengths;
        // RowVariants sets it false to get the effective-diameter and effective-length labels
        // instead.
        r.DatumSystemFamily = true;
        r.DriverPulleyDiameter = 140;
        r.DrivenPulleyDiameter = 280;
        r.DriverPulleyPitchDiameter = 140;
        r.DrivenPulleyPitchDiameter = 280;
        r.DriverPulleyOutsideDiameter = 145.5;
        r.DrivenPulleyOutsideDiameter = 285.5;
        r.PulleyFaceWidth = 65;
        r.PulleyHubLength = 95;
        // Wrap angles are held in radians; kPi is shown as "180°" in the pulley rows.
        r.DriverWrapAngle = kPi;
        r.DrivenWrapAngle = kPi;
        r.BeltDesignation = "SPA 800";
        r.BeltTopWidth = 12.7;
        r.BeltHeight = 10;
        r.BeltLength = 800;
        // With an 800 mm belt this gives the belt mass rows 0.25 × 0.8 = 0.2 kg per belt and,
        // times BeltCount 3, 0.6 kg for the set.
        r.BeltMassPerMetre = 0.25;
        r.BeltPitchLength = 800;
        r.BeltOutsideLength = 832;
        r.BeltInsideLength = 750;
        r.PowerPerBelt = 5.5;
        r.TransmittedPower = 16.5;
        r.PowerRating = 6.1;
        r.DesignPower = 18;
        r.EffectivePullPerBelt = 520;
        r.EffectivePull = 1560;
        r.BeltSpeed = 10.6;
        r.FlexFrequency = 26.5;
        r.ServiceFactor = 1.2;
        // Chosen with six decimals so the row shows rounding to four: "1.1235".
        r.ActualServiceFactor = 1.123456;
        r.CentreDistance = 250;
        r.InstallationAllowance = 15;
        r.TakeUpAllowance = 25;
        // Unlike wrap angles, inclination is not rounded: 90.5 shows as "90.5°", and 123.456789
        // keeps all its digits.
        r.Inclination = 90.5;
        r.IdlerPosition = 2;
        r.IdlerPositionText = "Slack span, inside";
        r.IdlerDiameter = 120;
        r.IdlerOutsideDiameter = 125;
        r.TakeUpPosition = 2;
        r.TakeUpPositionText = "Motor";
        r.TakeUpDirectionText = "Horizontal";
        r.AdjustmentTravel = 40;
        return r;
    }

    // Records each text lookup with its section, key and strip flag;
    // TextsAreStrippedOfAmpersandsOnlyWhereTheyAreLabels reads these records back.
    torqa::testing::RecordingTextSource texts;
};

// Positions are in twips; each cell names a label control array, one element of it and where
// BuildDataSections must place it.
TEST_F(DataPageTest, TheLayoutTableMakesTenBoxedSections) {
    ReportPageModel page;
    BuildDataSections(page);
    struct Cell {
        const char* labels;
        int element;
        double left, top;
    } cells[] = {
        {"LabelT", 0, 240, 1560},  {"LabelT", 1, 240, 1830},   {"LabelT", 2, 5400, 1830}, {"LabelT", 5, 240, 2310},
        {"LabelT", 6, 5400, 2310}, {"LabelT", 7, 240, 2550},   {"LabelM", 1, 240, 3270},  {"LabelM", 6, 240, 4470},
        {"LabelE", 0, 5400, 3000}, {"LabelE", 6, 5400, 4470},  {"LabelEM", 5, 240, 6150}, {"LabelEE", 1, 5400, 5190},
        {"LabelPM", 10, 240, 9030}, {"LabelPE", 10, 5400, 9030}, {"LabelC", 1, 240, 9750}, {"LabelC", 2, 5400, 9750},
        {"LabelC", 25, 240, 12630}, {"LabelC", 26, 5400, 12630}, {"LabelPT", 3, 240, 13830}, {"LabelDT", 3, 5400, 13830},
    };
    for (const Cell& c : cells) {
        const ReportControl* l = page.Find(QString::fromUtf8(c.labels), c.element);
        ASSERT_TRUE(l) << c.labels << c.element;
        EXPECT_EQ(l->left, c.left) << c.labels << c.element;
        EXPECT_EQ(l->top, c.top) << c.labels << c.element;
        // Only element 0 of an array carries the tag "151"; every other element has an empty tag.
        EXPECT_EQ(l->tag, c.element == 0 ? QStringLiteral("151") : QString()) << c.labels << c.element;
    }
    // Upper bounds of two arrays: LabelT stops at element 7 and LabelC at 26, both of which the
    // table above shows present.
    EXPECT_FALSE(page.Find(QStringLiteral("LabelT"), 8));
    EXPECT_FALSE(page.Find(QStringLiteral("LabelC"), 27));
    // Lines: per box one above each row and one below the last, two sides, and the dividers.
    int horizontal = 0, vertical = 0;
    // A line counts as horizontal when y1 equals y2; every other line counts as vertical.
    for (const ReportControl& c : page.Controls()) {
        if (c.kind != ControlKind::Line) continue;
        (c.y1 == c.y2 ? horizontal : vertical)++;
    }
    // The ten box row counts sum to 65, plus one closing line under each box, gives 75 horizontal
    // lines.
    EXPECT_EQ(horizontal, (4 + 6 + 6 + 5 + 5 + 10 + 10 + 13 + 3 + 3) + 10);
    // Two sides for each of the ten boxes, plus two vertical dividers at x = 5280, which the
    // checks below locate, give 22.
    EXPECT_EQ(vertical, 2 * 10 + 2);
    // Matches both endpoints exactly and in order, so the same segment drawn the other way round
    // would not be found.
    auto hasLine = [&](double x1, double y1, double x2, double y2) {
        for (const ReportControl& c : page.Controls())
            if (c.kind == ControlKind::Line && c.x1 == x1 && c.y1 == y1 && c.x2 == x2 && c.y2 == y2) return true;
        return false;
    };
    // The divider at 5280 lies 120 twips left of the right-column labels at 5400, just as the box
    // edge at 120 lies 120 twips left of the left-column labels at 240.
    EXPECT_TRUE(hasLine(5280, 1800, 5280, 2520));     // working conditions: rows 1 to 3 split
    EXPECT_TRUE(hasLine(120, 2760, 10440, 2760));     // and closed below row 4
    EXPECT_TRUE(hasLine(5280, 9720, 5280, 12840));    // V-belts: divided over the whole box
    EXPECT_TRUE(hasLine(5280, 13320, 10440, 13320));  // tensioner device box top
}

// Without an item every row is its label followed by a colon and no value. Element 0 of each list
// is the upper-cased box heading, so the colon check below starts at 1.
TEST_F(DataPageTest, NoItemShowsEveryLabelWithItsColonAndTheNoItemVariants) {
    DriveRecord r = Sample();
    // A zero ratio is invalid; the equipment builder replaces it with 1 in the record itself.
    r.SpeedRatio = 0;
    EXPECT_EQ(WorkingConditionsCaptions(r, false),
              (QStringList{"TAB:4103", R("lbl:413101"), R("lbl:413103"), R("lbl:413201"), R("lbl:413203"),
                           R("lbl:413301"), R("lbl:413302"), R("fra:4134")}));
    // This call performs the write-back checked on the next line, even though no value is
    // displayed.
    EXPECT_EQ(EquipmentCaptions(r, false).at(4), R("lbl:412204"));
    EXPECT_EQ(r.SpeedRatio, 1);  // written back even without an item
    // Without an item, several rows use a different label than their valued form, e.g. the motor
    // shaft's key-size row takes the no-key label and the motor pulley diameter row its own label.
    EXPECT_EQ(ShaftCaptions(r, DriveSide::Motor, false).at(3), R("lbl:412172"));
    EXPECT_EQ(PulleyCaptions(r, DriveSide::Motor, false).at(6), R("lbl:411315"));
    EXPECT_EQ(PulleyCaptions(r, DriveSide::Equipment, false).at(4), R("lbl:411320"));
    EXPECT_EQ(BeltCaptions(r, false).at(6), R("lbl:411235"));
    EXPECT_EQ(TensionerPulleyCaptions(r, false).at(3), R("lbl:411510"));
    for (const QStringList& list : {MotorCaptions(r, false), BeltCaptions(r, false), TensionerDeviceCaptions(r, false),
                                    PulleyCaptions(r, DriveSide::Equipment, false)})
        for (int i = 1; i < list.size(); ++i) EXPECT_TRUE(list[i].endsWith(QLatin1Char(':'))) << list[i].toStdString();
}

// Values follow their label after the colon and two spaces, with units after a single space and
// numbers in their shortest form; the pulley standard row joins PulleyStandardText with
// BeltStandardText from its first " - " onward, giving "ISO 4183 - Classical V-belts".
TEST_F(DataPageTest, SectionsWithValues) {
    DriveRecord r = Sample();
    EXPECT_EQ(WorkingConditionsCaptions(r, true),
              (QStringList{"TAB:4103", R("lbl:413101", "5 lbl:413102"), R("lbl:413103", "16 lbl:413104"),
                           R("lbl:413201", "2 lbl:413202"), R("lbl:413203", "Soft start"),
                           R("lbl:413301", "25 °C"), R("lbl:413302", "Normal"), R("fra:4134", "Dust, Oil")}));
    EXPECT_EQ(MotorCaptions(r, true),
              (QStringList{"FRA:4121", R("lbl:412101", "AC motor"), R("lbl:412102", "W22 160M"),
                           R("lbl:412103", "Uniform"), R("lbl:412104", "15 kW"), R("lbl:412105", "1450 rpm"),
                           R("lbl:412106", "98.8 N.m")}));
    EXPECT_EQ(EquipmentCaptions(r, true),
              (QStringList{"FRA:4122", R("lbl:412201", "Fans"), R("lbl:412202", "Centrifugal"),
                           R("lbl:412103", "Light shocks"), R("lbl:412204", "1:2"), R("lbl:412105", "725 rpm"),
                           R("lbl:412106", "190.2 N.m")}));
    EXPECT_EQ(ShaftCaptions(r, DriveSide::Equipment, true),
              (QStringList{"FRA:41221", R("lbl:412151", "48 mm"), R("lbl:412171", "DIN 6885-1 - Parallel key"),
                           R("lbl:412173", "14 mm × 9 mm"), R("lbl:412161", "1500 N"), R("lbl:412162", "1250.5 N")}));
    EXPECT_EQ(PulleyCaptions(r, DriveSide::Motor, true),
              (QStringList{"FRA:41131", R("lbl:411202", "ISO 4183 - Classical V-belts"),
                           R("lbl:411203", "Standard groove"), R("lbl:411211", "SPA"), R("lbl:411320", "3"),
                           R("lbl:411303", "Clockwise"), R("lbl:411313", "140 mm"), R("lbl:411312", "140 mm"),
                           R("lbl:411311", "145.5 mm"), R("lbl:411321", "65 mm"), R("lbl:411351", "180°")}));
    EXPECT_EQ(BeltCaptions(r, true),
              (QStringList{"FRA:4112",
                           R("lbl:411202", "ISO 4184 - Classical V-belts"), R("lbl:411203", "Wrapped"),
                           R("lbl:411220", "3"), R("lbl:411210", "SPA 800"),
                           R("lbl:411212", "12.7 mm × 10 mm"), R("lbl:411233", "800 mm"),
                           R("lbl:411243", "0.25 kg/m"), R("lbl:411232", "800 mm"),
                           R("lbl:411241", "0.2 kg"), R("lbl:411231", "832 mm"),
                           R("lbl:411242", "0.6 kg"), R("lbl:411236", "750 mm"),
                           R("lbl:411253", "5.5 kW"), R("lbl:411261", "520 N"),
                           R("lbl:411254", "16.5 kW"), R("lbl:411262", "1560 N"),
                           R("lbl:411251", "6.1 kW"), R("lbl:411271", "10.6 m/s"),
                           R("lbl:411252", "18 kW"), R("lbl:592110", core::FormatQuantity(26.5, core::kQuantityFlexFrequency)),
                           R("lbl:411225", "1.2"), R("lbl:411281", "250 mm"),
                           R("lbl:411226", "1.1235"), R("lbl:411282", "15 mm"),
                           R("lbl:411291", "90.5°"), R("lbl:411283", "25 mm")}));
    // With the idler in position 2 and the datum family, the diameter row shows IdlerDiameter (120
    // mm), not the outside diameter.
    EXPECT_EQ(TensionerPulleyCaptions(r, true),
              (QStringList{"FRA:4115", R("lbl:411501", "Slack span, inside"), R("lbl:411203", "Standard groove"),
                           R("lbl:411513", "120 mm")}));
    // With the take-up at position 2 the travel row shows AdjustmentTravel as "40 mm".
    EXPECT_EQ(TensionerDeviceCaptions(r, true),
              (QStringList{"FRA:4114", R("lbl:411401", "Motor"), R("lbl:411402", "Horizontal"),
                           R("lbl:411411", "40 mm")}));
}

// Each case names itself, changes one thing in a fresh sample and reads one row. A flat equipment
// pulley takes its standard and groove from the "lst" list texts, loses its profile, shows 0
// grooves and uses the hub length (95 mm) as its width, while the motor pulley keeps its grooves.
// Position 1 empties the idler groove and diameter and the take-up travel, but their position and
// direction texts stay.
TEST_F(DataPageTest, RowVariants) {
    struct Case {
        const char* name;
        std::function<void(DriveRecord&)> change;
        std::function<QString(DriveRecord&)> caption;
        QString expected;
    } cases[] = {
        {"FlatEquipmentPulleyStandard", [](DriveRecord& r) { r.DrivenPulleyFlat = true; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Equipment, true).at(1); }, R("lbl:411202", "lst:41120")},
        {"FlatEquipmentPulleyGroove", [](DriveRecord& r) { r.DrivenPulleyFlat = true; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Equipment, true).at(2); }, R("lbl:411203", "lst:41150")},
        {"FlatEquipmentPulleyNoProfile", [](DriveRecord& r) { r.DrivenPulleyFlat = true; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Equipment, true).at(3); }, R("lbl:411211")},
        {"FlatEquipmentPulleyNoGrooves", [](DriveRecord& r) { r.DrivenPulleyFlat = true; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Equipment, true).at(4); }, R("lbl:411320", "0")},
        {"FlatEquipmentPulleyHubWidth", [](DriveRecord& r) { r.DrivenPulleyFlat = true; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Equipment, true).at(9); }, R("lbl:411321", "95 mm")},
        {"MotorPulleyOfAVFlatDriveStaysGrooved", [](DriveRecord& r) { r.DrivenPulleyFlat = true; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Motor, true).at(4); }, R("lbl:411320", "3")},
        {"EffectiveDiameterLabel", [](DriveRecord& r) { r.DatumSystemFamily = false; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Equipment, true).at(6); }, R("lbl:411314", "280 mm")},
        {"EffectiveLengthLabel", [](DriveRecord& r) { r.DatumSystemFamily = false; },
         [](DriveRecord& r) { return BeltCaptions(r, true).at(6); }, R("lbl:411234", "800 mm")},
        {"BeltStandardWithoutDash", [](DriveRecord& r) { r.BeltStandardText = "Other belts"; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Motor, true).at(1); }, R("lbl:411202", "ISO 4183 Other belts")},
        {"BeltStandardFromItsFirstDash", [](DriveRecord& r) { r.BeltStandardText = "RMA IP-20 - Classical - wrapped"; },
         [](DriveRecord& r) { return PulleyCaptions(r, DriveSide::Motor, true).at(1); },
         R("lbl:411202", "ISO 4183 - Classical - wrapped")},
        {"NoKeyLabel", [](DriveRecord& r) { r.DriverKeyStandard = 0; r.DriverKeyStandardText = "No key"; },
         [](DriveRecord& r) { return ShaftCaptions(r, DriveSide::Motor, true).at(3); }, R("lbl:412172")},
        {"NoKeyStandardText", [](DriveRecord& r) { r.DriverKeyStandard = 0; r.DriverKeyStandardText = "No key"; },
         [](DriveRecord& r) { return ShaftCaptions(r, DriveSide::Motor, true).at(2); }, R("lbl:412171", "No key")},
        {"NoIdlerGroove", [](DriveRecord& r) { r.IdlerPosition = 1; r.IdlerPositionText = "None"; },
         [](DriveRecord& r) { return TensionerPulleyCaptions(r, true).at(2); }, R("lbl:411203")},
        {"NoIdlerDiameter", [](DriveRecord& r) { r.IdlerPosition = 1; },
         [](DriveRecord& r) { return TensionerPulleyCaptions(r, true).at(3); }, R("lbl:411510")},
        {"NoIdlerPositionTextStays", [](DriveRecord& r) { r.IdlerPosition = 1; r.IdlerPositionText = "None"; },
         [](DriveRecord& r) { return TensionerPulleyCaptions(r, true).at(1); }, R("lbl:411501", "None")},
        {"IdlerOnBeltBackGroove", [](DriveRecord& r) { r.IdlerPosition = 3; r.IdlerOnBeltBack = true; },
         [](DriveRecord& r) { return TensionerPulleyCaptions(r, true).at(2); }, R("lbl:411203", "lst:41150")},
        {"IdlerOnBeltBackDiameter", [](DriveRecord& r) { r.IdlerPosition = 3; r.IdlerOnBeltBack = true; },
         [](DriveRecord& r) { return TensionerPulleyCaptions(r, true).at(3); }, R("lbl:411511", "125 mm")},
        {"IdlerEffectiveDiameter", [](DriveRecord& r) { r.DatumSystemFamily = false; },
         [](DriveRecord& r) { return TensionerPulleyCaptions(r, true).at(3); }, R("lbl:411514", "120 mm")},
        {"NoTakeUpTravel", [](DriveRecord& r) { r.TakeUpPosition = 1; },
         [](DriveRecord& r) { return TensionerDeviceCaptions(r, true).at(3); }, R("lbl:411411")},
        {"NoTakeUpDirectionStays", [](DriveRecord& r) { r.TakeUpPosition = 1; },
         [](DriveRecord& r) { return TensionerDeviceCaptions(r, true).at(2); }, R("lbl:411402", "Horizontal")},
        {"InclinationUnrounded", [](DriveRecord& r) { r.Inclination = 123.456789; },
         [](DriveRecord& r) { return BeltCaptions(r, true).at(25); }, R("lbl:411291", "123.456789°")},
        {"Inclination180", [](DriveRecord& r) { r.Inclination = 180; },
         [](DriveRecord& r) { return BeltCaptions(r, true).at(25); }, R("lbl:411291", "180°")},
    };
    // A new sample for each case keeps one case's change from reaching the next.
    for (const Case& c : cases) {
        DriveRecord r = Sample();
        c.change(r);
        EXPECT_EQ(c.caption(r), c.expected) << c.name;
    }
}

TEST_F(DataPageTest, SpeedRatioTexts) {
    struct Case {
        double ratio;
        const char* text;
        double after;
    } cases[] = {{3, "1:3", 3}, {2.5, "1:2.5", 2.5}, {0.5, "2:1", 0.5}, {1, "1:1", 1}, {0.4, "2.5:1", 0.4},
                 {0.3, "3.3333:1", 0.3}, {0, "1:1", 1}, {3.1415926, "1:3.1416", 3.1415926}};
    for (const Case& c : cases) {
        DriveRecord r;
        r.SpeedRatio = c.ratio;
        EXPECT_EQ(SpeedRatioText(r), QString::fromUtf8(c.text)) << c.ratio;
        EXPECT_EQ(r.SpeedRatio, c.after);
    }
    // The decimal separator follows the default locale, so Brazilian Portuguese turns 3.3333 into
    // "3,3333"; TearDown restores the locale afterwards.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DriveRecord r;
    r.SpeedRatio = 0.3;
    EXPECT_EQ(SpeedRatioText(r), QStringLiteral("3,3333:1"));
}

TEST_F(DataPageTest, WrapAnglesHaveTwoDecimalsAtMost) {
    EXPECT_EQ(WrapAngleText(kPi), QStringLiteral("180°"));
    EXPECT_EQ(WrapAngleText(kPi / 2), QStringLiteral("90°"));
    EXPECT_EQ(WrapAngleText(2.5), QStringLiteral("143.24°"));       // 143.2394...
    EXPECT_EQ(WrapAngleText(2.9), QStringLiteral("166.16°"));       // 166.1578...
    // 0.125 degrees above a whole number goes to the even second decimal.
    EXPECT_EQ(WrapAngleText(90.125 * kPi / 180), QStringLiteral("90.12°"));
    // Here the tie rounds up, to 8, so the pair shows ties going to the even digit, not always
    // down or always up.
    EXPECT_EQ(WrapAngleText(90.375 * kPi / 180), QStringLiteral("90.38°"));
}

// SetUp resets the unit string for each test, so changing it here cannot affect another test.
TEST_F(DataPageTest, BeltMassesInTheChosenMassUnit) {
    DriveRecord r = Sample();
    core::AppSettings().UnidadesMedida = QStringLiteral("1111111311");  // mass in pounds
    const QStringList c = BeltCaptions(r, true);
    // The expected text comes from the same formatter, fed the kilogram values, so the check
    // follows any conversion rule; the suffix check below pins that pounds were really chosen.
    EXPECT_EQ(c.at(9), R("lbl:411241", core::FormatQuantity(0.2, core::kQuantityMass)));
    EXPECT_TRUE(c.at(9).endsWith(QStringLiteral(" lb")));
    EXPECT_EQ(c.at(11), R("lbl:411242", core::FormatQuantity(0.6, core::kQuantityMass)));
}

// A flat equipment pulley makes the builders look up "lst" texts, which must stay as they are,
// while every other lookup is a label and asks for ampersands to be removed.
TEST_F(DataPageTest, TextsAreStrippedOfAmpersandsOnlyWhereTheyAreLabels) {
    DriveRecord r = Sample();
    r.DrivenPulleyFlat = true;
    texts.lookups.clear();
    PulleyCaptions(r, DriveSide::Equipment, true);
    WorkingConditionsCaptions(r, true);
    bool sawList = false;
    for (const auto& l : texts.lookups) {
        if (l.section == QLatin1String("lst")) {
            sawList = true;
            EXPECT_FALSE(l.strip) << l;
        } else {
            EXPECT_TRUE(l.strip) << l;
        }
    }
    // Guards against a pass with no list lookups, where the loop would have checked only the label
    // side.
    EXPECT_TRUE(sawList);
}

// A row is the label, a colon and, when there is a value, two spaces and the value; blanks at its
// ends go, blanks inside the value stay, and the value never starts more than two spaces after the
// colon.
TEST(RowCaptions, TrimTheWholeAndKeepInnerBlanks) {
    EXPECT_EQ(RowCaption(QStringLiteral("Label"), QString()), QStringLiteral("Label:"));
    EXPECT_EQ(RowCaption(QStringLiteral("Label"), QStringLiteral("  a  b  ")), QStringLiteral("Label:  a  b"));
    // Only the start of the label is trimmed; its trailing blank stays in front of the colon.
    EXPECT_EQ(RowCaption(QStringLiteral(" Label "), QStringLiteral("x")), QStringLiteral("Label :  x"));
    EXPECT_EQ(RowCaption(QStringLiteral("\u2022"), QStringLiteral("x")), QStringLiteral("\u2022:  x"));
}

// ---- Header ------------------------------------------------------------------------

TEST_F(DataPageTest, HeaderRows) {
    // From carries blanks at both ends, To is empty, Title contains an ampersand, Date 0 means no
    // date, and Footnote has a line break and outer blanks, so each header rule is exercised once.
    project::ProjectInfo info;
    info.From = QStringLiteral("  Kelvo Engineering  ");
    info.To = QString();
    info.Title = QStringLiteral("Fan & pump drives");
    info.Date = 0;
    info.ID = QStringLiteral("P-17");
    info.Footnote = QStringLiteral("  Line one\r\nLine two  ");
    // Arguments are the page, the project information, the current item number, the item count and
    // the item name; row 0 is the page's upper-cased heading.
    const HeaderCaptions h = BuildHeaderCaptions(shell::kDados, info, 2, 5, "FAN-01");
    EXPECT_EQ(h.rows[0], QStringLiteral("FRM:32"));
    EXPECT_EQ(h.rows[1], QStringLiteral("lbl:211101:  Kelvo Engineering"));
    EXPECT_EQ(h.rows[2], R("lbl:211102"));
    // The ampersand in the title survives, because it is a value, not a label.
    EXPECT_EQ(h.rows[3], R("fra:2121", "Fan & pump drives"));
    EXPECT_EQ(h.rows[4], R("lbl:211111"));
    EXPECT_EQ(h.rows[5], R("lbl:211104", "P-17"));
    EXPECT_EQ(h.rows[6], R("lbl:211105"));
    // With an item the count row reads "item 2 of 5" built from two message texts.
    EXPECT_EQ(h.rows[7], QStringLiteral("msg:4111:  2 msg:4112 5"));
    EXPECT_EQ(h.rows[8], R("lbl:411101", "FAN-01"));
    EXPECT_EQ(h.footerHeading, QStringLiteral("LBL:211201"));
    EXPECT_EQ(h.footnote, info.Footnote);  // verbatim
    // Item 0 of 0 leaves the count row and the item-name row with bare labels, although a name is
    // passed.
    const HeaderCaptions none = BuildHeaderCaptions(shell::kDrive, info, 0, 0, "FAN-01");
    EXPECT_EQ(none.rows[0], QStringLiteral("FRM:33"));
    EXPECT_EQ(none.rows[7], QStringLiteral("msg:4111:"));
    EXPECT_EQ(none.rows[8], R("lbl:411101"));
    // Each report page kind gets its own heading in row 0.
    EXPECT_EQ(BuildHeaderCaptions(shell::kPolias, info, 1, 1, "").rows[0], QStringLiteral("FRM:34"));
    EXPECT_EQ(BuildHeaderCaptions(shell::kMontagem, info, 1, 1, "").rows[0], QStringLiteral("FRM:35"));
}

// Project dates are day numbers counted from the base day used on the next line; ProjectDateText
// formats one in the given locale's short date form, and 0 gives an empty text.
TEST_F(DataPageTest, DateRowInTheShortDateFormOfTheLocale) {
    // Day 46000 is 8 December 2025.
    const QDate day = QDate(1899, 12, 30).addDays(46000);
    // Pins the day-number arithmetic that each locale's expected text below is built from.
    ASSERT_EQ(day, QDate(2025, 12, 9));
    struct Case {
        QLocale locale;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates)}, {QLocale(QLocale::German, QLocale::Germany)},
                 {QLocale(QLocale::Portuguese, QLocale::Brazil)}};
    QStringList shown;
    for (const Case& c : cases) {
        const QString text = ProjectDateText(46000, c.locale);
        EXPECT_EQ(text, c.locale.toString(day, QLocale::ShortFormat));
        shown << text;
    }
    // The same day number reads differently under other regional settings, and the German short
    // form uses dots.
    EXPECT_NE(shown[0], shown[1]);  // the same day reads differently under other settings
    EXPECT_TRUE(shown[1].contains(QLatin1Char('.')));
    EXPECT_TRUE(ProjectDateText(0, cases[0].locale).isEmpty());
    project::ProjectInfo info;
    info.Date = 46000;
    // The optional last argument is the locale used for the date in row 4; other rows are
    // unaffected.
    EXPECT_EQ(BuildHeaderCaptions(shell::kDados, info, 0, 0, "", cases[1].locale).rows[4],
              R("lbl:211111", cases[1].locale.toString(day, QLocale::ShortFormat)));
}

// With a real language file in use the heading text is upper-cased, and accented letters keep
// their accents as capitals, as "Ã" shows.
TEST(HeaderTitle, IsUpperCaseWithItsAccents) {
    torqa::testing::TestApp();
    torqa::testing::LanguageInUse portuguese(QStringLiteral("Portugues.lng"));
    const HeaderCaptions h = BuildHeaderCaptions(shell::kDrive, {}, 0, 0, "");
    EXPECT_EQ(h.rows[0], QStringLiteral("TRANSMISSÃO"));
    EXPECT_EQ(BuildHeaderCaptions(shell::kDados, {}, 0, 0, "").rows[0], QStringLiteral("DADOS DE PROJETO"));
}

}  // namespace
