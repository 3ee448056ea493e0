#pragma once
// The drive record: the drive item being computed and shown — its inputs, the
// display texts built from them, every intermediate value of the calculation,
// the results, the status codes and the values of the selector's sliders.
//
// Units: power kW, speed rpm, lengths and diameters mm, belt speed m/s, force N,
// torque N·m, temperature °C; Inclination in degrees, every other angle in
// radians. The three nominal sizes are in the belt family's unit (mm for ISO
// and DIN, inch or tenths of an inch for RMA).
//
// A new record is empty: every number 0, every text empty, every flag false.
// The stages write the fields of their own groups; nothing clears the record
// between items, so a field a branch does not write keeps its previous value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torqa {

// Every field of the record as X(type, name), group by group in record order.
// The struct below and the field visitor are generated from this one list.
#define TORQA_DRIVE_RECORD_FIELDS(X)                                                        \
    /* Item inputs, copied from the drive item row. */                                     \
    X(std::string, ItemTag)                                                                  \
    X(std::int16_t, BeltInstitution)       /* 1 ISO, 2 DIN, 3 RMA */                         \
    X(std::int16_t, BeltNorm)              /* series within the body */                      \
    X(std::int16_t, BeltEdge)              /* 1 wrapped, 2 raw edge */                       \
    X(std::int16_t, PulleyArrangement)     /* 1 V-V, 2 V-flat, 3 flat-V */                   \
    X(std::int16_t, GrooveVariant)         /* 1 standard, 2 deep groove */                   \
    X(std::int16_t, RotationDirection)     /* 1 clockwise, 2 anticlockwise */                \
    X(std::int16_t, TakeUpPosition)        /* 1 none, 2 driver, 3 driven */                  \
    X(std::int16_t, TakeUpDirection)       /* 1 auto, 2 horiz., 3 vert., 4 centre line */    \
    X(std::int16_t, IdlerPosition)         /* 1 none, 2..5 span and side */                  \
    X(bool, DriverFromCatalogue)                                                             \
    X(std::string, DriverTypeText)         /* replaced by the catalogue text */              \
    X(std::int16_t, DriverTypeIndex)                                                         \
    X(std::string, DriverModel)                                                              \
    X(std::int16_t, DriverLoadClass)       /* 1 uniform .. 4 very heavy shocks */            \
    X(double, DriverPower)                                                                   \
    X(double, DriverSpeed)                                                                   \
    X(double, DriverShaftDiameter)                                                           \
    X(std::int16_t, DriverKeyStandard)     /* 0 none, 1 ISO R773, 2 DIN 6885-1, 3 ANSI */    \
    X(bool, DrivenFromCatalogue)                                                             \
    X(std::string, DrivenApplicationText)  /* replaced by the catalogue text */              \
    X(std::int16_t, DrivenApplicationIndex)                                                  \
    X(std::string, DrivenTypeText)         /* replaced by the catalogue text */              \
    X(std::int16_t, DrivenTypeIndex)                                                         \
    X(std::int16_t, DrivenLoadClass)                                                         \
    X(bool, PresetSpeedRatio)                                                                \
    X(double, DrivenSpeed)                                                                   \
    X(double, DrivenShaftDiameter)                                                           \
    X(std::int16_t, DrivenKeyStandard)                                                       \
    X(std::int16_t, DaysPerWeek)                                                             \
    X(std::int16_t, HoursPerDay)                                                             \
    X(std::int16_t, StartsPerHour)                                                           \
    X(std::int16_t, StartType)             /* 1 soft, 2 full load, 3 reversing */            \
    X(double, AmbientTemperature)                                                            \
    X(std::int16_t, Ventilation)           /* 1 none .. 4 strong air flow */                 \
    X(std::string, Pollutants)             /* eight digits 0/1/2 */                          \
    /* Selection values (0 asks the stages to compute them) and slider modes. */           \
    X(std::int16_t, ProfileIndex)                                                            \
    X(double, BeltLength)                                                                    \
    X(double, DriverPulleyDiameter)                                                          \
    X(double, DrivenPulleyDiameter)                                                          \
    X(double, Inclination)                 /* degrees */                                     \
    X(std::int16_t, ProfileScaleMode)                                                        \
    X(std::int16_t, LengthScaleMode)                                                         \
    X(std::int16_t, DriverDiameterScaleMode)                                                 \
    X(std::int16_t, DrivenDiameterScaleMode)                                                 \
    X(std::int16_t, InclinationScaleMode)                                                    \
    /* Nominal sizes, in the family's unit. */                                             \
    X(double, NominalBeltLength)                                                             \
    X(double, DriverNominalDiameter)                                                         \
    X(double, DrivenNominalDiameter)                                                         \
    /* Display texts (DriverTypeText, DrivenApplicationText and DrivenTypeText above). */   \
    X(std::string, BeltStandardText)                                                         \
    X(std::string, BeltEdgeText)                                                             \
    X(std::string, GrooveVariantText)                                                        \
    X(std::string, PulleyStandardText)                                                       \
    X(std::string, RotationDirectionText)                                                    \
    X(std::string, TakeUpPositionText)                                                       \
    X(std::string, TakeUpDirectionText)                                                      \
    X(std::string, IdlerPositionText)                                                        \
    X(std::string, DriverLoadClassText)                                                      \
    X(std::string, DriverKeyStandardText)                                                    \
    X(std::string, DrivenLoadClassText)                                                      \
    X(std::string, DrivenKeyStandardText)                                                    \
    X(std::string, StartTypeText)                                                            \
    X(std::string, VentilationText)                                                          \
    X(std::string, PollutantsText)                                                           \
    /* Family flags. */                                                                    \
    X(bool, DatumSystemFamily)                                                               \
    X(bool, NarrowSectionFamily)                                                             \
    X(bool, DriverPulleyFlat)                                                                \
    X(bool, DrivenPulleyFlat)                                                                \
    X(bool, IdlerOnBeltBack)                                                                 \
    /* Torques. */                                                                         \
    X(double, DriverTorque)                                                                  \
    X(double, DrivenTorque)                                                                  \
    /* Shaft keys, driver shaft then driven shaft (mm). */                                 \
    X(double, DriverKeyWidth)                                                                \
    X(double, DriverKeyHeight)                                                               \
    X(double, DriverShaftKeywayDepth)                                                        \
    X(double, DriverHubKeywayDepth)                                                          \
    X(double, DriverShaftKeywayTolerance)                                                    \
    X(double, DriverHubKeywayTolerance)                                                      \
    X(double, DriverKeyChamferMin)                                                           \
    X(double, DriverKeyChamferMax)                                                           \
    X(double, DriverKeywayRadiusMin)                                                         \
    X(double, DriverKeywayRadiusMax)                                                         \
    X(double, DrivenKeyWidth)                                                                \
    X(double, DrivenKeyHeight)                                                               \
    X(double, DrivenShaftKeywayDepth)                                                        \
    X(double, DrivenHubKeywayDepth)                                                          \
    X(double, DrivenShaftKeywayTolerance)                                                    \
    X(double, DrivenHubKeywayTolerance)                                                      \
    X(double, DrivenKeyChamferMin)                                                           \
    X(double, DrivenKeyChamferMax)                                                           \
    X(double, DrivenKeywayRadiusMin)                                                         \
    X(double, DrivenKeywayRadiusMax)                                                         \
    /* Power. */                                                                           \
    X(double, ServiceFactor)                                                                 \
    X(double, DesignPower)                                                                   \
    X(double, ActualServiceFactor)                                                           \
    X(double, PowerRating)                                                                   \
    /* Profile pre-selection. */                                                           \
    X(std::string, ProfileRange)           /* two digits, lowest and highest index */        \
    X(std::int16_t, RecommendedProfileIndex)                                                 \
    X(std::int16_t, AlternativeProfileIndex)                                                 \
    /* Belt section and groove data. */                                                    \
    X(std::string, ProfileName)                                                              \
    X(double, BeltMassPerMetre)            /* kg/m */                                        \
    X(double, BeltTopWidth)                                                                  \
    X(double, BeltHeight)                                                                    \
    X(double, BeltHeightAboveDatum)                                                          \
    X(double, BeltHeightBelowDatum)                                                          \
    X(double, GrooveDatumWidth)                                                              \
    X(double, GrooveSpacing)                                                                 \
    X(double, GrooveSpacingTolerance)                                                        \
    X(double, GrooveEdgeDistance)                                                            \
    X(double, EdgeDistanceTolerancePlus)                                                     \
    X(double, EdgeDistanceToleranceMinus)                                                    \
    X(double, GrooveDepth)                                                                   \
    X(double, GrooveHeightAboveDatum)                                                        \
    X(double, PitchLineOffset)                                                               \
    X(double, GrooveDepthBelowDatum)                                                         \
    X(double, GaugeBallDiameter)                                                             \
    X(double, MinIdlerDiameter)                                                              \
    X(std::string, PulleyPictureFamilyCode) /* two characters, e.g. "11" */                  \
    /* Pulleys. */                                                                         \
    X(double, DriverGrooveAngle)                                                             \
    X(double, DrivenGrooveAngle)                                                             \
    X(double, GrooveAngleTolerance)                                                          \
    X(double, DriverBallExtension)                                                           \
    X(double, DrivenBallExtension)                                                           \
    X(double, DriverGrooveTopWidth)                                                          \
    X(double, DrivenGrooveTopWidth)                                                          \
    X(double, DriverPulleyPitchDiameter)                                                     \
    X(double, DriverPulleyOutsideDiameter)                                                   \
    X(double, DriverPulleyRootDiameter)                                                      \
    X(double, DrivenPulleyPitchDiameter)                                                     \
    X(double, DrivenPulleyOutsideDiameter)                                                   \
    X(double, DrivenPulleyRootDiameter)                                                      \
    X(double, SpeedRatio)                                                                    \
    X(double, IdlerDiameter)                                                                 \
    X(double, IdlerOutsideDiameter)                                                          \
    X(double, IdlerRootDiameter)                                                             \
    X(double, IdlerShaftDiameter)                                                            \
    X(double, IdlerAllowance)                                                                \
    /* Belt geometry. */                                                                   \
    X(double, SpanAngle)                                                                     \
    X(double, DriverWrapAngle)                                                               \
    X(double, DrivenWrapAngle)                                                               \
    X(double, IdlerSpanPositionMin)                                                          \
    X(double, IdlerSpanPositionMax)                                                          \
    X(double, IdlerSpanPosition)                                                             \
    X(double, IdlerDriverCentreDistance)                                                     \
    X(double, IdlerDrivenCentreDistance)                                                     \
    X(double, BeltPitchLength)                                                               \
    X(double, BeltOutsideLength)                                                             \
    X(double, BeltInsideLength)                                                              \
    X(double, CentreDistance)                                                                \
    X(double, TakeUpAllowance)                                                               \
    X(double, InstallationAllowance)                                                         \
    X(std::string, BeltDesignation)                                                          \
    X(double, SpanLength)                                                                    \
    X(double, FlexFrequency)               /* 1/s */                                         \
    /* Rating and number of belts. */                                                      \
    X(double, LengthFactor)                                                                  \
    X(double, ArcFactor)                                                                     \
    X(std::int16_t, BeltCount)                                                               \
    X(std::string, PulleyDrawingFile)                                                        \
    X(double, TransmittedPower)                                                              \
    X(double, PowerPerBelt)                                                                  \
    X(double, EffectivePullPerBelt)                                                          \
    X(double, PulleyFaceWidth)                                                               \
    X(double, FaceWidthUpperTolerance)                                                       \
    X(double, FaceWidthLowerTolerance)                                                       \
    X(double, PulleyHubLength)                                                               \
    /* Tensions and loads. */                                                              \
    X(double, CentrifugalTension)                                                            \
    X(double, TotalCentrifugalTension)                                                       \
    X(double, TotalStaticTension)                                                            \
    X(double, StaticTension)                                                                 \
    X(double, MinDeflectionForce)                                                            \
    X(double, MaxDeflectionForce)                                                            \
    X(double, Deflection)                                                                    \
    X(double, StaticShaftLoad)                                                               \
    X(double, DynamicShaftLoad)                                                              \
    X(double, TightSideTension)                                                              \
    X(double, SlackSideTension)                                                              \
    X(double, DynamicShaftLoadAngle)                                                         \
    /* Pull and speeds. */                                                                 \
    X(double, EffectivePull)                                                                 \
    X(double, DriverRimSpeed)                                                                \
    X(double, DrivenRimSpeed)                                                                \
    X(double, BeltSpeed)                                                                     \
    /* Status: six code slots with their detail codes, and the listed flags. */            \
    X(std::string, ProjectStatusCode)                                                        \
    X(std::string, DriveStatusCode)                                                          \
    X(std::string, ProfileStatusCode)                                                        \
    X(std::string, LengthStatusCode)                                                         \
    X(std::string, DriverPulleyStatusCode)                                                   \
    X(std::string, DrivenPulleyStatusCode)                                                   \
    X(std::string, ProjectStatusDetail)                                                      \
    X(std::string, DriveStatusDetail)                                                        \
    X(std::string, ProfileStatusDetail)                                                      \
    X(std::string, LengthStatusDetail)                                                       \
    X(std::string, DriverPulleyStatusDetail)                                                 \
    X(std::string, DrivenPulleyStatusDetail)                                                 \
    X(bool, AllSizesListed)                                                                  \
    X(bool, LengthIsListed)                                                                  \
    X(bool, DriverDiameterIsListed)                                                          \
    X(bool, DrivenDiameterIsListed)                                                          \
    /* Limits. */                                                                          \
    X(double, MinRecommendedDiameter)                                                        \
    X(double, MinIdealDiameter)                                                              \
    X(double, MaxRecommendedSpeed)                                                           \
    X(double, MaxPracticableSpeed)                                                           \
    X(double, MaxAdmissibleSpeed)                                                            \
    X(double, PeakPowerBeltSpeed)                                                            \
    X(double, MaxRecommendedBeltSpeed)                                                       \
    X(double, MinCentreDistance)                                                             \
    X(double, MaxCentreDistance)                                                             \
    X(double, DriverMinRootDiameter)                                                         \
    X(double, DrivenMinRootDiameter)                                                         \
    /* Take-up travel. */                                                                  \
    X(std::int16_t, TakeUpArrangement)                                                       \
    X(double, HorizontalTakeUpTravel)                                                        \
    X(double, VerticalTakeUpTravel)                                                          \
    X(double, HorizontalInstallationTravel)                                                  \
    X(double, VerticalInstallationTravel)                                                    \
    X(double, AdjustmentTravel)                                                              \
    /* Whether the last calculation of this record ran to its end. */                      \
    X(bool, CalculationComplete)

