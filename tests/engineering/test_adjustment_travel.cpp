// Adjustment travel: direction, arrangement code and the four travels.
#include "engineering/AdjustmentTravel.h"
#include "engineering/DriveRecord.h"
#include "engineering/TextSource.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace torqa {
namespace {

// Texts of section "lst" for the take-up directions.
class DirectionTexts final : public TextSource {
public:
    // Only section "lst" is answered: keys 41181 to 41184 give the four direction names, any other
    // key gives the bullet placeholder, and any other section gives "?".
    std::string Translate(const std::string& section, const std::string& key, const std::string&,
                          bool) const override {
        static const std::map<std::string, std::string> texts = {
            {"41181", "Automatic"}, {"41182", "Horizontal"}, {"41183", "Vertical"}, {"41184", "Along the centre line"}};
        if (section != "lst") return "?";
        const auto it = texts.find(key);
        return it == texts.end() ? "\u2022" : it->second;
    }
};

class AdjustmentTravelTest : public ::testing::Test {
protected:
    // SetUp installs this source and TearDown clears it, because texts_ is destroyed with the
    // fixture.
    void SetUp() override { SetTextSource(&texts_); }
    void TearDown() override { SetTextSource(nullptr); }

    // Sets C 500, take-up 20 and installation 15; the direction text starts as "as loaded" so a
    // test can see whether it was replaced.
    static DriveRecord Drive(double inclination, int position, int direction) {
        DriveRecord r;
        r.Inclination = inclination;
        r.TakeUpPosition = static_cast<std::int16_t>(position);
        r.TakeUpDirection = static_cast<std::int16_t>(direction);
        r.CentreDistance = 500;
        r.TakeUpAllowance = 20;
        r.InstallationAllowance = 15;
        r.TakeUpDirectionText = "as loaded";
        return r;
    }

private:
    DirectionTexts texts_;
};

TEST_F(AdjustmentTravelTest, HorizontalDrive) {
    // 0, 180 and 360 degrees all resolve the automatic direction to horizontal.
    for (double inclination : {0.0, 180.0, 360.0}) {
        DriveRecord r = Drive(inclination, 2, 1);
        ComputeAdjustmentTravel(r);
        SCOPED_TRACE(inclination);
        EXPECT_EQ(r.TakeUpDirectionText, "Horizontal");
        // The code's tens digit is the take-up position minus one and its units digit is the
        // resolved direction: position 2 with horizontal 2 gives 12, and position 3 with vertical
        // 3 gives 23.
        EXPECT_EQ(r.TakeUpArrangement, 12);
        EXPECT_NEAR(r.HorizontalTakeUpTravel, 20, 1e-9);
        EXPECT_NEAR(r.HorizontalInstallationTravel, 15, 1e-9);
        EXPECT_EQ(r.VerticalInstallationTravel, 0);  // the whole vertical offset, 0 after rounding sin a
        // Lengthening 500 by 20 while the horizontal projection stays 500 raises the pulley by
        // sqrt(520² - 500²), about 142.83.
        EXPECT_NEAR(r.VerticalTakeUpTravel, std::sqrt(520.0 * 520 - 500.0 * 500), 1e-9);
        // The adjustment travel is take-up plus installation along the resolved direction, 20 +
        // 15.
        EXPECT_NEAR(r.AdjustmentTravel, 35, 1e-9);
    }
}

TEST_F(AdjustmentTravelTest, VerticalDrive) {
    for (double inclination : {90.0, 270.0}) {
        DriveRecord r = Drive(inclination, 3, 1);
        ComputeAdjustmentTravel(r);
        SCOPED_TRACE(inclination);
        EXPECT_EQ(r.TakeUpDirectionText, "Vertical");
        EXPECT_EQ(r.TakeUpArrangement, 23);
        EXPECT_NEAR(r.VerticalTakeUpTravel, 20, 1e-9);
        EXPECT_NEAR(r.VerticalInstallationTravel, 15, 1e-9);
        EXPECT_EQ(r.HorizontalInstallationTravel, 0);  // the whole horizontal offset, 0 after rounding cos a
        // The vertical drive mirrors the horizontal case and gives the same sqrt(520² - 500²).
        EXPECT_NEAR(r.HorizontalTakeUpTravel, 142.828568570857, 1e-9);
        EXPECT_NEAR(r.AdjustmentTravel, 35, 1e-9);
    }
}

// At 30 degrees, C cos a = 433.01 and C sin a = 250; the horizontal take-up is sqrt(520² - 250²) -
// 433.01 = 22.95, the horizontal installation is 433.01 - sqrt(485² - 250²) = 17.41, and the
// vertical take-up is sqrt(520² - 433.01²) - 250 = 37.92.
TEST_F(AdjustmentTravelTest, InclinedDrive) {
    // 30 degrees, C 500, T 20, I 15.
    DriveRecord r = Drive(30, 2, 2);
    ComputeAdjustmentTravel(r);
    EXPECT_EQ(r.TakeUpDirectionText, "as loaded");  // only an automatic direction is replaced
    EXPECT_EQ(r.TakeUpArrangement, 12);
    EXPECT_NEAR(r.HorizontalTakeUpTravel, 22.947822714900553, 1e-10);
    EXPECT_NEAR(r.HorizontalInstallationTravel, 17.41072884589221, 1e-10);
    EXPECT_NEAR(r.VerticalTakeUpTravel, 37.923600977759406, 1e-10);
    EXPECT_NEAR(r.VerticalInstallationTravel, 31.539477250465268, 1e-10);
    // Direction 2 adds the horizontal travels, 22.95 + 17.41.
    EXPECT_NEAR(r.AdjustmentTravel, 40.35855156079276, 1e-10);

    // Direction 3 switches to code 13 and to the sum of the vertical travels.
    r.TakeUpDirection = 3;
    ComputeAdjustmentTravel(r);
    EXPECT_EQ(r.TakeUpArrangement, 13);
    EXPECT_NEAR(r.AdjustmentTravel, 37.923600977759406 + 31.539477250465268, 1e-10);
}

TEST_F(AdjustmentTravelTest, ResolvedDirection) {
    struct Case {
        int direction;
        double inclination;
        int resolved;
    };
    // Automatic (1) becomes horizontal 2 while |cos a| is at least √2/2 and vertical 3 otherwise;
    // any other direction passes through unchanged.
    const Case cases[] = {
        {1, 0, 2},    {1, 180, 2},  {1, 45, 2},  // |cos 45°| rounds to 0.707107, at least √2/2
        {1, 135, 2},  {1, 225, 2},  {1, 315, 2}, {1, 45.001, 3}, {1, 46, 3}, {1, 90, 3},
        {1, 134, 3},  {1, 44, 2},   {2, 90, 2},  {3, 0, 3},      {4, 30, 4}, {0, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveTakeUpDirection(c.direction, c.inclination), c.resolved)
            << c.direction << " at " << c.inclination;
}

TEST_F(AdjustmentTravelTest, FortyFiveDegreesIsHorizontal) {
    DriveRecord r = Drive(45, 2, 1);
    ComputeAdjustmentTravel(r);
    EXPECT_EQ(r.TakeUpDirectionText, "Horizontal");
    EXPECT_EQ(r.TakeUpArrangement, 12);
    EXPECT_NEAR(r.AdjustmentTravel, r.HorizontalInstallationTravel + r.HorizontalTakeUpTravel, 1e-12);
}

TEST_F(AdjustmentTravelTest, AlongTheCentreLine) {
    DriveRecord r = Drive(63, 3, 4);
    ComputeAdjustmentTravel(r);
    // Position 3 with direction 4 along the centre line gives 24, and the travel is just T + I.
    EXPECT_EQ(r.TakeUpArrangement, 24);
    EXPECT_DOUBLE_EQ(r.AdjustmentTravel, 35);
    EXPECT_EQ(r.TakeUpDirectionText, "as loaded");
}

TEST_F(AdjustmentTravelTest, NoTakeUp) {
    DriveRecord r = Drive(30, 1, 0);
    r.TakeUpDirectionText = "";
    ComputeAdjustmentTravel(r);
    // Position 1 with direction 0 gives code 0 and no adjustment travel, and the empty text is
    // left as it is.
    EXPECT_EQ(r.TakeUpArrangement, 0);
    EXPECT_EQ(r.AdjustmentTravel, 0);
    EXPECT_EQ(r.TakeUpDirectionText, "");
    // The components are computed all the same.
    EXPECT_NEAR(r.HorizontalTakeUpTravel, 22.947822714900553, 1e-10);
    EXPECT_NEAR(r.VerticalInstallationTravel, 31.539477250465268, 1e-10);
}

TEST_F(AdjustmentTravelTest, SteepDriveWithALargeInstallationAllowance) {
    DriveRecord r = Drive(80, 2, 2);
    r.InstallationAllowance = 450;
    ComputeAdjustmentTravel(r);
    // (C sin a)² > (C - I)²: the whole horizontal offset, cos a rounded to 10 decimals.
    EXPECT_NEAR(r.HorizontalInstallationTravel, 86.82408885, 1e-12);
    EXPECT_DOUBLE_EQ(r.HorizontalInstallationTravel, std::fabs(RoundDecimals(std::cos(80 * kPi / 180), 10) * 500));
    // Vertically the offset is also larger than the shortened distance.
    EXPECT_GE(r.VerticalInstallationTravel, 0);
    EXPECT_TRUE(std::isfinite(r.AdjustmentTravel));
}

TEST_F(AdjustmentTravelTest, InstallationTravelIsNeverNegative) {
    // A negative installation allowance would lengthen the centre distance.
    DriveRecord r = Drive(30, 2, 2);
    r.InstallationAllowance = -10;
    ComputeAdjustmentTravel(r);
    EXPECT_EQ(r.HorizontalInstallationTravel, 0);
    EXPECT_EQ(r.VerticalInstallationTravel, 0);
}

TEST_F(AdjustmentTravelTest, ImpossibleTakeUpIsAnError) {
    // A take-up allowance that shortens the belt below the vertical offset.
    DriveRecord r = Drive(60, 2, 2);
    // C + T is then 300, shorter than the vertical offset 500 sin 60 ≈ 433, so the horizontal
    // take-up would need sqrt(300² - 433²).
    r.TakeUpAllowance = -200;
    try {
        ComputeAdjustmentTravel(r);
        FAIL() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.number(), CalculationError::kInvalidArgument);
    }
    EXPECT_EQ(r.TakeUpArrangement, 12);  // written before the fault
}

TEST(AdjustmentTravelTexts, WithoutTextSourceThePlaceholderIsUsed) {
    SetTextSource(nullptr);
    DriveRecord r;
    r.Inclination = 0;
    r.TakeUpPosition = 2;
    r.TakeUpDirection = 1;
    r.CentreDistance = 400;
    ComputeAdjustmentTravel(r);
    // Without a source, the automatic direction text becomes the bullet placeholder.
    EXPECT_EQ(r.TakeUpDirectionText, "\u2022");
}

}  // namespace
}  // namespace torqa
