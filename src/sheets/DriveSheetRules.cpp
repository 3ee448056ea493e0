/*
 * Rules of the drive data sheet that need no window: the belt norm tables and how a change of
 * institution maps one norm to another, the profile picture key and list, and the caption. They
 * also cover the new-item digit text, the load classes, and the conversions and checks of stored
 * and typed numbers. The functions share no mutable state; the norm tables and institution texts
 * are function-local statics built on the first call. NewItemPosition and BuildNewItemText read
 * and write the same fixed digit groups. ShownTemperature, StoredTemperature and TemperatureLimits
 * all treat unit 2 as Fahrenheit.
 */
#include "sheets/DriveSheetRules.h"

#include "core/Units.h"
#include "engineering/EquipmentCatalogue.h"
#include "numeric/Numeric.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace torqa::sheets {

// -- belts -------------------------------------------------------------------------

const std::vector<NormEntry>& NormsOf(int institution) {
    // The third value of each entry is the position NormAfterInstitutionChange chooses in the
    // other institution's list when this norm was selected.
    static const std::vector<NormEntry> iso = {{"ISO 4184", 41121, 0}, {"ISO 4184", 41123, 1}, {"ISO 8419", 41124, 1}};
    static const std::vector<NormEntry> din = {{"DIN 2215", 41121, 0}, {"DIN 7753", 41122, 1}};
    static const std::vector<NormEntry> rma = {{"RMA IP-20", 41121, 0}, {"RMA IP-22", 41122, 2}, {"RMA IP-23", 41125, 0}};
    static const std::vector<NormEntry> none;
    switch (institution) {
        case kIso: return iso;
        case kDin: return din;
        case kRma: return rma;
        default: return none;
    }
}

const QStringList& InstitutionTexts() {
    static const QStringList texts = {QStringLiteral("ISO - International Organization for Standardization"),
                                      QStringLiteral("DIN - Deutsches Institut für Normung"),
                                      QStringLiteral("RMA - Rubber Manufacturers Association")};
    return texts;
}

// Clamped to the new list. ISO 8419 (counterpart 1) switched to DIN gives position 1, DIN 7753.
// RMA IP-22 (counterpart 2) switched to DIN gives the last position, 1. An institution without
// norms gives last = -1 and so 0.
int NormAfterInstitutionChange(int counterpart, int newInstitution) {
    const int last = static_cast<int>(NormsOf(newInstitution).size()) - 1;
    return std::max(0, std::min(counterpart, last));
}

bool PulleyArrangementFree(int institution, int norm) { return norm == 0 || (institution == kRma && norm == 2); }

// DIN has no prefix of its own and uses the ISO pictures: DIN norm 1 with edge 1 gives "ISO2B".
// Any edge other than 1, including -1, gives "A".
QString ProfileKey(int institution, int norm, int edge) {
    const QString prefix = institution == kRma ? QStringLiteral("RMA") : QStringLiteral("ISO");
    return prefix + QString::number(norm + 1) + (edge == 1 ? QLatin1Char('B') : QLatin1Char('A'));
}

bool IsEdgeErrorKey(const QString& profileKey) { return profileKey == QLatin1String("RMA3B"); }

// Four pixels are taken off the box width before the nearer picture width wins. A 300-pixel box:
// 296 is 28 from 324 and 12 from 284, so list 2. A 308-pixel box ties at 20 and 20, giving list 2.
// A 328-pixel box gives 0 and 40, so list 1.
int ProfilePictureList(int widthPixels) {
    const int d1 = std::abs(widthPixels - 4 - kProfilePictureWidth1);
    const int d2 = std::abs(widthPixels - 4 - kProfilePictureWidth2);
    return d2 > d1 ? 1 : 2;
}

// -- caption ------------------------------------------------------------------------

QString DriveSheetCaption(const QString& title, bool adding, int current, int count, const QString& adding4110,
                          const QString& item4111, const QString& of4112) {
    if (adding) return title + QStringLiteral(" - ") + adding4110;
    return title + QStringLiteral(" - ") + item4111 + QLatin1Char(' ') + QString::number(current) + QLatin1Char(' ') +
           of4112 + QLatin1Char(' ') + QString::number(count);
}

// -- new-item defaults --------------------------------------------------------------

namespace {

struct GroupPlace {
    int start;  // 0-based
    int length;
};

// Start and length of each group in the text; the lengths 1+1+1+1+2+1+2+3 add up to 12 digits.
GroupPlace PlaceOf(NewItemGroup g) {
    switch (g) {
        case NewItemGroup::Institution: return {0, 1};
        case NewItemGroup::Norm: return {1, 1};
        case NewItemGroup::Edge: return {2, 1};
        case NewItemGroup::MotorSource: return {3, 1};
        case NewItemGroup::MotorType: return {4, 2};
        case NewItemGroup::EquipSource: return {6, 1};
        case NewItemGroup::Application: return {7, 2};
        case NewItemGroup::EquipType: return {9, 3};
    }
    return {0, 0};
}

// Negative values become 0. A number with more digits than the group keeps only its last ones, so
// 1234 in three digits is "234".
QString Digits(int value, int length) {
    if (value < 0) value = 0;
    return QStringLiteral("%1").arg(value, length, 10, QLatin1Char('0')).right(length);
}

}  // namespace