struct DriveRecord {
#define TORQA_DRIVE_RECORD_DECLARE_FIELD(type, name) type name{};
    TORQA_DRIVE_RECORD_FIELDS(TORQA_DRIVE_RECORD_DECLARE_FIELD)
#undef TORQA_DRIVE_RECORD_DECLARE_FIELD
};

// Calls visitor(name, field) for every field of the record, in record order.
template <class Record, class Visitor>
void ForEachDriveRecordField(Record& record, Visitor&& visitor) {
#define TORQA_DRIVE_RECORD_VISIT_FIELD(type, name) visitor(std::string_view(#name), record.name);
    TORQA_DRIVE_RECORD_FIELDS(TORQA_DRIVE_RECORD_VISIT_FIELD)
#undef TORQA_DRIVE_RECORD_VISIT_FIELD
}

// ---------------------------------------------------------------------------
// Item inputs: which drive item column fills which field, and the value taken
// when the column holds no value.

using DriveFieldPointer = std::variant<std::string DriveRecord::*, std::int16_t DriveRecord::*,
                                       double DriveRecord::*, bool DriveRecord::*>;

struct DriveItemInput {
    std::string_view field;   // name of the record field
    std::string_view column;  // name of the drive item column (UTF-8)
    DriveFieldPointer member;
    bool hasDefault;          // false: the column must hold a value
    double defaultValue;      // for numbers; texts default to "" and flags to false
};

