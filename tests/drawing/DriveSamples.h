#pragma once
// Drive records for the drawing tests: a simple drive set by hand, and drives
// computed by the calculation chain from complete items.

#include "../engineering/ChainTestItems.h"
#include "engineering/CalculationChain.h"
#include "engineering/DriveRecord.h"
#include "engineering/MemoryItemSource.h"

namespace torqa::drawing::testing {

// Driver 100 mm (outside 110, root 80) on a 30 mm shaft, driven 200 mm (outside
// 210, root 180) on a 40 mm shaft, 500 mm apart at 180 degrees, three belts of
// 13 mm top width, 3.3 mm above and 6.7 mm below the datum line, 15 mm apart.
inline DriveRecord SimpleDrive() {
    DriveRecord r;
    r.BeltInstitution = 1;
    r.BeltNorm = 1;
    r.RotationDirection = 1;
    r.IdlerPosition = 1;
    r.DriverPulleyDiameter = 100;
    r.DriverPulleyOutsideDiameter = 110;
    r.DriverPulleyRootDiameter = 80;
    r.DrivenPulleyDiameter = 200;
    r.DrivenPulleyOutsideDiameter = 210;
    r.DrivenPulleyRootDiameter = 180;
    r.DriverShaftDiameter = 30;
    r.DrivenShaftDiameter = 40;
    r.DriverKeyWidth = 8;
    r.DriverKeyHeight = 7;
    r.DriverShaftKeywayDepth = 4;
    r.DriverHubKeywayDepth = 3.3;
    r.DrivenKeyWidth = 12;
    r.DrivenKeyHeight = 8;
    r.DrivenShaftKeywayDepth = 5;
    r.DrivenHubKeywayDepth = 3.3;
    r.CentreDistance = 500;
    r.Inclination = 180;
    r.SpanAngle = 0.1;
    r.BeltCount = 3;
    r.BeltTopWidth = 13;
    r.BeltHeightAboveDatum = 3.3;
    r.BeltHeightBelowDatum = 6.7;
    r.GrooveSpacing = 15;
    r.TakeUpArrangement = 22;
    r.TakeUpAllowance = 20;
    r.InstallationAllowance = 15;
    r.HorizontalTakeUpTravel = 20;
    r.HorizontalInstallationTravel = 15;
    r.VerticalTakeUpTravel = 0;
    r.VerticalInstallationTravel = 0;
    r.Deflection = 8;
    r.IdlerDiameter = 80;
    r.IdlerOutsideDiameter = 90;
    r.IdlerRootDiameter = 60;
    r.IdlerShaftDiameter = 20;
    r.IdlerSpanPosition = 200;
    return r;
}

// The classical item of the chain tests with other family, idler or arrangement values.
inline DriveRecord ComputedDrive(MemoryItemSource::Row row) {
    MemoryItemSource source({row});
    DriveRecord record;
    try {
        CalculateDrive(record, source, 1);
    } catch (...) {
        // Drawn as far as computed.
    }
    return record;
}

inline MemoryItemSource::Row WithValues(MemoryItemSource::Row row,
                                        std::initializer_list<std::pair<const char*, double>> values) {
    for (const auto& [column, value] : values) row[column] = value;
    return row;
}

}  // namespace torqa::drawing::testing