// A group of zeros gives -1, no choice, which the caller's SetPosition refuses.
std::optional<int> NewItemPosition(const QString& text, NewItemGroup group) {
    const GroupPlace p = PlaceOf(group);
    if (text.size() < p.start + p.length) return std::nullopt;
    const QString digits = text.mid(p.start, p.length);
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return digits.toInt() - 1;
}

// Positions are written plus one, catalogue numbers as they are. Institution 2, norm 1, edge 0,
// motor source 1, motor type 3, equipment source 0, application 7 and type 12 give "321204107012".
QString BuildNewItemText(const NewItemChoices& c) {
    return Digits(c.institution + 1, 1) + Digits(c.norm + 1, 1) + Digits(c.edge + 1, 1) + Digits(c.motorSource + 1, 1) +
           Digits(c.motorType + 1, 2) + Digits(c.equipSource + 1, 1) + Digits(c.application, 2) + Digits(c.equipType, 3);
}

// -- driver and driven machine -----------------------------------------------------

int EquipmentLoadPosition(int application, int type) { return torqa::EquipmentLoadClass(application, type) - 1; }

int PrimeMoverLoadClass(int primeMover) {
    static constexpr int classes[] = {0, 0, 0, 1, 2};
    return primeMover >= 0 && primeMover < 5 ? classes[primeMover] : -1;
}

// -- numbers ------------------------------------------------------------------------

QString PlainNumber(double value) { return core::FormatLocaleNumber(value); }

QString ShownNumber(double si, double factor) {
    const double shown = si * factor;
    if (!std::isfinite(shown)) return QString();
    return PlainNumber(RoundSignificantValue(shown, 11));
}

std::optional<int> ShownTemperature(double celsius, int unit) {
    // The Fahrenheit formula: 25 Celsius gives 77, -35 gives -31.
    const double shown = RoundHalfEven(unit == 2 ? 1.8 * celsius + 32 : celsius);
    // Checked before the conversion: a double outside the range of int does not convert.
    if (!std::isfinite(shown) || shown < std::numeric_limits<int>::min() || shown > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(shown);
}

// The inverse of the conversion above before rounding: 77 gives 25.
double StoredTemperature(int value, int unit) { return unit == 2 ? (value - 32) / 1.8 : value; }

// The same range in both units: -35 and 60 Celsius are -31 and 140 Fahrenheit.
std::pair<int, int> TemperatureLimits(int unit) { return unit == 2 ? std::pair{-31, 140} : std::pair{-35, 60}; }

std::optional<double> ReadLocaleNumber(const QString& text) {
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The maximum is tested before rounding, so 7.4 with a maximum of 7 is corrected to 7. A number
// below the minimum, such as 0.6 with a minimum of 1, gives the minimum. value stays empty on
// every correction.
SpinnerCheck CheckSpinnerText(const QString& text, int value, int minimum, int maximum) {
    SpinnerCheck r;
    const QString trimmed = text.trimmed();
    const std::optional<double> n = ReadLocaleNumber(trimmed);
    if (!n) {
        r.text = QString::number(value);
        r.corrected = true;
    } else if (*n > maximum) {
        r.text = QString::number(maximum);
        r.corrected = true;
    } else if (*n >= minimum) {
        const int whole = static_cast<int>(RoundHalfEven(*n));
        r.text = QString::number(whole);
        r.value = whole;
    } else {
        r.text = QString::number(minimum);
        r.corrected = true;
    }
    return r;
}

RangeLimits DisplayedLimits(int field, double factor) {
    static constexpr double lower[] = {0.001, 15, 6, 15, 6};
    static constexpr double upper[] = {1000, 15000, 500, 15000, 500};
    // A field outside 1..5 is clamped to the nearest one; with factor 1, field 2 gives 15 to
    // 15000.
    const int i = std::clamp(field, 1, 5) - 1;
    return {RoundSignificantValue(factor * lower[i], 5), RoundSignificantValue(factor * upper[i], 5)};
}

// Zero is rewritten as "0" but is neither accepted nor a non-number, so the caller shows the
// limits. An out-of-range value is replaced by the nearer limit: 0.0001 below a lower limit of
// 0.001 becomes "0.001".
RangeCheck CheckDriveValue(const QString& text, const RangeLimits& limits) {
    RangeCheck r;
    const std::optional<double> n = ReadLocaleNumber(text);
    if (!n) {
        r.text = QStringLiteral("0");
        r.notANumber = true;
        return r;
    }
    r.text = PlainNumber(*n);
    if (*n == 0) {
        r.text = QStringLiteral("0");
    } else if (*n < limits.lower) {
        r.text = PlainNumber(limits.lower);
    } else if (*n > limits.upper) {
        r.text = PlainNumber(limits.upper);
    } else {
        r.accepted = true;
    }
    return r;
}

}  // namespace torqa::sheets
