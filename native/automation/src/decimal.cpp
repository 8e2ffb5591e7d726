/*
 * Converts between the DECIMAL layout, parsed numbers, doubles and text, with DecimalValue as the
 * common form. ReadDecimal validates what it unpacks, while WriteDecimal packs unchecked, so its
 * input must already have a magnitude below 2^96 and a scale of 0..28. Doubles pass through their
 * own text and the number parser into DecimalFromNumber, which picks the scale. Dropping digits is
 * left to RoundScaled.
 */
#include "decimal.h"

#include <cmath>

namespace automation::internal {

namespace {

// n must not exceed 38: 10^39 no longer fits in 128 bits.
UInt128 PowerOfTen(int n) {
    UInt128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The digits of the value as a ParsedNumber, so that decimal rounding shares one implementation.
ParsedNumber AsNumber(const DecimalValue& value) {
    ParsedNumber number;
    if (value.magnitude == 0) return number;
    number.digits = FormatUnsigned(value.magnitude);
    // 1.50, held as magnitude 150 with scale 2, becomes digits "150" with exponent -2.
    number.exponent = -value.scale;
    number.negative = value.negative;
    return number;
}

}  // namespace

HRESULT ReadDecimal(const DECIMAL& in, DecimalValue& out) {
    if (in.scale > kMaxDecimalScale || (in.sign & ~DECIMAL_NEG)) return E_INVALIDARG;
    out.magnitude = (UInt128{in.Hi32} << 64) | in.Lo64;
    out.scale = in.scale;
    out.negative = (in.sign & DECIMAL_NEG) != 0 && out.magnitude != 0;
    return S_OK;
}

DECIMAL WriteDecimal(const DecimalValue& value) {
    DECIMAL out{};
    out.Lo64 = static_cast<ULONGLONG>(value.magnitude);
    out.Hi32 = static_cast<ULONG>(value.magnitude >> 64);
    out.scale = static_cast<BYTE>(value.scale);
    out.sign = value.negative && value.magnitude != 0 ? DECIMAL_NEG : 0;
    return out;
}

HRESULT DecimalFromNumber(const ParsedNumber& number, DecimalValue& out) {
    out = DecimalValue{};
    if (number.isBitPattern) {
        out.magnitude = number.bits;
        return S_OK;
    }
    if (number.digits.empty()) return S_OK;
    int scale = number.exponent < 0
                    ? static_cast<int>(std::min<std::int64_t>(-number.exponent, kMaxDecimalScale))
                    : 0;
    // Lowers the scale until the magnitude fits, rounding from the original digits each time so
    // that errors do not build up. 8 with 28 decimals needs 8*10^28, above 2^96 (about
    // 7.92*10^28), so it is kept with 27.
    for (; scale >= 0; --scale) {
        UInt128 magnitude = 0;
        if (!RoundScaled(number, scale, magnitude)) continue;
        if (magnitude < kDecimalLimit) {
            out.magnitude = magnitude;
            out.scale = scale;
            out.negative = number.negative && magnitude != 0;
            return S_OK;
        }
    }
    return DISP_E_OVERFLOW;
}

HRESULT DecimalFromReal(double value, int significantDigits, DecimalValue& out) {
    if (!std::isfinite(value)) return DISP_E_OVERFLOW;
    std::string text = FormatReal(value, significantDigits);
    std::u16string wide(text.begin(), text.end());
    ParsedNumber number;
    if (!ParseNumber(wide, number)) return DISP_E_OVERFLOW;
    // A double carries no scale of its own: drop the zeros its text ends with.
    while (!number.digits.empty() && number.digits.back() == '0') {
        // Each zero dropped raises the exponent, which keeps the value: "1500" becomes "15" with
        // exponent 2.
        number.digits.pop_back();
        ++number.exponent;
    }
    return DecimalFromNumber(number, out);
}

bool RoundDecimal(const DecimalValue& value, int extraScale, UInt128& magnitude) {
    if (extraScale >= value.scale) {
        const int up = extraScale - value.scale;
        // Past 10^38 only zero can still be represented.
        if (up > 38) return value.magnitude == 0 ? (magnitude = 0, true) : false;
        magnitude = value.magnitude;
        const UInt128 factor = PowerOfTen(up);
        // Tested by division beforehand, since the unsigned product would wrap silently.
        if (magnitude != 0 && factor > (~UInt128{0}) / magnitude) return false;
        magnitude *= factor;
        return true;
    }
    return RoundScaled(AsNumber(value), extraScale, magnitude);
}

std::string FormatDecimal(const DecimalValue& value) {
    std::string digits = FormatUnsigned(value.magnitude);
    std::string text;
    if (value.scale > 0) {
        const auto scale = static_cast<std::size_t>(value.scale);
        // Pads so that at least one digit stands before the point: magnitude 5 with scale 3
        // becomes "0005", then "0.005".
        if (digits.size() <= scale) digits = std::string(scale + 1 - digits.size(), '0') + digits;
        const std::size_t point = digits.size() - static_cast<std::size_t>(value.scale);
        std::string integer = digits.substr(0, point);
        std::string fraction = digits.substr(point);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        text = fraction.empty() ? integer : integer + "." + fraction;
    } else {
        text = digits;
    }
    if (value.negative && value.magnitude != 0) return std::string("-") + text;
    return text;
}

double DecimalToDouble(const DecimalValue& value) {
    double out = 0;
    ToDouble(AsNumber(value), out);  // at most 29 digits and scale 28: always in range
    return out;
}

}  // namespace automation::internal
