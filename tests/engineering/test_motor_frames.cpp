/*
 * Checks the motor-frame lists of each standards institution against the rated-speed table, the
 * motor catalogue and the shaft-key tables. FrameIndex turns a frame name into its position in
 * MotorFrames(institution), and MotorFrameShaft takes that position with a pole count. The shaft's
 * millimetre diameter then feeds KeyWidth and KeyHeight under the key standard MotorKeyStandard
 * picks for the institution. The catalogue sweep ties MotorCatalogueEntries to the frame lists, so
 * every frame a catalogue entry names must be found by name.
 */
#include "engineering/MotorCatalogue.h"
#include "engineering/MotorFrames.h"
#include "engineering/ShaftKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace torqa {
namespace {

// Linear search for the first frame with this name; it returns -1 both for an unknown name and for
// an institution whose list is empty, such as 2 or -1.
int FrameIndex(int institution, std::string_view name) {
    const std::vector<MotorFrame>& frames = MotorFrames(institution);
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i].name == name) return static_cast<int>(i);
    return -1;
}

// Poles are given as a double, as MotorFrameShaft also takes them; 14, 0 and -2 poles have no
// rated speed and must give 0 rpm.
TEST(MotorFrames, RatedSpeedsByFrequencyAndPoles) {
    struct Case {
        double frequency, poles, rpm;
    };
    const Case cases[] = {
        {50, 2, 2900}, {50, 4, 1440}, {50, 6, 960}, {50, 8, 720},
        {60, 2, 3450}, {60, 4, 1740}, {60, 6, 1150}, {60, 8, 850},
        // Fields the poles list never reaches, and pole counts outside the lists.
        {50, 10, 580}, {60, 12, 580}, {50, 14, 0}, {50, 0, 0}, {60, -2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatedSpeed(c.frequency, c.poles), c.rpm) << c.frequency << " Hz, " << c.poles << " poles";
}

TEST(MotorFrames, ListsHaveTheirSizesAndUniqueNames) {
    EXPECT_EQ(MotorFrames(0).size(), 36u);
    EXPECT_EQ(MotorFrames(1).size(), 110u);
    EXPECT_TRUE(MotorFrames(2).empty());
    EXPECT_TRUE(MotorFrames(-1).empty());
    for (int institution : {0, 1}) {
        std::set<std::string_view> names;
        for (const MotorFrame& f : MotorFrames(institution)) {
            EXPECT_TRUE(names.insert(f.name).second) << f.name;
            // Every frame has a positive two-pole shaft, and the shaft for more poles is never
            // thinner, e.g. 225M at 55 mm for 2 poles and 60 mm for 4.
            EXPECT_GT(f.shaftTwoPoles, 0);
            EXPECT_GE(f.shaftOtherPoles, f.shaftTwoPoles) << f.name;
            // Institution 1 lists one shaft per frame, whatever the pole count.
            if (institution == 1) {
                EXPECT_EQ(f.shaftTwoPoles, f.shaftOtherPoles) << f.name;
            }
        }
    }
    EXPECT_EQ(MotorFrames(0).front().name, "56");
    EXPECT_EQ(MotorFrames(0).back().name, "400L");
    EXPECT_EQ(MotorFrames(1).front().name, "42");
    EXPECT_EQ(MotorFrames(1).back().name, "5011L");
}

TEST(MotorFrames, EveryCatalogueFrameCanBeSelectedInItsStandardsList) {
    for (int institution = 0; institution < kMotorInstitutionCount; ++institution)
        for (int frequency = 0; frequency < kMotorFrequencyCount; ++frequency)
            for (int type = 0; type < kMotorTypeCount; ++type)
                for (int pairs = 1; pairs <= 4; ++pairs) {
                    const std::string code = MotorCatalogueCode(institution, frequency, type);
                    const MotorCatalogueLists lists = MotorCatalogueEntries(code, pairs);
                    // An entry of "|" means the catalogue offers no frames for this code and
                    // pole-pair count.
                    if (lists.frames == "|") continue;
                    for (const std::string& frame : SplitMotorList(lists.frames))
                        EXPECT_GE(FrameIndex(institution, frame), 0) << code << " " << frame;
                }
}

TEST(MotorFrames, ShaftsAndKeysOfWorkedExamples) {
    struct Case {
        int institution;
        const char* frame;
        double poles;
        double mm, inch;
        double keyB, keyH;  // mm
    };
    const Case cases[] = {
        {0, "63", 4, 11, 0.43307, 4, 4},       // the factory choice
        {0, "225M", 4, 60, 2.3622, 18, 11},    // 45 kW at 4 poles
        {0, "225M", 2, 55, 2.1654, 16, 10},    // the same frame at 2 poles
        {0, "100L", 4, 28, 1.1024, 8, 7},      // 28 / 25.4 to 5 significant digits
        {0, "400L", 2, 70, 2.7559, 20, 12},
        {1, "143T", 4, 22.225, 0.875, 4.7625, 4.7625},
        {1, "5011L", 2, 98.425, 3.875, 25.4, 25.4},
    };
    // Inches are millimetres divided by 25.4 to five significant digits, e.g. 22.225 mm gives
    // 0.875 in; the key sizes are taken from the millimetre shaft.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const int index = FrameIndex(c.institution, c.frame);
        ASSERT_GE(index, 0);
        const MotorShaft shaft = MotorFrameShaft(c.institution, index, c.poles);
        EXPECT_DOUBLE_EQ(shaft.mm, c.mm);
        EXPECT_DOUBLE_EQ(shaft.inch, c.inch);
        const int standard = MotorKeyStandard(c.institution);
        EXPECT_NEAR(KeyWidth(standard, shaft.mm), c.keyB, 1e-9);
        EXPECT_NEAR(KeyHeight(standard, shaft.mm), c.keyH, 1e-9);
    }
    EXPECT_EQ(MotorKeyStandard(0), kKeyStandardDin6885);
    EXPECT_EQ(MotorKeyStandard(1), kKeyStandardAnsiB17);
    // An index outside the list gives no shaft.
    EXPECT_EQ(MotorFrameShaft(0, 36, 4).mm, 0);
    EXPECT_EQ(MotorFrameShaft(1, -1, 4).inch, 0);
    EXPECT_EQ(MotorFrameShaft(2, 0, 4).mm, 0);
}

}  // namespace
}  // namespace torqa
