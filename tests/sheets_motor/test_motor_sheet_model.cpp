/*
 * Tests of MotorSheetModel, which keeps a chain of lists: institution, type, frequency, poles,
 * power in kW and HP, frame and key standard. Each pick refills the lists after it and recomputes
 * the rated speed, shaft diameter and key section. A pressed padlock makes the frame follow the
 * power; a released one leaves the frame to the user. The toolbar button and its messages tell
 * when a choice has no motors, and ApplyToDriveSheet hands the result to a RecordingDriveSheet in
 * the user's units. KeyTexts is in scope in each test, so translated captions appear in the
 * expectations as section:number keys.
 */
#include "MotorTestSupport.h"

#include "platform/testing/Fakes.h"
#include "sheets/motor/MotorSheetModel.h"

#include <gtest/gtest.h>

namespace torqa::sheets {
namespace {

using testing::KeyTexts;
using testing::LocaleInUse;
using testing::RecordingDriveSheet;

// Power in kW, dimensions in mm, and a speed factor of 1. The HandOver test shows the third field
// multiplying the rated speed: 1440 × 6.28318… gives 9047.8.
const MotorUserUnits kKwMm{QStringLiteral("kW"), QStringLiteral("mm"), 1};

// A sheet as the drive data sheet opens it: key standards copied, then the defaults.
struct Sheet {
    // The default setting is kFactoryNewMotor; the first test shows that it yields the same four
    // choices as "10412".
    explicit Sheet(const QString& newMotor = kFactoryNewMotor, const MotorUserUnits& units = kKwMm) {
        model.SetKeyStandardEntries(drive.keyStandards);
        model.LoadDefaults(newMotor, units);
    }
    MotorSheetModel model;
    RecordingDriveSheet drive;

