#pragma once
// Standard and commercial size series of belts and pulleys.
//
// A series is a constant text: a leading "|", then every entry right-aligned in
// a field of five characters and followed by "|", e.g. "|   20| 22.4|". The
// empty text is the empty series. Entries are in the family's unit: mm for ISO
// and DIN, inch for RMA diameters and RMA IP-20 lengths, tenths of an inch for
// RMA IP-22 and IP-23 lengths.
//
// The per-profile series are selected by a four-digit key written from the
// drive record: belt institution, belt norm, edge digit (the belt's edge for
// the belt-length series, always 1 for the pulley-diameter series) and profile
// index. A key that no table defines is reported once per calculation pass
// through the process-wide SeriesReporter and gives the empty series.

#include <string>
#include <string_view>

namespace torqa {

struct DriveRecord;

// Which of the four per-profile series tables a lookup uses.
enum class SeriesTable {
    StandardBeltLengths,
    CommercialBeltLengths,
    StandardPulleyDiameters,
    CommercialPulleyDiameters,
};

// Receives the notice that a series table holds no entry for a key. The
// application installs one that shows the message in an error box.
class SeriesReporter {
public:
    virtual ~SeriesReporter() = default;
    // `key` is the four-digit key text, `message` the table's text (UndefinedKeyMessage).
    virtual void UndefinedKey(SeriesTable table, std::string_view key, std::string_view message) = 0;
};

// Installs the process-wide reporter (nullptr: undefined keys are not reported).
// The reporter is not owned.
void SetSeriesReporter(SeriesReporter* reporter);
SeriesReporter* CurrentSeriesReporter();

// Starts a new calculation pass: from now on each undefined key of each table
// is reported again, once.
void BeginSeriesPass();

// The message of a table for an undefined key, in the language in use (through
// the text source).
std::string UndefinedKeyMessage(SeriesTable table);

// The key of a per-profile series, as text: institution, norm, edge digit and
// profile index, each as its plain decimal number.
std::string BeltLengthSeriesKey(const DriveRecord& record);
std::string PulleyDiameterSeriesKey(const DriveRecord& record);

// Lookups by key text. A key listed as empty gives "" without a notice; a key
// not listed gives "" and is reported (at most once per pass and table).
std::string_view SeriesForKey(SeriesTable table, std::string_view key);

// True when the table lists the key (with a series or as empty).
bool SeriesKeyDefined(SeriesTable table, std::string_view key);

// The per-profile series of the current drive.
std::string_view StandardBeltLengths(const DriveRecord& record);
std::string_view CommercialBeltLengths(const DriveRecord& record);
std::string_view StandardPulleyDiameters(const DriveRecord& record);
std::string_view CommercialPulleyDiameters(const DriveRecord& record);

// The per-institution series: "|   63| 2500|" and the general diameter series
// for ISO and DIN (institutions 1 and 2), the inch forms for RMA (3), empty
// for any other institution.
std::string_view PulleyDiameterLimits(const DriveRecord& record);
std::string_view PulleyDiameterSeries(const DriveRecord& record);
std::string_view PulleyDiameterLimitsForInstitution(int institution);
std::string_view PulleyDiameterSeriesForInstitution(int institution);

// First and last entries of a series text; 0 when it has none.
double FirstTableValue(std::string_view series);
double LastTableValue(std::string_view series);

// One end of one series of the current drive; 0 when the series is empty.
double MinStandardBeltLength(const DriveRecord& record);
double MaxStandardBeltLength(const DriveRecord& record);
double MinCommercialBeltLength(const DriveRecord& record);
double MaxCommercialBeltLength(const DriveRecord& record);
double MinStandardPulleyDiameter(const DriveRecord& record);
double MaxStandardPulleyDiameter(const DriveRecord& record);
double MinCommercialPulleyDiameter(const DriveRecord& record);
double MaxCommercialPulleyDiameter(const DriveRecord& record);
double MinPulleyDiameter(const DriveRecord& record);
double MaxPulleyDiameter(const DriveRecord& record);
double MinPulleyDiameterSeries(const DriveRecord& record);
double MaxPulleyDiameterSeries(const DriveRecord& record);

}  // namespace torqa
