#include "engineering/ServiceFactor.h"

#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace torqa {
namespace {

// The value at `position` (counted from 1) of `values`; a position outside the
// list has no value and ends the calculation.
double Pick(std::initializer_list<double> values, int position, const char* what) {
    if (position < 1 || position > static_cast<int>(values.size()))
        throw CalculationError(CalculationError::kNoValue,
                               std::string(what) + " " + std::to_string(position) + " is outside 1 to " +
                                   std::to_string(values.size()));
    return *(values.begin() + (position - 1));
}

}  // namespace

double ServiceFactorTerms::Sum() const {
    return driver + base + hours + starts + temperature + pollutants + idler;
}

ServiceFactorTerms ServiceFactorBreakdown(const DriveRecord& r) {
    ServiceFactorTerms t;
    const int driven = r.DrivenLoadClass;
    const int heavier = std::max<int>(r.DriverLoadClass, r.DrivenLoadClass);

    t.base = Pick({1, 1.1, 1.2, 1.3}, driven, "Driven load class");
    t.driver = Pick({0.15, 0.2, 0.25, 0.3}, driven, "Driven load class") *
               Pick({0, 1.0 / 3, 2.0 / 3, 1}, r.DriverLoadClass, "Driver load class");

    t.hours = 0.00208 * r.DaysPerWeek * r.HoursPerDay - 0.05;

    if (r.StartsPerHour > 10) {
        // The weekly hours are a 16-bit integer product, as stored items hold them.
        const double weeklyHours = CheckedToInt16(static_cast<double>(r.DaysPerWeek) * r.HoursPerDay);
        t.starts = (0.5 * weeklyHours / 168 + 0.5) * (0.1384 * CheckedLog(r.StartsPerHour) - 0.3187) *
                   Pick({1, 0.85, 0.7, 0.55}, heavier, "Load class") *
                   Pick({0.4, 0.8, 1.2}, r.StartType, "Start type");
    }

    if (r.AmbientTemperature > 30) {
        t.temperature = (std::pow(10.0, (0.01505 * r.AmbientTemperature - 0.4515) / 3.8018) - 1) *
                        Pick({1, 1.1, 1.2, 1.3}, heavier, "Load class") *
                        Pick({1.25, 1, 0.75, 0.5}, r.Ventilation, "Ventilation") *
                        Pick({1, 0.8}, r.BeltEdge, "Belt edge");
        t.temperature = CheckedFinite(t.temperature);
    }

    if (r.Pollutants.size() < 3)
        throw CalculationError(CalculationError::kNoValue,
                               "Pollutants \"" + r.Pollutants + "\" has fewer than three digits");
    int present = 0;
    for (int i = 0; i < 3; ++i) {
        const char c = r.Pollutants[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9')
            throw CalculationError(CalculationError::kNoValue,
                                   "Pollutants \"" + r.Pollutants + "\" holds a character that is not a digit");
        if (c != '0') ++present;
    }
    t.pollutants = 0.1 * present;

    if (r.StartType == 3)
        t.idler = Pick({0, 0.12, 0.2, 0.12, 0.2}, r.IdlerPosition, "Idler position");
    else
        t.idler = Pick({0, 0.05, 0.1, 0.12, 0.2}, r.IdlerPosition, "Idler position");
    return t;
}

void ComputeServiceFactor(DriveRecord& record) { record.ServiceFactor = ServiceFactorBreakdown(record).Sum(); }

void ComputeDesignPower(DriveRecord& record) {
    record.DesignPower = CheckedFinite(record.DriverPower * record.ServiceFactor);
}

}  // namespace torqa