// The 46 item inputs and selection values in the order they are copied.
const std::vector<DriveItemInput>& DriveItemInputs();

// The value an empty Inclination column loads.
inline constexpr double kDefaultInclination = 180.0;

// ---------------------------------------------------------------------------
// Family codes.

// The digits of BeltInstitution followed by those of BeltNorm: "11" ISO 4184
// classical, "12" ISO 4184 narrow, "13" ISO 8419, "21" DIN 2215, "22" DIN 7753,
// "31" RMA IP-20, "32" RMA IP-22, "33" RMA IP-23.
std::string FamilyCode(const DriveRecord& record);

// The family code followed by the digit of BeltEdge, e.g. "112", "331".
std::string FamilyEdgeCode(const DriveRecord& record);

// True for the eight family codes listed above.
bool IsKnownFamilyCode(const std::string& familyCode);

// Sets DatumSystemFamily and NarrowSectionFamily from the family code; an
// unknown family code leaves both as they were.
void SetFamilySystemFlags(DriveRecord& record);

// Sets DriverPulleyFlat and DrivenPulleyFlat from PulleyArrangement.
void SetPulleyFlatFlags(DriveRecord& record);

// Sets IdlerOnBeltBack from IdlerPosition (3 or 5: the idler runs on the belt back).
void SetIdlerFlag(DriveRecord& record);

// Builds the display texts and family flags of a freshly loaded item, in the
// order the loading step uses, with texts from the current TextSource.
void BuildDisplayTexts(DriveRecord& record);

// Name of a key standard: "ISO R773", "DIN 6885-1", "ANSI B17.1" for 1, 2, 3;
// empty for any other value.
std::string KeyStandardName(int standard);

}  // namespace torqa
