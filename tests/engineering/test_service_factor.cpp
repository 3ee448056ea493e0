/*
 * Tests the service factor. ServiceFactorBreakdown returns separate base, driver, hours, starts,
 * temperature, pollutant and idler terms from a record's operating conditions, and
 * ComputeServiceFactor stores exactly their Sum in ServiceFactor. Record copies one Conditions row
 * into a fresh DriveRecord, so each case sets only the fields these functions read. Codes outside
 * their lists raise CalculationError and leave the stored factor untouched. ComputeDesignPower
 * then scales the rated power by the factor.
 */
#include "engineering/ServiceFactor.h"
#include "numeric/CalculationError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torqa {
namespace {

// The field order matches the brace rows below: driven and driver load class, days per week, hours
// per day, starts per hour, start type, temperature, ventilation, belt edge, pollutant digits and
// idler position.
struct Conditions {
    std::int16_t drivenLoad, driverLoad, days, hours, starts, startType;
    double temperature;
    std::int16_t ventilation, edge;
    const char* pollutants;
    std::int16_t idler;
};

DriveRecord Record(const Conditions& c) {
    DriveRecord r;
    r.DrivenLoadClass = c.drivenLoad;
    r.DriverLoadClass = c.driverLoad;
    r.DaysPerWeek = c.days;
    r.HoursPerDay = c.hours;
    r.StartsPerHour = c.starts;
    r.StartType = c.startType;
    r.AmbientTemperature = c.temperature;
    r.Ventilation = c.ventilation;
    r.BeltEdge = c.edge;
    r.Pollutants = c.pollutants;
    r.IdlerPosition = c.idler;
    return r;
}

// This row has 80 weekly hours, 10 starts, 25 degrees and no pollutants. As the first table row
// shows, only the base 1.1 and the hours term 0.1164 are non-zero.
const Conditions kLightDuty = {2, 1, 5, 16, 10, 2, 25, 2, 1, "00000000", 1};

// Each total is the sum of its seven terms, for example 1.1 + 0.1164 = 1.2164.
TEST(ServiceFactor, TableRowsWithEveryTerm) {
    struct Row {
        Conditions in;
        double b, m, h, s, t, p, i, total;
    };
    const Row rows[] = {
        {kLightDuty, 1.1, 0, 0.1164, 0, 0, 0, 0, 1.2164},
        {{3, 2, 6, 24, 20, 3, 40, 1, 2, "10100000", 2},
         1.2, 0.083333, 0.24952, 0.074809, 0.114522, 0.2, 0.12, 2.042184},
        {{4, 4, 7, 24, 180, 3, 60, 1, 1, "11100000", 5},
         1.3, 0.3, 0.29944, 0.264003, 0.511057, 0.3, 0.2, 3.174501},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "row with total " << row.total);
        DriveRecord r = Record(row.in);
        const ServiceFactorTerms t = ServiceFactorBreakdown(r);
        // The printed figures carry six decimals.
        EXPECT_NEAR(t.base, row.b, 1e-6);
        EXPECT_NEAR(t.driver, row.m, 1e-6);
        EXPECT_NEAR(t.hours, row.h, 1e-6);
        EXPECT_NEAR(t.starts, row.s, 1e-6);
        EXPECT_NEAR(t.temperature, row.t, 1e-6);
        EXPECT_NEAR(t.pollutants, row.p, 1e-6);
        EXPECT_NEAR(t.idler, row.i, 1e-6);
        ComputeServiceFactor(r);
        EXPECT_NEAR(r.ServiceFactor, row.total, 1e-6);
        // Exact equality means ServiceFactor is the Sum itself, with no rounding in between.
        EXPECT_EQ(r.ServiceFactor, t.Sum());
    }
}