    const MotorList& L(MotorListId id) const { return model.List(id); }
    QString Kw() const { return L(MotorListId::PowerKw).Text(); }
    QString Hp() const { return L(MotorListId::PowerHp).Text(); }
    QString Frame() const { return L(MotorListId::Frame).Text(); }
    // ASSERT_TRUE inside a helper ends only this helper on failure, not the test. SelectText
    // returns false when the text is not an entry of the list.
    void Pick(MotorListId id, const QString& text) { ASSERT_TRUE(model.SelectText(id, text)) << text.toStdString(); }
};

// With setting "10412", institution digit 1 gives index 0 and type group 04 gives index 3.
// Frequency digit 1 gives 50 Hz and poles digit 2 gives 4 poles. The power list has 30 entries and
// starts at 0.12 kW. The padlock starts pressed, so the 36-entry frame list is disabled and the
// frame follows the power.
TEST(MotorSheetModel, FactoryDefaultsShowTheSmallestMotorOfTheFactoryChoice) {
    KeyTexts texts;
    Sheet s;
    EXPECT_EQ(s.L(MotorListId::Institution).index, 0);
    EXPECT_EQ(s.L(MotorListId::Type).index, 3);
    EXPECT_EQ(s.L(MotorListId::Type).Text(), "lst:45104");
    EXPECT_EQ(s.L(MotorListId::Frequency).Text(), "50");
    EXPECT_EQ(s.L(MotorListId::Poles).Text(), "4");
    EXPECT_EQ(s.model.SpeedText(), "1440");
    EXPECT_EQ(s.Kw(), "0.12");
    EXPECT_EQ(s.Hp(), "0.16");
    EXPECT_EQ(s.L(MotorListId::PowerKw).entries.size(), 30);
    EXPECT_TRUE(s.model.KwListVisible());
    EXPECT_FALSE(s.model.HpListVisible());
    EXPECT_TRUE(s.model.PadlockPressed());
    EXPECT_EQ(s.model.PadlockPicture(), "CadeadoFechado");
    EXPECT_FALSE(s.L(MotorListId::Frame).enabled);
    EXPECT_EQ(s.L(MotorListId::Frame).entries.size(), 36);
    EXPECT_EQ(s.Frame(), "63");
    // 11 mm / 25.4 = 0.433070… inch, shown with five significant digits; the 4 mm key side gives
    // 0.15748 in the same way.
    EXPECT_EQ(s.model.DiameterText(false), "11");
    EXPECT_EQ(s.model.DiameterText(true), "0.43307");
    EXPECT_EQ(s.model.KeySectionText(false), "4 × 4");
    EXPECT_EQ(s.model.KeySectionText(true), "0.15748 × 0.15748");
    EXPECT_TRUE(s.model.MetricBoxesVisible());
    EXPECT_FALSE(s.model.InchBoxesVisible());
    EXPECT_EQ(s.L(MotorListId::KeyStandard).Text(), "DIN 6885-1 - Parallel key");
    EXPECT_EQ(s.model.KeyStandardPicture(), "União2");
    EXPECT_EQ(s.model.InstitutionPicture(), "ISO");
    EXPECT_TRUE(s.model.IecTypeLabelVisible());
    EXPECT_TRUE(s.model.OkEnabled());
    EXPECT_EQ(s.model.VisibleButton(), MotorSheetButton::Information);
    EXPECT_EQ(s.model.NewMotorDefaults(), "10412");
    // Taking the focus request clears it, so after loading the defaults none is pending.
    EXPECT_FALSE(s.model.TakeFrameFocusRequest());
}

// The setting is read as one institution digit, a two-digit type group, one frequency digit and
// one poles digit. Each group becomes index value − 1 and is applied only when that index is in
// its list. Otherwise the factory index stays. For "21124": institution 2 → 1, type 11 → 10,
// frequency 2 → 1, poles 4 → 3.
TEST(MotorSheetModel, NewMotorDigitGroupsAreAppliedOneByOne) {
    KeyTexts texts;
    struct Case {
        const char* setting;
        int institution, type, frequency, poles;
    };
    const Case cases[] = {
        {"10412", 0, 3, 0, 1},
        {"29999", 1, 3, 0, 1},  // the nines lie outside their lists
        {"21124", 1, 10, 1, 3},
        {"10112", 0, 0, 0, 1},
        {"1x412", 0, 3, 0, 1},  // a letter in the type group keeps the factory type
        {"10012", 0, 3, 0, 1},  // type 00
        {"30423", 0, 3, 1, 2},  // institution 3
        {"2", 1, 3, 0, 1},      // a short setting: only what is there
        {"", 0, 3, 0, 1},
        {"1 412", 0, 3, 0, 1},
        {"104-3", 0, 3, 0, 2},
        {"20723x", 1, 6, 1, 2},  // characters after the fifth are not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Sheet s(QString::fromLatin1(c.setting));
        EXPECT_EQ(s.L(MotorListId::Institution).index, c.institution);
        EXPECT_EQ(s.L(MotorListId::Type).index, c.type);
        EXPECT_EQ(s.L(MotorListId::Frequency).index, c.frequency);
        EXPECT_EQ(s.L(MotorListId::Poles).index, c.poles);
    }
}

// One sheet serves every case, so each pick starts from the previous case's state. Frequency is
// picked before poles.
TEST(MotorSheetModel, RatedSpeedFollowsFrequencyAndPoles) {
    KeyTexts texts;
    Sheet s;
    struct Case {
        const char *hz, *poles, *rpm;
    };
    const Case cases[] = {{"50", "4", "1440"}, {"60", "6", "1150"}, {"60", "2", "3450"}, {"50", "8", "720"}};
    for (const Case& c : cases) {
        s.Pick(MotorListId::Frequency, c.hz);
        s.Pick(MotorListId::Poles, c.poles);
        EXPECT_EQ(s.model.SpeedText(), c.rpm) << c.hz << " Hz " << c.poles;
    }
}

// 45 kW sits at the same index as 60 HP. Changing to 2 poles keeps the power and frame 225M, but
// the shaft drops from 60 to 55 mm. The shaft therefore depends on the poles as well as on the
// frame.
TEST(MotorSheetModel, AutomaticFrameFollowsPowerAndPolesDecideTheShaft) {
    KeyTexts texts;
    Sheet s;
    s.Pick(MotorListId::PowerKw, "45");
    EXPECT_EQ(s.Hp(), "60");
    EXPECT_EQ(s.Frame(), "225M");
    EXPECT_EQ(s.model.DiameterText(false), "60");
    EXPECT_EQ(s.model.KeySectionText(false), "18 × 11");
    s.Pick(MotorListId::Poles, "2");
    EXPECT_EQ(s.Kw(), "45");
    EXPECT_EQ(s.Frame(), "225M");
    EXPECT_EQ(s.model.DiameterText(false), "55");
    EXPECT_EQ(s.model.KeySectionText(false), "16 × 10");
}

// Each block builds a fresh sheet. When a list is refilled, the power keeps its value if it is
// present, else takes the next larger entry, else the largest one.
TEST(MotorSheetModel, RefilledPowersKeepTheSameOrNextLargerOrLargest) {
    KeyTexts texts;
    {
        Sheet s;
        s.Pick(MotorListId::Poles, "2");
        s.Pick(MotorListId::PowerKw, "0.75");
        // A type picked by index rather than text. The 0.75 kW power is not in its new list, so
        // the first larger entry, 1.5 kW, is chosen, and frame 90S follows automatically.
        s.model.Select(MotorListId::Type, 10);  // its 2-pole list begins at 1.5 kW
        EXPECT_EQ(s.L(MotorListId::PowerKw).entries.front(), "1.5");
        EXPECT_EQ(s.Kw(), "1.5");
        EXPECT_EQ(s.Frame(), "90S");
    }
    {
        Sheet s;
        s.Pick(MotorListId::Poles, "2");
        s.Pick(MotorListId::PowerKw, "355");
        // 355 kW is above every 8-pole entry, so the largest, 200 kW, is kept; its HP twin is 270.
        s.Pick(MotorListId::Poles, "8");  // ends at 200 kW
        EXPECT_EQ(s.Kw(), "200");
        EXPECT_EQ(s.Hp(), "270");
        EXPECT_EQ(s.Frame(), "355L");
    }
    {
        // 4.5 kW only exists at 60 Hz: back at 50 Hz the next larger, 5.5 kW.
        Sheet s;
        s.Pick(MotorListId::Frequency, "60");
        s.Pick(MotorListId::PowerKw, "4.5");
        s.Pick(MotorListId::Frequency, "50");
        EXPECT_EQ(s.Kw(), "5.5");
    }
}

// The kW and HP lists run in parallel by index. Picking 10 HP selects the entry at the same index
// in the kW list, which is 7.5 kW, and the frame and shaft follow.
TEST(MotorSheetModel, HpPickSelectsTheSameMotorInTheKwList) {
    KeyTexts texts;
    Sheet s;
    s.Pick(MotorListId::PowerUnit, "HP");
    EXPECT_TRUE(s.model.HpListVisible());
    EXPECT_FALSE(s.model.KwListVisible());
    s.Pick(MotorListId::PowerHp, "10");
    EXPECT_EQ(s.Kw(), "7.5");
    EXPECT_EQ(s.L(MotorListId::PowerKw).index, s.L(MotorListId::PowerHp).index);
    EXPECT_EQ(s.Frame(), "132M");
    EXPECT_EQ(s.model.DiameterText(false), "38");
}

// Releasing the padlock enables the frame list and queues one focus request for it.
TEST(MotorSheetModel, PadlockReleasedKeepsTheFrameAndTheUsersChoice) {
    KeyTexts texts;
    Sheet s;
    s.Pick(MotorListId::PowerKw, "45");
    s.model.TogglePadlock();
    EXPECT_FALSE(s.model.PadlockPressed());
    EXPECT_EQ(s.model.PadlockPicture(), "CadeadoAberto");
    EXPECT_TRUE(s.L(MotorListId::Frame).enabled);
    EXPECT_TRUE(s.model.TakeFrameFocusRequest());
    // The first TakeFrameFocusRequest consumed the request, so a second call sees none.
    EXPECT_FALSE(s.model.TakeFrameFocusRequest());
    EXPECT_EQ(s.Frame(), "225M");
    EXPECT_EQ(s.model.DiameterText(false), "60");
    // In manual mode the frame no longer follows the power.
    s.Pick(MotorListId::Frame, "132S");
    s.Pick(MotorListId::PowerKw, "0.12");
    EXPECT_EQ(s.Frame(), "132S");
    // In manual mode the shaft and key follow the chosen frame 132S (38 mm, 10 × 8), not the
    // power.
    EXPECT_EQ(s.model.DiameterText(false), "38");
    EXPECT_EQ(s.model.KeySectionText(false), "10 × 8");
    // Pressing it again picks the frame of the power.
    s.model.TogglePadlock();
    // Pressing the padlock again recomputes the frame from the current 0.12 kW and queues no focus
    // request.
    EXPECT_EQ(s.Frame(), "63");
    EXPECT_FALSE(s.model.TakeFrameFocusRequest());
}

// The padlock is released first. A new institution then selects the first of its 110 frames ("42")
// instead of a frame computed from the power.
TEST(MotorSheetModel, NemaFramesShaftsAndInchKeys) {
    KeyTexts texts;
    Sheet s;
    s.model.TogglePadlock();
    s.model.Select(MotorListId::Institution, 1);
    EXPECT_EQ(s.model.InstitutionPicture(), "USA");
    EXPECT_FALSE(s.model.IecTypeLabelVisible());
    EXPECT_EQ(s.L(MotorListId::Type).Text(), "lst:45204");
    EXPECT_EQ(s.L(MotorListId::Frame).entries.size(), 110);
    EXPECT_EQ(s.Frame(), "42");  // a new institution selects the first frame in manual mode
    EXPECT_EQ(s.L(MotorListId::KeyStandard).Text(), "ANSI B17.1 - Parallel key");
    EXPECT_EQ(s.model.KeyStandardPicture(), "União3");
    s.Pick(MotorListId::Frame, "143T");
    // 143T: 22.225 mm = 0.875 in × 25.4, and the 4.7625 mm key side = 0.1875 in × 25.4.
    EXPECT_EQ(s.model.DiameterText(false), "22.225");
    EXPECT_EQ(s.model.DiameterText(true), "0.875");
    EXPECT_EQ(s.model.KeySectionText(false), "4.7625 × 4.7625");
    EXPECT_EQ(s.model.KeySectionText(true), "0.1875 × 0.1875");
    s.Pick(MotorListId::DimensionUnit, "in");
    EXPECT_TRUE(s.model.InchBoxesVisible());
    EXPECT_FALSE(s.model.MetricBoxesVisible());
    // The unit is appended after two spaces and in brackets.
    EXPECT_EQ(s.model.KeyLabelCaption("Key Section"), "Key Section  [in]");
}

// Selecting the index already selected does not refill the chain, so type index 8, 11 kW and the
// frame survive.
TEST(MotorSheetModel, ChoosingTheSameInstitutionAgainChangesNothing) {
    KeyTexts texts;
    Sheet s;
    s.model.Select(MotorListId::Type, 8);
    s.Pick(MotorListId::PowerKw, "11");
    const QString frame = s.Frame();
    s.model.Select(MotorListId::Institution, 0);
    EXPECT_EQ(s.L(MotorListId::Type).index, 8);
    EXPECT_EQ(s.Kw(), "11");
    EXPECT_EQ(s.Frame(), frame);
    // Back and forth rebuilds the frame list and the type names each time.
    s.model.Select(MotorListId::Institution, 1);
    s.model.Select(MotorListId::Institution, 0);
    // After switching institutions away and back, the type at index 8 takes this institution's
    // name again, and the frame list is back to 36 entries.
    EXPECT_EQ(s.L(MotorListId::Type).Text(), "lst:45109");
    EXPECT_EQ(s.L(MotorListId::Frame).entries.size(), 36);
}

// Each case uses a fresh sheet marked shown, so warnings beep (compare the hidden-sheet test).
// Type is selected last, after the frequency and poles it lacks motors for. Error and Warning
// cases both collapse the power lists to a single disabled "0".
TEST(MotorSheetModel, ChoicesWithoutMotorsOfferPowerZeroAndTellWhy) {
    KeyTexts texts;
    struct Case {
        const char* name;
        int institution, type, frequency, poles;
        MotorSheetButton button;
    };
    const Case cases[] = {
        {"IEC type 1", 0, 0, 1, 2, MotorSheetButton::Error},
        {"IEC type 5", 0, 4, 0, 0, MotorSheetButton::Error},
        {"NEMA type 7", 1, 6, 1, 1, MotorSheetButton::Error},
        {"IEC type 2, 50 Hz, 8 poles", 0, 1, 0, 3, MotorSheetButton::Warning},
        {"IEC type 2, 60 Hz, 6 poles", 0, 1, 1, 2, MotorSheetButton::Warning},
        {"NEMA type 1, 8 poles", 1, 0, 0, 3, MotorSheetButton::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The beeper is built before the sheet, so it records every beep the sheet makes.
        testing::RecordingBeeper beeper;
        Sheet s;
        s.model.SetShown(true);
        s.model.Select(MotorListId::Institution, c.institution);
        s.model.Select(MotorListId::Frequency, c.frequency);
        s.model.Select(MotorListId::Poles, c.poles);
        s.model.Select(MotorListId::Type, c.type);
        EXPECT_EQ(s.L(MotorListId::PowerKw).entries, QStringList{"0"});
        EXPECT_EQ(s.L(MotorListId::PowerHp).entries, QStringList{"0"});
        EXPECT_FALSE(s.L(MotorListId::PowerKw).enabled);
        EXPECT_FALSE(s.L(MotorListId::PowerHp).enabled);
        EXPECT_EQ(s.model.VisibleButton(), c.button);
        // Automatic frame: nothing to select; a beep, no frame, no shaft, no OK.
        EXPECT_FALSE(beeper.beeps.empty());
        // In automatic mode with no motors no frame is selected, so the diameter and key texts are
        // empty and OK stays disabled.
        EXPECT_FALSE(s.L(MotorListId::Frame).Selected());
        EXPECT_EQ(s.model.DiameterText(false), "");
        EXPECT_EQ(s.model.KeySectionText(true), "");
        EXPECT_FALSE(s.model.OkEnabled());
        // A type with motors brings the powers back, from the smallest upwards of 0.
        s.model.Select(MotorListId::Type, 3);
        EXPECT_TRUE(s.L(MotorListId::PowerKw).enabled);
        EXPECT_EQ(s.model.VisibleButton(), MotorSheetButton::Information);
        // The refilled list offers no entry equal to 0, so the next larger one, the first entry,
        // is chosen.
        EXPECT_EQ(s.L(MotorListId::PowerKw).index, 0);
        EXPECT_TRUE(s.model.OkEnabled());
    }
}

// With the padlock released, frame 63 stays even though the type has no motors. OK remains
// enabled, and power "0" is handed over with the frame's 11 mm shaft.
TEST(MotorSheetModel, ManualFrameStaysWithoutMotorsAndHandsOverPowerZero) {
    KeyTexts texts;
    Sheet s;
    s.model.TogglePadlock();
    s.model.Select(MotorListId::Type, 0);
    EXPECT_EQ(s.Kw(), "0");
    EXPECT_EQ(s.Frame(), "63");
    EXPECT_TRUE(s.model.OkEnabled());
    s.model.ApplyToDriveSheet(s.drive, kKwMm);
    EXPECT_EQ(s.drive.power, "0");
    EXPECT_EQ(s.drive.shaft, "11");
}

// The sheet is never marked shown, so the same no-motor choice disables OK without any beep.
TEST(MotorSheetModel, WarningsAreSilentWhileTheSheetIsHidden) {
    KeyTexts texts;
    testing::RecordingBeeper beeper;
    Sheet s;
    s.model.Select(MotorListId::Type, 0);
    EXPECT_FALSE(s.model.OkEnabled());
    EXPECT_TRUE(beeper.beeps.empty());
}

// Conversions checked: 0.75 kW → 1.0058 HP, 0.25 HP → 0.18642 kW, and the 3 kW motor's 28 mm shaft
// → 1.1024 in. The speed is 1440 × 6.28318530717958 = 9047.78, shown as 9047.8. The sheet is built
// with the units of the case.
TEST(MotorSheetModel, HandOverInTheUsersUnits) {
    KeyTexts texts;
    struct Case {
        const char* name;
        const char* sheetPower;  // unit the sheet shows
        const char* pick;        // entry picked in that list
        MotorUserUnits units;
        const char *power, *speed, *shaft;
    };
    const Case cases[] = {
        {"kW as shown", "kW", "0.75", {"kW", "mm", 1}, "0.75", "1440", "19"},
        {"kW shown, HP wanted", "kW", "0.75", {"HP", "mm", 1}, "1.0058", "1440", "19"},
        {"HP shown, kW wanted", "HP", "0.25", {"kW", "mm", 1}, "0.18642", "1440", "11"},
        {"HP as shown", "HP", "0.25", {"HP", "mm", 1}, "0.25", "1440", "11"},
        {"inch shaft", "kW", "3", {"kW", "in", 1}, "3", "1440", "1.1024"},
        {"speed in rad/min", "kW", "3", {"kW", "mm", 6.28318530717958}, "3", "9047.8", "28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s(kFactoryNewMotor, c.units);
        s.Pick(MotorListId::PowerUnit, c.sheetPower);
        // The pick goes to whichever power list the chosen unit makes visible.
        s.Pick(QString(c.sheetPower) == "kW" ? MotorListId::PowerKw : MotorListId::PowerHp, c.pick);
        s.model.ApplyToDriveSheet(s.drive, c.units);
        EXPECT_EQ(s.drive.model, "IEC - lst:45104");
        EXPECT_EQ(s.drive.power, c.power);
        EXPECT_EQ(s.drive.speed, c.speed);
        EXPECT_EQ(s.drive.shaft, c.shaft);
        EXPECT_EQ(s.drive.keyStandard, "DIN 6885-1 - Parallel key");
    }
}

// "20422": NEMA, type 04 → index 3, frequency 2 → 60 Hz, poles 2 → 4 poles. That is 1740 rpm and
// frame 42 with a 9.525 mm shaft, and the setting reads back unchanged.
TEST(MotorSheetModel, NemaHandOverNamesTheInstitutionAndAnsiKeys) {
    KeyTexts texts;
    Sheet s(QStringLiteral("20422"));
    s.model.ApplyToDriveSheet(s.drive, kKwMm);
    EXPECT_EQ(s.drive.model, "NEMA - lst:45204");
    EXPECT_EQ(s.drive.keyStandard, "ANSI B17.1 - Parallel key");
    EXPECT_EQ(s.drive.speed, "1740");
    EXPECT_EQ(s.drive.power, "0.12");
    EXPECT_EQ(s.Frame(), "42");
    EXPECT_EQ(s.drive.shaft, "9.525");
    EXPECT_EQ(s.model.NewMotorDefaults(), "20422");
}

// No conversion exists to unit W, so power stays unset. Model, speed, shaft and key standard are
// still written, which makes four writes.
TEST(MotorSheetModel, AFieldThatCannotBeConvertedIsSkippedAndTheOthersWritten) {
    KeyTexts texts;
    Sheet s;
    s.model.ApplyToDriveSheet(s.drive, {QStringLiteral("W"), QStringLiteral("mm"), 1});
    EXPECT_FALSE(s.drive.power.has_value());
    EXPECT_EQ(s.drive.model, "IEC - lst:45104");
    EXPECT_EQ(s.drive.speed, "1440");
    EXPECT_EQ(s.drive.shaft, "11");
    EXPECT_EQ(s.drive.writes, 4);
}

// Under the Brazilian locale the comma is the decimal sign, both in the texts shown and in the
// text a pick is matched against. The user's units are HP and inches from the start, yet the sheet
// shows kW: 0,12.
TEST(MotorSheetModel, NumbersShowAndConvertInTheUsersFormat) {
    KeyTexts texts;
    LocaleInUse brazil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Sheet s(kFactoryNewMotor, {QStringLiteral("HP"), QStringLiteral("in"), 1});
    EXPECT_EQ(s.Kw(), "0,12");
    s.Pick(MotorListId::PowerUnit, "kW");
    s.Pick(MotorListId::PowerKw, "0,75");
    EXPECT_EQ(s.Frame(), "80");
    // Frame 80 has a 19 mm shaft: 19 / 25.4 = 0,74803 in.
    EXPECT_EQ(s.model.DiameterText(true), "0,74803");
    // Refilling keeps the value read in the same format.
    s.Pick(MotorListId::Poles, "6");
    EXPECT_EQ(s.Kw(), "0,75");
    s.Pick(MotorListId::Poles, "4");
    s.model.ApplyToDriveSheet(s.drive, {QStringLiteral("HP"), QStringLiteral("in"), 1});
    EXPECT_EQ(s.drive.power, "1,0058");
    EXPECT_EQ(s.drive.shaft, "0,74803");
}

// Indices 1, 10, 1 and 3 are written back as digits index + 1, with the type as two digits: 2, 11,
// 2, 4.
TEST(MotorSheetModel, NewMotorDefaultsRecordTheFourChoices) {
    KeyTexts texts;
    Sheet s;
    s.model.Select(MotorListId::Institution, 1);
    s.model.Select(MotorListId::Type, 10);
    s.model.Select(MotorListId::Frequency, 1);
    s.model.Select(MotorListId::Poles, 3);
    EXPECT_EQ(s.model.NewMotorDefaults(), "21124");
}

// A model without SetKeyStandardEntries or LoadDefaults. The power list and the speed stay empty
// until both frequency and poles are chosen.
TEST(MotorSheetModel, ChainWaitsForFrequencyAndPoles) {
    KeyTexts texts;
    MotorSheetModel model;
    model.Select(MotorListId::Institution, 0);
    model.Select(MotorListId::Type, 3);
    model.Select(MotorListId::Frequency, 0);
    EXPECT_TRUE(model.List(MotorListId::PowerKw).entries.isEmpty());
    EXPECT_EQ(model.SpeedText(), "");
    model.Select(MotorListId::Poles, 1);
    EXPECT_EQ(model.SpeedText(), "1440");
    EXPECT_EQ(model.List(MotorListId::PowerKw).entries.size(), 30);
    // Not yet in automatic mode: the first frame is chosen.
    EXPECT_EQ(model.List(MotorListId::Frame).Text(), "56");
    // Indices outside a list change nothing.
    model.Select(MotorListId::Poles, 4);
    model.Select(MotorListId::Poles, -1);
    EXPECT_EQ(model.List(MotorListId::Poles).index, 1);
    EXPECT_FALSE(model.SelectText(MotorListId::Frame, QStringLiteral("999X")));
}

// Message lines are joined with a bare carriage return. The beep types and icon keys differ per
// button kind.
TEST(MotorSheetModel, ToolbarMessages) {
    KeyTexts texts;
    const QString cr(QLatin1Char('\r'));
    {
        Sheet s;
        const MotorSheetMessage m = s.model.ButtonMessage(MotorSheetButton::Information, "Motor");
        EXPECT_EQ(m.title, "buttip:913");
        EXPECT_EQ(m.topic, "Motor");
        EXPECT_EQ(m.iconKey, "Informação");
        EXPECT_EQ(m.pictureKey, "Motor");
        EXPECT_EQ(m.beepType, 64);
        const QStringList lines = {"",
                                   "lbl:411201",
                                   "•  IEC - International Electrotechnical Commission",
                                   "",
                                   "lbl:451103",
                                   "inf:4551",
                                   "•  lst:45501",
                                   "•  lst:45502",
                                   "•  lst:45503",
                                   "",
                                   "lbl:412105",
                                   "•  inf:4561",
                                   "",
                                   "lbl:451201",
                                   "•  inf:4571",
                                   "",
                                   "lbl:412151",
                                   "•  inf:4581"};
        EXPECT_EQ(m.text, lines.join(cr));
    }
    {
        Sheet s(QStringLiteral("20412"));
        const MotorSheetMessage m = s.model.ButtonMessage(MotorSheetButton::Information, "Motor");
        const QStringList lines = {"",           "lbl:411201", "•  NEMA - National Electrical Manufacturers Association",
                                   "",           "lbl:451103", "inf:4551",
                                   "•  lst:45601", "•  lst:45602", "•  lst:45603",
                                   "•  lst:45604", "",           "lbl:412105",
                                   "•  inf:4561", "",           "lbl:451201",
                                   "•  inf:4572"};
        EXPECT_EQ(m.text, lines.join(cr));
    }
    {
        // "10214": IEC, type 02, 50 Hz, 8 poles, a choice that has no motors and raises a warning;
        // the text names each of the four choices.
        Sheet s(QStringLiteral("10214"));
        ASSERT_EQ(s.model.VisibleButton(), MotorSheetButton::Warning);
        const MotorSheetMessage m = s.model.ButtonMessage(MotorSheetButton::Warning, "Motor");
        EXPECT_EQ(m.title, "buttip:914");
        EXPECT_EQ(m.iconKey, "Exclamação");
        EXPECT_EQ(m.beepType, 48);
        const QStringList lines = {"•  IEC - International Electrotechnical Commission", "•  lst:45102", "",
                                   "inf:4521", "•  50 Hz", "•  8 lbl:451106"};
        EXPECT_EQ(m.text, lines.join(cr));
    }
    {
        // "10112" names IEC type 01 with 50 Hz and 4 poles, which gives an error. The text has
        // four lines ending in the reason.
        Sheet s(QStringLiteral("10112"));
        ASSERT_EQ(s.model.VisibleButton(), MotorSheetButton::Error);
        const MotorSheetMessage m = s.model.ButtonMessage(MotorSheetButton::Error, "Motor");
        EXPECT_EQ(m.iconKey, "Erro");
        EXPECT_EQ(m.beepType, 16);
        EXPECT_TRUE(m.text.endsWith(cr + "inf:4531"));
        EXPECT_EQ(m.text.count(cr), 3);
    }
}

// The first entry is a key alone; each later one is a standard name followed by the same
// translated suffix.
TEST(MotorSheetModel, KeyStandardTextsOfTheLanguageInUse) {
    KeyTexts texts;
    EXPECT_EQ(MotorKeyStandardTexts(),
              (QStringList{"lst:41280", "ISO R773 - lst:41281", "DIN 6885-1 - lst:41281", "ANSI B17.1 - lst:41281"}));
}

}  // namespace
}  // namespace torqa::sheets
