/*
 * Converts values kept in base units (mm, kW, N, N.m, rpm, m/s, °C, kg, kg/m) into the unit the
 * user chose for each quantity, and formats them as text with that unit's label. A quantity number
 * selects a unit table. The digit at the quantity's position in the UnidadesMedida setting picks a
 * row of that table, and the digit in AlgarismosSig sets how many significant digits are shown.
 * Out-of-range or non-digit settings fall back to the first unit and to 5 digits. An unknown
 * quantity shows an error message and yields an empty label, a factor of 0 or empty text.
 */
#include "core/Units.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "numeric/Numeric.h"
#include "platform/MessageService.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

namespace torqa::core {

namespace {

struct Unit {
    const char16_t* label;  // nullptr: a flex-frequency word from the language file
    // The multiplier from the base unit to this unit: the displayed value is value × factor. Row 1
    // of each table is the base unit with factor 1.
    double factor;
};

// Units per quantity, in the order of their digit.
const Unit kLength[] = {{u"mm", 1.0}, {u"in", 1.0 / 25.4}};
const Unit kPower[] = {{u"kW", 1.0}, {u"HP", 1.0 / 0.7456999}};
const Unit kForce[] = {{u"N", 1.0}, {u"kgf", 1.0 / 9.80665}, {u"lbf", 1.0 / 9.80665 / 0.45359237}};
const Unit kTorque[] = {
    {u"N.m", 1.0},
    {u"N.cm", 100.0},
    {u"kgf.m", 1.0 / 9.80665},
    {u"kgf.cm", 100.0 / 9.80665},
    {u"lbf.ft", 1.0 / 9.80665 / 0.45359237 / 0.3048},
    {u"lbf.in", 12.0 / 9.80665 / 0.45359237 / 0.3048},
};
// One revolution is 2π radians, so 1 rpm is about 6.283 rad/min.
const Unit kSpeed[] = {{u"rpm", 1.0}, {u"rad/min", 6.28318530717958}};
const Unit kLinearSpeed[] = {
    {u"m/s", 1.0},           {u"m/min", 60.0},          {u"m/h", 3600.0},
    {u"km/s", 1.0 / 1000.0}, {u"km/min", 60.0 / 1000.0}, {u"km/h", 3600.0 / 1000.0},
    {u"ft/s", 1.0 / 0.3048}, {u"ft/min", 60.0 / 0.3048}, {u"ft/h", 3600.0 / 0.3048},
};
// The 2.0 here is not a multiplier. FormatQuantity tests for it and applies °F = °C × 1.8 + 32
// instead, so 100 °C is shown as 212 °F.
const Unit kTemperature[] = {{u"\u00B0C", 1.0}, {u"\u00B0F", 2.0}};
const Unit kMass[] = {{u"kg", 1.0}, {u"g", 1000.0}, {u"lb", 1.0 / 0.45359237}, {u"oz", 16.0 / 0.45359237}};
const Unit kMassPerLength[] = {
    {u"kg/m", 1.0},
    {u"g/mm", 1.0},
    {u"g/cm", 10.0},
    {u"g/m", 1000.0},
    {u"lb/in", 0.0254 / 0.45359237},
    {u"lb/ft", 0.3048 / 0.45359237},
    {u"lb/yd", 0.9144 / 0.45359237},
};
// Choices 1 and 2 are per second and per minute; choices 3 and 4 are the same at half the rate.
// LabelOf builds their labels.
const Unit kFlexFrequency[] = {{nullptr, 1.0}, {nullptr, 60.0}, {nullptr, 1.0 / 2.0}, {nullptr, 60.0 / 2.0}};
// This table shares the length digit and appends its label with no space, giving inches as a bare
// '"'.
const Unit kLengthNoUnit[] = {{u"", 1.0}, {u"\"", 1.0 / 25.4}};

struct UnitTable {
    const Unit* units;
    int count;
};

template <int N>
constexpr UnitTable Table(const Unit (&u)[N]) { return {u, N}; }

// Only quantities 1 to 10 and 101 have tables. Any other number yields count 0, which
// IsDefinedQuantity treats as undefined.
UnitTable TableOf(std::int16_t q) {
    switch (q) {
        case 1: return Table(kLength);
        case 2: return Table(kPower);
        case 3: return Table(kForce);
        case 4: return Table(kTorque);
        case 5: return Table(kSpeed);
        case 6: return Table(kLinearSpeed);
        case 7: return Table(kTemperature);
        case 8: return Table(kMass);
        case 9: return Table(kMassPerLength);
        case 10: return Table(kFlexFrequency);
        case 101: return Table(kLengthNoUnit);
        default: return {nullptr, 0};
    }
}

// The settings position of a quantity (101 shares the digits of length).
int SettingsPosition(std::int16_t q) { return q == kQuantityLengthNoUnit ? 1 : q; }

// Digit at a 1-based position of a settings text, 0 when there is none.
int DigitAt(const QString& text, int position) {
    // A position beyond the text, a position below 1, or a non-digit character all yield 0.
    // Callers treat 0 as "use the default".
    if (position < 1 || position > text.size()) return 0;
    const QChar c = text[position - 1];
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.digitValue() : 0;
}

void ReportUndefined(std::int16_t q) {
    platform::SystemMessage m;
    m.title = QStringLiteral("Aviso");
    m.text = QStringLiteral("A seguinte Unidade de Medida não está definida:") + QLatin1Char('\r') +
             QString::number(q);
    m.icon = platform::MessageIcon::Error;
    m.buttons = platform::MessageButtons::Ok;
    platform::CurrentMessageService().Show(m);
}

QString LabelOf(std::int16_t q, int choice) {
    const UnitTable t = TableOf(q);
    // This expects a choice within 1..count; UnitChoice only returns values in that range.
    const Unit& u = t.units[choice - 1];
    if (u.label) return QString::fromUtf16(u.label);
    // Flex frequency: the first word counts each bend, the second at half the rate.
    const long long key = (choice <= 2) ? 5921101 : 5921102;
    const QString word = Translate(QStringLiteral("lbl"), key, QString(), false);
    return word + ((choice % 2 == 1) ? QStringLiteral("/s") : QStringLiteral("/min"));
}

}  // namespace

bool IsDefinedQuantity(std::int16_t quantity) { return TableOf(quantity).count > 0; }

int UnitChoice(std::int16_t quantity) {
    const UnitTable t = TableOf(quantity);
    if (t.count == 0) return 1;
    const int d = DigitAt(AppSettings().UnidadesMedida, SettingsPosition(quantity));
    // A digit beyond the table falls back to the first unit. For example, '3' for power, which has
    // 2 units, gives 1.
    return (d >= 1 && d <= t.count) ? d : 1;
}

int SignificantDigits(std::int16_t quantity) {
    const int d = DigitAt(AppSettings().AlgarismosSig, SettingsPosition(quantity));
    // A 0, a missing digit or a non-digit gives 5 significant digits.
    return (d >= 1 && d <= 9) ? d : 5;
}

QString UnitLabel(std::int16_t quantity) {
    if (!IsDefinedQuantity(quantity)) {
        ReportUndefined(quantity);
        return QString();
    }
    return LabelOf(quantity, UnitChoice(quantity));
}

double UnitFactor(std::int16_t quantity) {
    if (!IsDefinedQuantity(quantity)) {
        ReportUndefined(quantity);
        return 0.0;
    }
    return TableOf(quantity).units[UnitChoice(quantity) - 1].factor;
}

QString FormatLocaleNumber(double value) {
    // Infinity and NaN become "?". Both 0.0 and -0.0 compare equal to zero here and print as "0".
    if (!std::isfinite(value)) return QStringLiteral("?");
    if (value == 0.0) return QStringLiteral("0");
    QString text = QString::fromStdString(FormatNumberC(value, 'G', 15));
    // %G writes a two-digit exponent at least ("1E-05"), as the classic conversion does.
    const QString point = QLocale().decimalPoint();
    // The C-style text always uses '.', which is swapped for the default locale's decimal point.
    // For example, 1234.5 becomes "1234,5" where the decimal point is ','.
    text.replace(QLatin1Char('.'), point);
    return text;
}

QString FormatQuantity(double value, std::int16_t quantity) {
    if (!IsDefinedQuantity(quantity)) {
        ReportUndefined(quantity);
        return QString();
    }
    std::int16_t digits = static_cast<std::int16_t>(SignificantDigits(quantity));
    double shown;
    if (quantity == kQuantityTemperature) {
        shown = UnitFactor(quantity) == 2.0 ? value * 1.8 + 32.0 : value;
    } else {
        // For example, 100 mm shown in inches is 100 × (1/25.4) ≈ 3.937 before rounding to the
        // significant digits.
        shown = value * UnitFactor(quantity);
    }
    const QString number = FormatLocaleNumber(RoundSignificant(shown, digits));
    // The label follows the number after one space, except for the no-unit length, which is joined
    // directly.
    if (quantity == kQuantityLengthNoUnit) return number + UnitLabel(quantity);
    return number + QLatin1Char(' ') + UnitLabel(quantity);
}

}  // namespace torqa::core
