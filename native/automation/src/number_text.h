// Parsing and formatting of numbers in the invariant culture, as the coercion rules need them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace automation::internal {

__extension__ typedef unsigned __int128 UInt128;

// A number parsed from text: either a hexadecimal/octal bit pattern (`&H1F`, `&O17`) or the decimal
// value (negative ? -1 : 1) * digits * 10^exponent, where `digits` has no leading zeros and `inexact`
// says that nonzero digits beyond the ones kept were dropped.
struct ParsedNumber {
    bool isBitPattern = false;
    std::uint64_t bits = 0;
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
    bool inexact = false;
};

// The grammar of numeric text: blanks, a leading or trailing sign or parentheses, the culture's
// currency symbol before or after the digits, digits with ',' group separators, a '.' fraction, an
// 'e'/'E' exponent, or an &H / &O prefixed integer; the whole text must be used. Returns false for
// anything else.
bool ParseNumber(std::u16string_view text, ParsedNumber& out, std::u16string_view currency = {});

// value * 10^scale rounded half to even to an integer magnitude; false when it exceeds 128 bits.
bool RoundScaled(const ParsedNumber& number, int scale, UInt128& magnitude);

// The number as a double; false when it is out of the double range.
bool ToDouble(const ParsedNumber& number, double& out);

// At most `precision` significant digits (15 for a double, 7 for a float), rounded half away from zero,
// as Windows writes them: plain digits while they fit in `precision` places ("0.3", "654322.3",
// "0.000000000056789"), else "1E+15", "1.5E-16"; never "-0".
std::string FormatReal(double value, int precision);

// The decimal digits of a magnitude.
std::string FormatUnsigned(UInt128 value);

}  // namespace automation::internal