TEST(ServiceFactor, TermsToFullPrecision) {
    DriveRecord r = Record({3, 2, 6, 24, 20, 3, 40, 1, 2, "10100000", 2});
    const ServiceFactorTerms t = ServiceFactorBreakdown(r);
    EXPECT_NEAR(t.starts, 0.07480929039470041, 1e-13);
    EXPECT_NEAR(t.temperature, 0.1145216936624201, 1e-13);
    ComputeServiceFactor(r);
    EXPECT_NEAR(r.ServiceFactor, 2.0421843173904537, 1e-13);
}

// The light-duty row has 10 starts, so the term is still 0 there.
TEST(ServiceFactor, StartsTermBeginsAtElevenStarts) {
    DriveRecord r = Record(kLightDuty);
    EXPECT_EQ(ServiceFactorBreakdown(r).starts, 0);
    r.StartsPerHour = 11;
    // (0.5 × 80 / 168 + 0.5) × (0.1384 ln 11 − 0.3187) × 0.85 (heavier load 2) × 0.8 (full-load start)
    const double expected = (0.5 * 80 / 168 + 0.5) * (0.1384 * std::log(11.0) - 0.3187) * 0.85 * 0.8;
    EXPECT_NEAR(ServiceFactorBreakdown(r).starts, expected, 1e-15);
    EXPECT_NEAR(ServiceFactorBreakdown(r).starts, 0.006609436126704952, 1e-13);
}

// The bound is exclusive: 30 gives 0, and 30.1 already counts.
TEST(ServiceFactor, TemperatureTermBeginsAboveThirtyDegrees) {
    DriveRecord r = Record(kLightDuty);
    r.AmbientTemperature = 30;
    EXPECT_EQ(ServiceFactorBreakdown(r).temperature, 0);
    r.AmbientTemperature = 30.1;
    const double t = ServiceFactorBreakdown(r).temperature;
    EXPECT_GT(t, 0);
    EXPECT_NEAR(t, 0.0010031215375235548, 1e-12);
    // Ventilation and belt edge are only read when the term applies.
    r.AmbientTemperature = 30;
    r.Ventilation = 0;
    r.BeltEdge = 9;
    EXPECT_NO_THROW(ServiceFactorBreakdown(r));
    r.AmbientTemperature = 31;
    EXPECT_THROW(ServiceFactorBreakdown(r), CalculationError);
}

// Only the first three digits count, adding 0.1 each when non-zero, whether the digit is 1 or 2. A
// three-character string is accepted here, though two characters fail further down.
TEST(ServiceFactor, OnlyHumidityDustAndAbrasivesCount) {
    struct Case {
        const char* pollutants;
        double expected;
    };
    const Case cases[] = {
        {"00000001", 0},   {"20000000", 0.1}, {"02000000", 0.1}, {"00100000", 0.1},
        {"12200000", 0.3}, {"00011111", 0},   {"21000000", 0.2}, {"000", 0},
    };
    for (const Case& c : cases) {
        DriveRecord r = Record(kLightDuty);
        r.Pollutants = c.pollutants;
        EXPECT_NEAR(ServiceFactorBreakdown(r).pollutants, c.expected, 1e-15) << c.pollutants;
    }
}

// A reversing start (type 3) lifts positions 2 and 3 to 0.12 and 0.2 and leaves positions 1, 4 and
// 5 unchanged.
TEST(ServiceFactor, ReversingStartRaisesTheIdlerTerm) {
    const double normal[] = {0, 0.05, 0.1, 0.12, 0.2};
    const double reversing[] = {0, 0.12, 0.2, 0.12, 0.2};
    for (std::int16_t position = 1; position <= 5; ++position) {
        DriveRecord r = Record(kLightDuty);
        r.IdlerPosition = position;
        r.StartType = 2;
        EXPECT_EQ(ServiceFactorBreakdown(r).idler, normal[position - 1]) << position;
        r.StartType = 3;
        EXPECT_EQ(ServiceFactorBreakdown(r).idler, reversing[position - 1]) << position;
    }
}

