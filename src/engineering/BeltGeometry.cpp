#include "engineering/BeltGeometry.h"

#include "engineering/DriveRecord.h"
#include "engineering/IdlerGeometry.h"
#include "engineering/ErrorTexts.h"
#include "numeric/CalculationError.h"
#include "numeric/Numeric.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace torqa {

namespace {

constexpr double kInch = 25.4;

// RMA IP-20 classical offsets in inch, profile indices 3 (A) to 7 (E).
constexpr std::array<double, 5> kRmaOffsetRow1{1.3, 1.8, 2.9, 3.3, 4.5};
constexpr std::array<double, 5> kRmaOffsetRow2{1.3, 0.3, 0.9, 0.8, 1.0};

bool IsMetricFamily(const std::string& code) {
    return code == "11" || code == "12" || code == "13" || code == "21" || code == "22";
}

bool IsTenthsOfInchFamily(const std::string& code) { return code == "32" || code == "33"; }

// A finite number as plain decimal text: up to 15 significant digits, no
// exponent, no trailing zeros, the given decimal separator.
std::string PlainDecimal(double value, const std::string& separator) {
    if (!std::isfinite(value) || value == 0.0) return "0";
    // Written as in the "C" locale, so the only separator is the one given.
    std::string s = FormatNumberC(value, 'g', 15);
    const auto e = s.find_first_of("eE");
    if (e != std::string::npos) {
        const int exponent = std::atoi(s.c_str() + e + 1);
        const int decimals = exponent >= 0 ? 0 : 14 - exponent;
        s = FormatNumberC(value, 'f', decimals);
        if (s.find('.') != std::string::npos) {
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
        }
    }
    const auto dot = s.find('.');
    if (dot != std::string::npos) s.replace(dot, 1, separator);
    return s;
}

// The offset row the designation rule takes for a belt of `beltLength` mm: row 2
// when the row-1 nominal length, compared at 10 significant digits, is above the
// limit, so that a belt whose nominal length is the limit itself stays in row 1.
int RmaClassicalOffsetRow(int profileIndex, double beltLength) {
    const double row1 = beltLength / kInch - RmaClassicalLengthOffset(1, profileIndex);
    return RoundSignificantValue(row1, 10) > kRmaClassicalRowLimit ? 2 : 1;
}

std::string& SeparatorStore() {
    static std::string separator = ".";
    return separator;
}

}  // namespace

double RmaClassicalLengthOffset(int row, int profileIndex) {
    if (profileIndex < 3 || profileIndex > 7)
        RaiseError(CalculationError::kInvalidArgument, error_text::kNoBeltData, {"31", std::to_string(profileIndex)});
    const auto i = static_cast<std::size_t>(profileIndex - 3);
    return row == 2 ? kRmaOffsetRow2[i] : kRmaOffsetRow1[i];
}

double NominalBeltLengthFor(const std::string& familyCode, int profileIndex, double beltLength, double previous) {
    double nominal = previous;
    if (IsMetricFamily(familyCode)) {
        nominal = beltLength;
    } else if (familyCode == "31") {
        const int row = RmaClassicalOffsetRow(profileIndex, beltLength);
        nominal = beltLength / kInch - RmaClassicalLengthOffset(row, profileIndex);
    } else if (IsTenthsOfInchFamily(familyCode)) {
        nominal = beltLength * 10 / kInch;
    } else {
        return previous;
    }
    return CheckedFinite(RoundSignificantValue(nominal, 10));
}

