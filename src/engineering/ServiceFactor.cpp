/*
 * Computes the service factor as the sum of seven terms read from the drive record's inputs. Each
 * term picks constants from short lists by a code counted from 1, through Pick, so a code outside
 * its list stops the calculation with a CalculationError that names the record field.
 * ServiceFactorBreakdown only reads the record; ComputeServiceFactor writes its sum to
 * ServiceFactor. ComputeDesignPower reads that stored factor, so it must run after
 * ComputeServiceFactor.
 */
#include "engineering/ServiceFactor.h"

#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace torqa {
namespace {

// The value at `position` (counted from 1) of `values`; a position outside the
// list has no value and ends the calculation, naming the field it came from.
double Pick(std::initializer_list<double> values, int position, std::string_view column) {
    if (position < 1 || position > static_cast<int>(values.size()))
        RaiseError(CalculationError::kNoValue, error_text::kNotAChoice, {FieldCaption(column), std::to_string(position)});
    // Position 1 is the list's first element; the range check above keeps the offset inside the
    // list.
    return *(values.begin() + (position - 1));
}

// The whole pollutant text, in quotes, goes into the message, not only the character that failed.
[[noreturn]] void BadPollutants(const std::string& pollutants) {
    RaiseError(CalculationError::kNoValue, error_text::kNotAChoice, {FieldCaption("Poluentes"), "\"" + pollutants + "\""});
}

}  // namespace

double ServiceFactorTerms::Sum() const {
    return driver + base + hours + starts + temperature + pollutants + idler;
}

ServiceFactorTerms ServiceFactorBreakdown(const DriveRecord& r) {
    ServiceFactorTerms t;
    const int driven = r.DrivenLoadClass;
    // The starts and temperature terms use the heavier of the two load classes. The caption names
    // the driver's field only when the driver is strictly heavier; on a tie the driven field is
    // named.
    const int heavier = std::max<int>(r.DriverLoadClass, r.DrivenLoadClass);
    const std::string_view heavierColumn = r.DriverLoadClass > r.DrivenLoadClass ? "Motor Carga" : "Equip Carga";

    // For example, driven class 3 gives a base of 1.2.
    t.base = Pick({1, 1.1, 1.2, 1.3}, driven, "Equip Carga");
    // The driver term scales with both classes: driven class 2 and driver class 3 give 0.2 × 2/3 ≈
    // 0.133. Driver class 1 always gives 0.
    t.driver = Pick({0.15, 0.2, 0.25, 0.3}, driven, "Equip Carga") *
               Pick({0, 1.0 / 3, 2.0 / 3, 1}, r.DriverLoadClass, "Motor Carga");

    // Five days of 8 hours gives 0.00208 × 40 − 0.05 = 0.0332. Below about 24 weekly hours this
    // term is negative and lowers the factor.
    t.hours = 0.00208 * r.DaysPerWeek * r.HoursPerDay - 0.05;

    // At 10 starts per hour or fewer the starts term keeps its default.
    if (r.StartsPerHour > 10) {
        // The weekly hours are a 16-bit integer product, as stored items hold them.
        const double weeklyHours = CheckedToInt16(static_cast<double>(r.DaysPerWeek) * r.HoursPerDay);
        t.starts = (0.5 * weeklyHours / 168 + 0.5) * (0.1384 * CheckedLog(r.StartsPerHour) - 0.3187) *
                   Pick({1, 0.85, 0.7, 0.55}, heavier, heavierColumn) *
                   Pick({0.4, 0.8, 1.2}, r.StartType, "Partida Tipo");
    }

    // The exponent is zero at exactly 30 °C (0.01505 × 30 = 0.4515), so the term rises from 0 with
    // no jump at the threshold.
    if (r.AmbientTemperature > 30) {
        t.temperature = (std::pow(10.0, (0.01505 * r.AmbientTemperature - 0.4515) / 3.8018) - 1) *
                        Pick({1, 1.1, 1.2, 1.3}, heavier, heavierColumn) *
                        Pick({1.25, 1, 0.75, 0.5}, r.Ventilation, "Ventilação") *
                        Pick({1, 0.8}, r.BeltEdge, "Borda");
        t.temperature = CheckedFinite(t.temperature);
    }

    // The first three pollutants count; they must be digits.
    if (r.Pollutants.size() < 3) BadPollutants(r.Pollutants);
    int present = 0;
    for (int i = 0; i < 3; ++i) {
        const char c = r.Pollutants[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') BadPollutants(r.Pollutants);
        if (c != '0') ++present;
    }
    t.pollutants = 0.1 * present;

    // Start type 3 raises the idler term at positions 2 and 3 (0.12 and 0.2 instead of 0.05 and
    // 0.1). Position 1 gives 0 in both lists.
    if (r.StartType == 3)
        t.idler = Pick({0, 0.12, 0.2, 0.12, 0.2}, r.IdlerPosition, "Roldana Posição");
    else
        t.idler = Pick({0, 0.05, 0.1, 0.12, 0.2}, r.IdlerPosition, "Roldana Posição");
    return t;
}

void ComputeServiceFactor(DriveRecord& record) { record.ServiceFactor = ServiceFactorBreakdown(record).Sum(); }

void ComputeDesignPower(DriveRecord& record) {
    // The product is checked to be finite before it is stored.
    record.DesignPower = CheckedFinite(record.DriverPower * record.ServiceFactor);
}

}  // namespace torqa