// Against class 1, a class 4 driver scales the starts term by 0.55 and the temperature term by
// 1.3.
TEST(ServiceFactor, HeavierDriverRaisesStartsAndHeatButNotTheDriverTermsFirstFactor) {
    DriveRecord light = Record({1, 1, 6, 24, 20, 2, 40, 2, 1, "00000000", 1});
    DriveRecord heavy = light;
    heavy.DriverLoadClass = 4;
    const ServiceFactorTerms a = ServiceFactorBreakdown(light);
    const ServiceFactorTerms b = ServiceFactorBreakdown(heavy);
    EXPECT_NEAR(b.starts, a.starts * 0.55, 1e-15);
    EXPECT_NEAR(b.temperature, a.temperature * 1.3, 1e-15);
    EXPECT_EQ(b.base, 1);
    EXPECT_EQ(b.driver, 0.15 * 1);  // driven class 1 picks 0.15
}

// The four values fit 0.00208 × weekly hours − 0.05. That gives −0.04792 at 1 h, −0.00008 at 24 h,
// 0.002 at 25 h and 0.29944 at 168 h.
TEST(ServiceFactor, HoursTermCrossesZeroAtTwentyFiveWeeklyHours) {
    DriveRecord r = Record(kLightDuty);
    r.DaysPerWeek = 1;
    r.HoursPerDay = 1;
    EXPECT_NEAR(ServiceFactorBreakdown(r).hours, -0.04792, 1e-15);
    r.HoursPerDay = 24;
    EXPECT_NEAR(ServiceFactorBreakdown(r).hours, -0.00008, 1e-15);
    r.HoursPerDay = 25;
    EXPECT_GT(ServiceFactorBreakdown(r).hours, 0);
    r.DaysPerWeek = 7;
    r.HoursPerDay = 24;
    EXPECT_NEAR(ServiceFactorBreakdown(r).hours, 0.29944, 1e-15);
}

// 7.5 stands in as the previous factor. Each failing case must leave it untouched and give a
// non-empty description.
TEST(ServiceFactor, CodesOutsideTheirListsAreCalculationErrors) {
    struct Case {
        const char* what;
        void (*change)(DriveRecord&);
    };
    const Case cases[] = {
        {"driven load 0", [](DriveRecord& r) { r.DrivenLoadClass = 0; }},
        {"driven load 5", [](DriveRecord& r) { r.DrivenLoadClass = 5; }},
        {"driver load 5", [](DriveRecord& r) { r.DriverLoadClass = 5; }},
        {"idler 0", [](DriveRecord& r) { r.IdlerPosition = 0; }},
        {"idler 6", [](DriveRecord& r) { r.IdlerPosition = 6; }},
        {"start type 4 with starts", [](DriveRecord& r) { r.StartType = 4; r.StartsPerHour = 11; }},
        {"pollutants too short", [](DriveRecord& r) { r.Pollutants = "00"; }},
        {"pollutants not digits", [](DriveRecord& r) { r.Pollutants = "0x000000"; }},
        {"empty pollutants", [](DriveRecord& r) { r.Pollutants.clear(); }},
    };
    for (const Case& c : cases) {
        DriveRecord r = Record(kLightDuty);
        r.ServiceFactor = 7.5;
        c.change(r);
        try {
            ComputeServiceFactor(r);
            ADD_FAILURE() << c.what;
        } catch (const CalculationError& e) {
            EXPECT_FALSE(e.description().empty()) << c.what;
        }
        EXPECT_EQ(r.ServiceFactor, 7.5) << c.what;
    }
    // The start type is not read below eleven starts.
    DriveRecord r = Record(kLightDuty);
    r.StartType = 0;
    EXPECT_NO_THROW(ComputeServiceFactor(r));
}

// 15 kW × 1.2164 = 18.246.
TEST(ServiceFactor, DesignPowerIsRatedPowerTimesServiceFactor) {
    DriveRecord r = Record(kLightDuty);
    r.DriverPower = 15;
    ComputeServiceFactor(r);
    ComputeDesignPower(r);
    EXPECT_NEAR(r.DesignPower, 15 * 1.2164, 1e-12);
}

}  // namespace
}  // namespace torqa
