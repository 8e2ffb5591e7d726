// Exact DECIMAL conversions: a 96-bit magnitude with a power-of-ten scale 0..28 and a sign.
#pragma once

#include <string>

#include <automation/hresult.h>
#include <automation/types.h>

#include "number_text.h"

namespace automation::internal {

struct DecimalValue {
    UInt128 magnitude = 0;  // below 2^96
    int scale = 0;          // 0..28
    bool negative = false;
};

constexpr int kMaxDecimalScale = 28;
constexpr UInt128 kDecimalLimit = UInt128{1} << 96;

// E_INVALIDARG for a scale above 28 or sign bits other than DECIMAL_NEG.
HRESULT ReadDecimal(const DECIMAL& in, DecimalValue& out);
DECIMAL WriteDecimal(const DecimalValue& value);

// Keeps the scale the text gives (so "1.50" has scale 2), rounding away digits beyond scale 28 or
// beyond 96 bits half to even; DISP_E_OVERFLOW when the integer part does not fit.
HRESULT DecimalFromNumber(const ParsedNumber& number, DecimalValue& out);
// 15 significant digits, as the double's own text gives them (0.1 becomes exactly 0.1).
HRESULT DecimalFromReal(double value, int significantDigits, DecimalValue& out);

// value * 10^extraScale rounded half to even to an integer magnitude (false when it exceeds 128 bits).
bool RoundDecimal(const DecimalValue& value, int extraScale, UInt128& magnitude);

// Plain digits with '.' and no trailing fractional zeros ("-1.5", "0.0001", "100").
std::string FormatDecimal(const DecimalValue& value);
double DecimalToDouble(const DecimalValue& value);

}  // namespace automation::internal
