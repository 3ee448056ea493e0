#pragma once
// The service factor: the multiplier of the driver's rated power that covers
// the operating conditions (loads, running hours, starts, heat, dirt, idler).

#include "engineering/DriveRecord.h"

namespace torqa {

// The seven terms of the service factor, each as the record's inputs give it.
struct ServiceFactorTerms {
    double base = 0;         // B: driven machine's load class
    double driver = 0;       // M: driver's load class
    double hours = 0;        // H: weekly running hours
    double starts = 0;       // S: starts per hour and their kind
    double temperature = 0;  // T: ambient temperature, ventilation, belt edge
    double pollutants = 0;   // P: humidity, dust, abrasive particles
    double idler = 0;        // I: idler position

    // M + B + H + S + T + P + I, added in this order.
    double Sum() const;
};

// Computes every term from DriverLoadClass, DrivenLoadClass, DaysPerWeek,
// HoursPerDay, StartsPerHour, StartType, AmbientTemperature, Ventilation,
// BeltEdge, Pollutants and IdlerPosition. A code outside its list (where the
// term needs it) raises CalculationError.
ServiceFactorTerms ServiceFactorBreakdown(const DriveRecord& record);

// Sets ServiceFactor, and nothing else.
void ComputeServiceFactor(DriveRecord& record);

// Sets DesignPower = DriverPower × ServiceFactor.
void ComputeDesignPower(DriveRecord& record);

}  // namespace torqa
