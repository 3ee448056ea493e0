// Lookup of the size series for the current drive, the readers of a series
// text, and the once-per-pass reporting of keys that no table defines.

#include "engineering/SizeSeries.h"

#include "engineering/DriveRecord.h"
#include "engineering/ErrorTexts.h"
#include "engineering/SizeSeriesData.h"
#include "numeric/Numeric.h"

#include <mutex>
#include <set>
#include <utility>

namespace torqa {

namespace {

// One mutex guards both the installed reporter and the set of keys reported in this pass. The set
// is keyed by table and key, so one key missing from two tables is reported twice.
struct ReporterState {
    std::mutex mutex;
    SeriesReporter* reporter = nullptr;
    std::set<std::pair<SeriesTable, std::string>> reported;
};

// A function-local static: created on first use, thread-safe, and alive for the whole program.
ReporterState& State() {
    static ReporterState state;
    return state;
}

// A key is recorded only while a reporter is installed, so a key missed with none installed is
// still reported once a reporter is set. A second report of the same table and key in one pass
// finds emplace failing and returns.
void ReportUndefined(SeriesTable table, std::string_view key) {
    SeriesReporter* reporter = nullptr;
    {
        ReporterState& state = State();
        std::lock_guard lock(state.mutex);
        if (!state.reporter) return;
        if (!state.reported.emplace(table, std::string(key)).second) return;
        reporter = state.reporter;
    }
    // Called outside the lock: a reporter may show a modal box.
    reporter->UndefinedKey(table, key, UndefinedKeyMessage(table));
}

// A linear scan that returns the first entry with that key. A key listed with an empty series
// still counts as found.
const series_data::SeriesEntry* FindEntry(SeriesTable table, std::string_view key) {
    for (const auto& entry : series_data::Entries(table)) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

// The digits are joined with no separator. Institution 3, norm 1, edge 2 and profile 4 give
// "3124"; a two-digit profile index makes the key five characters.
std::string SeriesKey(int institution, int norm, int edge, int profile) {
    return std::to_string(institution) + std::to_string(norm) + std::to_string(edge) +
           std::to_string(profile);
}

// Only spaces are removed, not tabs. A text of spaces alone gives the empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Steps shared by both readers: surrounding spaces removed, and a text of two
// characters or fewer taken as the empty series "||".
std::string_view NormalisedSeries(std::string_view series) {
    // "||" makes both readers give 0: FirstTableValue reads "|", and LastTableValue ends on the
    // empty text.
    std::string_view text = Trim(series);
    if (text.size() <= 2) return "||";
    return text;
}

// The leading number of an entry text; 0 when it does not begin with one.
double EntryValue(std::string_view entry) {
    return LeadingNumber(Trim(entry));
}

}  // namespace

// Not owned: the caller keeps the reporter alive until it installs another one or nullptr.
void SetSeriesReporter(SeriesReporter* reporter) {
    ReporterState& state = State();
    std::lock_guard lock(state.mutex);
    state.reporter = reporter;
}

SeriesReporter* CurrentSeriesReporter() {
    ReporterState& state = State();
    std::lock_guard lock(state.mutex);
    return state.reporter;
}

// Clears the record of reported keys, so each undefined key can be reported once more.
void BeginSeriesPass() {
    ReporterState& state = State();
    std::lock_guard lock(state.mutex);
    state.reported.clear();
}

std::string UndefinedKeyMessage(SeriesTable table) {
    switch (table) {
    case SeriesTable::StandardBeltLengths: return ErrorText(error_text::kStandardBeltLengthsUndefined);
    case SeriesTable::CommercialBeltLengths: return ErrorText(error_text::kCommercialBeltLengthsUndefined);
    case SeriesTable::StandardPulleyDiameters: return ErrorText(error_text::kStandardPulleyDiametersUndefined);
    case SeriesTable::CommercialPulleyDiameters: return ErrorText(error_text::kCommercialPulleyDiametersUndefined);
    }
    // Reached only for a value outside the four enumerators, and gives an empty message.
    return {};
}

std::string BeltLengthSeriesKey(const DriveRecord& record) {
    return SeriesKey(record.BeltInstitution, record.BeltNorm, record.BeltEdge, record.ProfileIndex);
}

std::string PulleyDiameterSeriesKey(const DriveRecord& record) {
    // The edge digit is fixed at 1, so belts of either edge share one pulley series.
    return SeriesKey(record.BeltInstitution, record.BeltNorm, 1, record.ProfileIndex);
}

bool SeriesKeyDefined(SeriesTable table, std::string_view key) {
    return FindEntry(table, key) != nullptr;
}

// An entry listed with an empty series returns "" here with no notice; only an unlisted key goes
// to ReportUndefined.
std::string_view SeriesForKey(SeriesTable table, std::string_view key) {
    if (const auto* entry = FindEntry(table, key)) return entry->series;
    ReportUndefined(table, key);
    return {};
}

std::string_view StandardBeltLengths(const DriveRecord& record) {
    return SeriesForKey(SeriesTable::StandardBeltLengths, BeltLengthSeriesKey(record));
}

std::string_view CommercialBeltLengths(const DriveRecord& record) {
    return SeriesForKey(SeriesTable::CommercialBeltLengths, BeltLengthSeriesKey(record));
}

std::string_view StandardPulleyDiameters(const DriveRecord& record) {
    return SeriesForKey(SeriesTable::StandardPulleyDiameters, PulleyDiameterSeriesKey(record));
}

std::string_view CommercialPulleyDiameters(const DriveRecord& record) {
    return SeriesForKey(SeriesTable::CommercialPulleyDiameters, PulleyDiameterSeriesKey(record));
}

std::string_view PulleyDiameterLimitsForInstitution(int institution) {
    switch (institution) {
    case 1:
    case 2: return "|   63| 2500|";
    case 3: return "| 2.50|100.0|";
    default: return {};
    }
}

std::string_view PulleyDiameterSeriesForInstitution(int institution) {
    switch (institution) {
    case 1:
    case 2:
        return "|   63|   80|   90|  100|  125|  140|  150|  160|  180|  200|  224|  250|  280|  315|"
               "  355|  400|  450|  500|  560|  630|";
    case 3:
        return "| 4.00| 5.00| 6.00| 7.00| 8.00| 9.00|10.00|11.00|12.00|14.00|16.00|18.00|20.00|24.00|";
    default: return {};
    }
}

std::string_view PulleyDiameterLimits(const DriveRecord& record) {
    return PulleyDiameterLimitsForInstitution(record.BeltInstitution);
}

std::string_view PulleyDiameterSeries(const DriveRecord& record) {
    return PulleyDiameterSeriesForInstitution(record.BeltInstitution);
}

// "|   63| 2500|" loses everything up to its first bar; the trimmed remainder begins with 63, so
// 63 is the result.
double FirstTableValue(std::string_view series) {
    std::string_view text = NormalisedSeries(series);
    const auto bar = text.find('|');
    if (bar != std::string_view::npos) text = text.substr(bar + 1);
    return EntryValue(text);
}

// "|   63| 2500|" becomes "|   63| 2500" after the final bar is dropped, then " 2500" after the
// last bar that remains, giving 2500.
double LastTableValue(std::string_view series) {
    std::string_view text = NormalisedSeries(series);
    // The final separator and anything after it are dropped.
    if (const auto bar = text.rfind('|'); bar != std::string_view::npos) text = text.substr(0, bar);
    if (const auto bar = text.rfind('|'); bar != std::string_view::npos) text = text.substr(bar + 1);
    return EntryValue(text);
}

// Each of these looks the series up again, so an undefined key can produce its one report from any
// of them.
double MinStandardBeltLength(const DriveRecord& r) { return FirstTableValue(StandardBeltLengths(r)); }
double MaxStandardBeltLength(const DriveRecord& r) { return LastTableValue(StandardBeltLengths(r)); }
double MinCommercialBeltLength(const DriveRecord& r) { return FirstTableValue(CommercialBeltLengths(r)); }
double MaxCommercialBeltLength(const DriveRecord& r) { return LastTableValue(CommercialBeltLengths(r)); }
double MinStandardPulleyDiameter(const DriveRecord& r) { return FirstTableValue(StandardPulleyDiameters(r)); }
double MaxStandardPulleyDiameter(const DriveRecord& r) { return LastTableValue(StandardPulleyDiameters(r)); }
double MinCommercialPulleyDiameter(const DriveRecord& r) { return FirstTableValue(CommercialPulleyDiameters(r)); }
double MaxCommercialPulleyDiameter(const DriveRecord& r) { return LastTableValue(CommercialPulleyDiameters(r)); }
double MinPulleyDiameter(const DriveRecord& r) { return FirstTableValue(PulleyDiameterLimits(r)); }
double MaxPulleyDiameter(const DriveRecord& r) { return LastTableValue(PulleyDiameterLimits(r)); }
double MinPulleyDiameterSeries(const DriveRecord& r) { return FirstTableValue(PulleyDiameterSeries(r)); }
double MaxPulleyDiameterSeries(const DriveRecord& r) { return LastTableValue(PulleyDiameterSeries(r)); }

}  // namespace torqa