double BeltLengthFromNominal(const std::string& familyCode, int profileIndex, double nominal, double previous) {
    if (IsMetricFamily(familyCode)) return nominal;
    if (familyCode == "31") {
        // The row is the one the designation rule gives the resulting length,
        // so that the length turns back into the same nominal length.
        for (int row : {1, 2}) {
            const double length = (nominal + RmaClassicalLengthOffset(row, profileIndex)) * kInch;
            if (RmaClassicalOffsetRow(profileIndex, length) == row) return length;
        }
        // Above the limit by less than the difference of the two rows (B: 210 to
        // 211.5 in) no belt has that nominal length: a row-1 length takes 210 at
        // most, a row-2 length more than 210 + row 1 - row 2. Such a nominal length
        // gives the belt at the limit.
        return (kRmaClassicalRowLimit + RmaClassicalLengthOffset(1, profileIndex)) * kInch;
    }
    if (IsTenthsOfInchFamily(familyCode)) return nominal * kInch / 10;
    return previous;
}

std::string BeltDesignationText(const std::string& profileName, double nominalLength,
                                const std::string& decimalSeparator) {
    return profileName + " " + PlainDecimal(RoundSignificantValue(nominalLength, 6), decimalSeparator);
}

void SetDesignationDecimalSeparator(const std::string& separator) { SeparatorStore() = separator; }

const std::string& DesignationDecimalSeparator() { return SeparatorStore(); }

double CentreDistanceForLength(double beltLength, double d, double D) {
    const double L = beltLength;
    if (kPi * D <= L && kPi * d <= L) {
        const double b = 4 * L - 2 * kPi * (D + d);
        const double root = CheckedSqrt(b * b - 32 * (D - d) * (D - d));
        return CheckedFinite((b + root) / 16);
    }
    // The belt is shorter than the circumference of a pulley.
    return CheckedFinite(std::fabs(D - d) / 2);
}

double SpanAngleFor(double d, double D, double centreDistance) {
    if (std::fabs(D - d) / 2 >= centreDistance) return D >= d ? kPi / 2 : -kPi / 2;
    const double x = (D - d) / 2 / centreDistance;
    return std::atan(CheckedDivide(x, CheckedSqrt(1 - x * x)));
}

void ComputeBeltGeometry(DriveRecord& record) {
    const double d = record.DriverPulleyDiameter;
    const double D = record.DrivenPulleyDiameter;

    // 1. Belt length when the item gives none, from the estimate C0 of the centre distance.
    if (record.BeltLength == 0) {
        const double c0 = CheckedFinite(0.9 * (D + d) + record.IdlerAllowance);
        record.CentreDistance = c0;
        record.BeltLength =
            CheckedFinite(2 * c0 + (kPi / 2) * (D + d) + CheckedDivide((D - d) * (D - d), 4 * c0));
    }
    const double L = record.BeltLength;

    // 2.-4. Nominal length in the family's notation and the designation.
    const std::string family = FamilyCode(record);
    record.NominalBeltLength = NominalBeltLengthFor(family, record.ProfileIndex, L, record.NominalBeltLength);
    record.BeltDesignation =
        BeltDesignationText(record.ProfileName, record.NominalBeltLength, DesignationDecimalSeparator());

    // 5. Lengths at the pitch line, outside and inside, and the flex frequency.
    record.BeltPitchLength = CheckedFinite(L + 2 * kPi * record.PitchLineOffset);
    record.BeltOutsideLength = CheckedFinite(L + 2 * kPi * record.BeltHeightAboveDatum);
    record.BeltInsideLength = CheckedFinite(L - 2 * kPi * record.BeltHeightBelowDatum);
    record.FlexFrequency = CheckedDivide(2 * record.BeltSpeed, record.BeltPitchLength / 1000);

    // 6.-9. Centre distance, span angle, arcs of contact and span length.
    record.CentreDistance = CentreDistanceForLength(L, d, D);
    record.SpanAngle = SpanAngleFor(d, D, record.CentreDistance);
    record.DriverWrapAngle = kPi - 2 * record.SpanAngle;
    record.DrivenWrapAngle = kPi + 2 * record.SpanAngle;
    record.SpanLength = RoundDecimals(std::cos(record.SpanAngle) * record.CentreDistance, 10);

    // 10. Idler placement and allowances.
    ComputeIdlerGeometry(record);
}

}  // namespace torqa
