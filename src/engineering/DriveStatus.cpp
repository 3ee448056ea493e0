#include "engineering/DriveStatus.h"

#include "engineering/DriveRecord.h"
#include "engineering/SizeSeries.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace torqa {

namespace {

// Fixed rim-speed limits of the pulleys, m/s.
constexpr double kRimSpeedIdeal = 29.718;
constexpr double kRimSpeedRecommended = 33.02;
constexpr double kRimSpeedMaximum = 50.8;

// Wrap-angle window of a flat pulley, degrees.
constexpr double kFlatWrapMin = 210;
constexpr double kFlatWrapMax = 250;

// The code and detail a check slot ends with; the last holding check wins.
struct Verdict {
    const char* code;
    const char* detail;  // "" for none
    void Set(const char* c, const char* d) {
        code = c;
        detail = d;
    }
};

int LevelDigit(const std::string& code) {
    return code.size() >= 2 && code[1] >= '0' && code[1] <= '9' ? code[1] - '0' : 0;
}

// First digit of the two-digit profile range text; 0 when it has none.
int FirstProfileOfRange(const std::string& range) {
    return !range.empty() && range[0] >= '0' && range[0] <= '9' ? range[0] - '0' : 0;
}

double Degrees(double radians) { return radians * 180 / kPi; }

// Detail of the light-duty multi-belt remark, chosen from the belt speed.
const char* SpeedRemarkA(double v, double vpk) {
    if (v > vpk) return "961";
    if (v < 0.9 * vpk) return "965";
    return "983";
}

// Detail of the belt-count remark when the profile is the recommended one.
const char* SpeedRemarkD(double v, double vpk, double vmax, bool narrow) {
    if (v > vpk) return "961";
    if (v < 0.9 * vmax) return vmax < vpk ? "962" : "965";
    if (v < 0.9 * vpk) return narrow ? "966" : "965";
    return narrow ? "986" : "983";
}

Verdict ProfileSlot(const DriveRecord& r, double fastShaftSpeed) {
    Verdict s{"310", ""};
    const int p = r.ProfileIndex;
    const int rec = r.RecommendedProfileIndex;
    const int alt = r.AlternativeProfileIndex;
    const double v = r.BeltSpeed;
    const double vpk = r.PeakPowerBeltSpeed;
    const bool chartProfile = p == rec || p == alt;
    const bool smallerProfileExists = p > FirstProfileOfRange(r.ProfileRange);
    const char* smallestProfileDetail = (r.BeltEdge == 1 && r.NarrowSectionFamily) ? "934" : "933";

    // A: light-duty drives with several belts of the chart's profile.
    if (FamilyCode(r) == "33" && r.BeltCount > 1 && chartProfile)
        s.Set("312", SpeedRemarkA(v, vpk));

    // B: the profile against the chart's recommendation.
    if (rec == alt) {
        const int diff = p - rec;
        if (diff < -1) s.Set("321", "932");
        if (diff == -1) s.Set("311", "932");
        if (diff == 1) s.Set("311", "931");
        if (diff > 1) s.Set("321", "931");
    } else {
        if (p < rec && p < alt) s.Set("321", "932");
        if (p > rec && p > alt) s.Set("321", "931");
    }

    // C: the fast shaft above the profile's recommended speed.
    if (fastShaftSpeed > r.MaxRecommendedSpeed) {
        if (smallerProfileExists) s.Set("322", "931");
        else s.Set("323", smallestProfileDetail);
    }

    // D: many belts.
    if (r.BeltCount > 18) {
        const char* code = r.BeltCount >= 1000 ? "336" : r.BeltCount > 48 ? "335" : v > vpk ? "334" : "324";
        const char* detail;
        if (chartProfile) detail = SpeedRemarkD(v, vpk, r.MaxRecommendedBeltSpeed, r.NarrowSectionFamily);
        else if (p < rec && p < alt) detail = "932";
        else detail = "931";
        s.Set(code, detail);
    }

    // E: the fast shaft above the profile's admissible speed.
    if (fastShaftSpeed > r.MaxAdmissibleSpeed) {
        if (smallerProfileExists) s.Set("332", "931");
        else s.Set("333", smallestProfileDetail);
    }
    return s;
}

Verdict LengthSlot(const DriveRecord& r) {
    Verdict s{"410", ""};
    const double c = r.CentreDistance;
    const double v = r.BeltSpeed;
    const double vpk = r.PeakPowerBeltSpeed;
    const double outsideSum = r.DriverPulleyOutsideDiameter + r.DrivenPulleyOutsideDiameter;
    const bool idler = r.IdlerPosition > 1;

    if (c < r.MinCentreDistance) s.Set("411", "944");
    if (c > r.MaxCentreDistance) s.Set("412", "943");
    if (c > 1.5 * r.MaxCentreDistance) s.Set("422", "945");
    if (v > r.MaxRecommendedBeltSpeed || v > vpk) s.Set("423", v < 40 ? "963" : "964");
    if (idler && r.IdlerOnBeltBack) {
        const double h1 = r.DriverPulleyFlat ? r.BeltHeight : 0;
        const double h2 = r.DrivenPulleyFlat ? r.BeltHeight : 0;
        if (c <= r.DriverPulleyOutsideDiameter / 2 + r.DrivenPulleyOutsideDiameter / 2 + r.IdlerOutsideDiameter + h1 + h2)
            s.Set("427", "944");
    }
    if (outsideSum / 2 + r.InstallationAllowance >= c) s.Set("421", "944");
    if (r.PowerRating == 0) {
        if (v < vpk) s.Set("432", "952");
        else s.Set("433", "964");
    }
    if (idler && !r.IdlerOnBeltBack) {
        if ((r.IdlerOutsideDiameter + r.DriverPulleyOutsideDiameter) / 2 >= r.IdlerDriverCentreDistance)
            s.Set("437", "944");
        if ((r.IdlerOutsideDiameter + r.DrivenPulleyOutsideDiameter) / 2 >= r.IdlerDrivenCentreDistance)
            s.Set("437", "944");
    }
    if (outsideSum / 2 >= c) s.Set("431", "944");
    return s;
}

Verdict DriverPulleySlot(const DriveRecord& r) {
    Verdict s{"510", ""};
    const double d = r.DriverPulleyDiameter;
    const double rim = r.DriverRimSpeed;
    const bool flat = r.DriverPulleyFlat;
    const double wrap = Degrees(r.DriverWrapAngle);
    const char* ratioDetail = r.PresetSpeedRatio ? "985" : "955";

    if (rim < kRimSpeedIdeal && d < r.MinIdealDiameter && r.BeltSpeed < 0.9 * r.MaxRecommendedBeltSpeed)
        s.Set("511", "952");
    if (rim > kRimSpeedRecommended) s.Set("522", "953");
    if (d < r.MinRecommendedDiameter) s.Set("521", "952");
    if (flat && wrap < kFlatWrapMin) s.Set("525", "941");
    if (flat && wrap > kFlatWrapMax) s.Set("526", "942");
    if (rim > kRimSpeedMaximum) s.Set("532", "954");
    if (r.PowerRating == 0 && d < r.MinRecommendedDiameter) s.Set("531", "952");
    if (flat && r.SpeedRatio > 1.0 / 3) s.Set("535", ratioDetail);
    if (flat && r.SpeedRatio > 1) s.Set("536", ratioDetail);
    if (r.DriverPulleyRootDiameter < r.DriverMinRootDiameter) s.Set("533", "952");
    return s;
}

Verdict DrivenPulleySlot(const DriveRecord& r) {
    Verdict s{"610", ""};
    const double d = r.DrivenPulleyDiameter;
    const double rim = r.DrivenRimSpeed;
    const bool flat = r.DrivenPulleyFlat;
    const double wrap = Degrees(r.DrivenWrapAngle);
    const bool preset = r.PresetSpeedRatio;
    // Largest speed ratio a belt of this edge type bears, and its inverse.
    const double ratioLimit = r.BeltEdge == 1 ? 10 : 12;

    if (rim < kRimSpeedIdeal && d < r.MinIdealDiameter && r.BeltSpeed < 0.9 * r.MaxRecommendedBeltSpeed)
        s.Set("611", "952");
    if (rim > kRimSpeedRecommended) s.Set("622", "964");
    if (d < r.MinRecommendedDiameter) s.Set("621", "952");
    if (flat && wrap < kFlatWrapMin) s.Set("625", "941");
    if (flat && wrap > kFlatWrapMax) s.Set("626", "942");
    if (rim > kRimSpeedMaximum) s.Set("632", "964");
    if (r.PowerRating == 0 && d < r.MinRecommendedDiameter) s.Set("631", "952");
    if (r.SpeedRatio > ratioLimit) s.Set("634", preset ? "981" : "951");
    if (r.SpeedRatio < 1 / ratioLimit) s.Set("634", preset ? "982" : "952");
    if (flat && r.SpeedRatio < 3) s.Set("635", preset ? "985" : "955");
    if (flat && r.SpeedRatio < 1) s.Set("636", preset ? "985" : "955");
    if (r.DrivenPulleyRootDiameter < r.DrivenMinRootDiameter) s.Set("633", "952");
    return s;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Calls `visit` with the number of every entry of a series text that is one
// decimal number; other entries are skipped.
template <class Visit>
void ForEachEntry(std::string_view series, Visit&& visit) {
    std::size_t start = 0;
    while (start < series.size()) {
        std::size_t end = series.find('|', start);
        if (end == std::string_view::npos) end = series.size();
        const std::string_view entry = TrimBlanks(series.substr(start, end - start));
        if (!entry.empty()) {
            double value = 0;
            const auto [ptr, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
            if (ec == std::errc() && ptr == entry.data() + entry.size()) {
                visit(value);
            } else if (const auto parsed = ParseWholeNumber(entry)) {
                visit(*parsed);
            }
        }
        start = end + 1;
    }
}

// The entries of one of the program's constant series, parsed once and
// sorted. The series texts live as long as the program, so their address
// identifies them.
const std::vector<double>& ConstantSeriesEntries(std::string_view series) {
    thread_local std::unordered_map<const char*, std::pair<std::size_t, std::vector<double>>> cache;
    auto& slot = cache[series.data()];
    if (slot.second.empty() || slot.first != series.size()) {
        std::vector<double> values;
        ForEachEntry(series, [&values](double value) { values.push_back(value); });
        std::sort(values.begin(), values.end());
        slot = {series.size(), std::move(values)};
    }
    return slot.second;
}

bool InConstantSeries(std::string_view series, double wanted) {
    if (series.empty()) return false;
    const std::vector<double>& entries = ConstantSeriesEntries(series);
    return std::binary_search(entries.begin(), entries.end(), wanted);
}

// Whether a nominal size is an entry of the standard or the commercial series.
bool InEither(std::string_view standard, std::string_view commercial, double size) {
    const double wanted = RoundSignificantValue(size, 10);
    return InConstantSeries(standard, wanted) || InConstantSeries(commercial, wanted);
}

}  // namespace

std::string DriveOverallStatusCode(const std::string& profile, const std::string& length,
                                   const std::string& driverPulley, const std::string& drivenPulley) {
    // On equal levels the earlier slot stays.
    std::string overall = "210";
    for (const std::string* code : {&profile, &length, &driverPulley, &drivenPulley})
        if (LevelDigit(*code) > LevelDigit(overall)) overall = *code;
    return overall;
}

bool IsListedSize(std::string_view series, double size) {
    // An entry of at most ten significant digits reads as the same double as
    // the size rounded to ten significant digits.
    const double wanted = RoundSignificantValue(size, 10);
    bool found = false;
    ForEachEntry(series, [&](double value) { found = found || value == wanted; });
    return found;
}

void EvaluateDriveStatus(DriveRecord& r) {
    const double fastShaftSpeed = r.DriverSpeed >= r.DrivenSpeed ? r.DriverSpeed : r.DrivenSpeed;

    const Verdict profile = ProfileSlot(r, fastShaftSpeed);
    r.ProfileStatusCode = profile.code;
    r.ProfileStatusDetail = profile.detail;

    const Verdict length = LengthSlot(r);
    r.LengthStatusCode = length.code;
    r.LengthStatusDetail = length.detail;

    const Verdict driver = DriverPulleySlot(r);
    r.DriverPulleyStatusCode = driver.code;
    r.DriverPulleyStatusDetail = driver.detail;

    const Verdict driven = DrivenPulleySlot(r);
    r.DrivenPulleyStatusCode = driven.code;
    r.DrivenPulleyStatusDetail = driven.detail;

    r.DriveStatusCode = DriveOverallStatusCode(r.ProfileStatusCode, r.LengthStatusCode, r.DriverPulleyStatusCode,
                                               r.DrivenPulleyStatusCode);
    r.DriveStatusDetail.clear();

    // Listed sizes: each series is asked once, in this order.
    r.LengthIsListed = InEither(StandardBeltLengths(r), CommercialBeltLengths(r), r.NominalBeltLength);
    r.DriverDiameterIsListed =
        InEither(StandardPulleyDiameters(r), CommercialPulleyDiameters(r), r.DriverNominalDiameter);
    r.DrivenDiameterIsListed =
        InEither(StandardPulleyDiameters(r), CommercialPulleyDiameters(r), r.DrivenNominalDiameter);
    r.AllSizesListed = r.LengthIsListed && r.DriverDiameterIsListed && r.DrivenDiameterIsListed;
}

}  // namespace torqa
