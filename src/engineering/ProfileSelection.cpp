/*
 * Recommends a belt profile from the selection chart of the family and keeps profile indices
 * inside the range that the family-and-edge code allows. PreselectProfile takes the speed of the
 * faster shaft and that speed per horsepower. It reads the recommended index from the chart's
 * nested regions and an alternative from its border bands. It then clamps both through
 * ClampToProfileRange, which reads the range that SetProfileRange last stored, so the range should
 * be set first. A family without a chart keeps its earlier indices, which are only clamped.
 */
#include "engineering/ProfileSelection.h"

#include "numeric/Numeric.h"

#include <vector>

namespace torqa {
namespace {

// Design power is turned into horsepower with this many kW per hp.
constexpr double kKilowattsPerHorsepower = 0.7456999;

// One rectangle of a chart; each chart lists its regions from the widest to the narrowest, so a
// later match overrides an earlier one.
struct ChartRegion {
    double x, y;  // holds when speed < x and speed per hp < y
    std::int16_t index;
};

// A strip along one border: the part of the outer rectangle that lies outside the inner one.
struct ChartBand {
    std::int16_t lower;  // the band lies on the border between lower and lower + 1
    double outerX, outerY, innerX, innerY;
};

// startIndex is the recommendation when no region holds; a classical drive at 9000 rpm, for
// example, gets 1.
struct SelectionChart {
    std::int16_t startIndex;
    std::vector<ChartRegion> regions;
    std::vector<ChartBand> bands;
};

const SelectionChart kClassicalChart = {
    1,
    {{8000, 1000, 2}, {5000, 290, 3}, {3300, 85, 4}, {2100, 24, 5}, {1400, 6.3, 6}, {850, 2.7, 7}},
    {{1, 9515, 1627, 7115, 734},
     {2, 5625, 395, 4510, 213},
     {3, 3660, 116, 2950, 62},
     {4, 2350, 32.9, 1900, 17.2},
     {5, 1550, 8.8, 1235, 5.1},
     {6, 963, 3.34, 750, 2.18}},
};

const SelectionChart kNarrowMetricChart = {
    2,
    {{5000, 120, 3}, {3200, 38, 4}, {1850, 9, 5}},
    {{2, 5625, 161, 4470, 90}, {3, 3580, 50.7, 2790, 26.5}, {4, 2120, 12.9, 1615, 6.28}},
};

const SelectionChart kWedgeChart = {
    3,
    {{3250, 40, 4}, {1350, 4.1, 5}},
    {{3, 4070, 71.1, 2610, 22.6}, {4, 1680, 7.25, 1085, 2.32}},
};

const SelectionChart kLightDutyChart = {
    1,
    {{6000, 8000, 2}, {4300, 2000, 3}, {3300, 600, 4}},
    {{1, 6640, 12650, 5520, 5660}, {2, 4675, 2830, 4025, 1480}, {3, 3525, 811, 3090, 444}},
};

const SelectionChart* ChartFor(const std::string& familyCode) {
    if (familyCode == "11" || familyCode == "21" || familyCode == "31") return &kClassicalChart;
    if (familyCode == "12" || familyCode == "22") return &kNarrowMetricChart;
    if (familyCode == "13" || familyCode == "32") return &kWedgeChart;
    if (familyCode == "33") return &kLightDutyChart;
    return nullptr;
}

}  // namespace

// The first digit of the range is the lowest offered position and the second is the highest, so
// "25" allows positions 2 to 5.
std::string ProfileRangeFor(const std::string& code) {
    if (code == "111" || code == "211") return "17";
    if (code == "112" || code == "212") return "15";
    if (code == "121" || code == "221" || code == "122" || code == "222") return "25";
    if (code == "131" || code == "321" || code == "312") return "35";
    if (code == "132" || code == "322") return "34";
    if (code == "311") return "37";
    if (code == "331") return "14";
    return std::string();
}

void SetProfileRange(DriveRecord& record) {
    const std::string range = ProfileRangeFor(FamilyEdgeCode(record));
    if (!range.empty()) record.ProfileRange = range;
}

// Each digit is read as a single position, so "17" gives 1 and 7; any other text returns false and
// leaves lowest and highest unchanged.
bool ProfileRangeBounds(const std::string& range, int& lowest, int& highest) {
    if (range.size() != 2 || range[0] < '0' || range[0] > '9' || range[1] < '0' || range[1] > '9') return false;
    lowest = range[0] - '0';
    highest = range[1] - '0';
    return true;
}

std::int16_t ClampToProfileRange(std::int16_t index, const std::string& range) {
    int lowest = 0;
    int highest = 0;
    if (!ProfileRangeBounds(range, lowest, highest)) return index;
    if (index < lowest) index = static_cast<std::int16_t>(lowest);
    if (index > highest) index = static_cast<std::int16_t>(highest);
    return index;
}

void PreselectProfile(DriveRecord& record) {
    const double x = record.DrivenSpeed > record.DriverSpeed ? record.DrivenSpeed : record.DriverSpeed;
    // Example: 3000 rpm at 7.457 kW is 10 hp, so y is 300 rpm per hp.
    const double y = CheckedDivide(x, record.DesignPower / kKilowattsPerHorsepower);

    if (const SelectionChart* chart = ChartFor(FamilyCode(record))) {
        // Regions are nested: every region that holds overwrites, so the last one decides.
        std::int16_t recommended = chart->startIndex;
        // With x 3000 and y 300 on the classical chart, only the first region holds, so the
        // recommendation is 2.
        for (const ChartRegion& region : chart->regions)
            if (x < region.x && y < region.y) recommended = region.index;

        // Near a border the neighbouring profile on the other side is the alternative.
        std::int16_t alternative = recommended;
        for (const ChartBand& band : chart->bands) {
            const bool inOuter = x < band.outerX && y < band.outerY;
            const bool inInner = x < band.innerX && y < band.innerY;
            // With the same values the band between 2 and 3 holds (300 is below 395 but not below
            // 213), so the alternative becomes 3; a recommendation of lower + 1 would drop to
            // lower instead.
            if (inOuter && !inInner)
                alternative = recommended == band.lower + 1 ? band.lower : static_cast<std::int16_t>(band.lower + 1);
        }
        // On the classical chart, a recommendation of 7 under belt institution 3 gets 6 as its
        // alternative, whatever the bands gave.
        if (chart == &kClassicalChart && recommended == 7 && record.BeltInstitution == 3) alternative = 6;

        record.RecommendedProfileIndex = recommended;
        record.AlternativeProfileIndex = alternative;
    }

    record.RecommendedProfileIndex = ClampToProfileRange(record.RecommendedProfileIndex, record.ProfileRange);
    record.AlternativeProfileIndex = ClampToProfileRange(record.AlternativeProfileIndex, record.ProfileRange);
}

}  // namespace torqa
