// VariantChangeType(Ex): coercion between the automation types with the Windows rules -- integers
// round half to even and fail with DISP_E_OVERFLOW out of range, texts are parsed and formatted in
// the culture the LCID names (en-US, invariant, or the process culture), VT_BOOL is -1 / 0, dates are
// OLE dates, decimals and currency stay exact. The Var<To>From<From> functions share this core.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <automation/oleauto.h>

#include <automation/vartype.h>
#include "coercion.h"
#include "decimal.h"
#include "number_text.h"
#include "ole_date.h"

namespace automation::internal {

namespace {

// A numeric source value, before it is fitted into the destination type.
struct Number {
    // Selects the field that holds the value: Signed and Currency use i (Currency counted in
    // ten-thousandths), Unsigned uses u, Real uses r, Decimal uses dec and Text uses text. The
    // other fields keep their defaults and must not be read.
    enum Kind { Signed, Unsigned, Real, Currency, Decimal, Text } kind = Signed;
    bool single = false;  // a VT_R4 source: 7 significant digits are its whole precision
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double r = 0;
    DecimalValue dec;
    ParsedNumber text;
};

// The negation is done in unsigned arithmetic, because negating the lowest int64 as a signed value
// would overflow: -2^63 gives 2^63 here, and -5 gives 5.
UInt128 Magnitude(std::int64_t v) {
    const auto bits = static_cast<std::uint64_t>(v);
    return v < 0 ? UInt128(std::uint64_t{0} - bits) : UInt128(bits);
}

// VT_BOOL, VT_CY and VT_DATE are left out although they are stored as numbers. Coerce treats a
// VT_BOOL source separately on its way to an integer, and the other two go through ReadNumber and
// rounding.
bool IsIntegerType(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
        case VT_UI1:
        case VT_I2:
        case VT_UI2:
        case VT_I4:
        case VT_UI4:
        case VT_I8:
        case VT_UI8:
        case VT_INT:
        case VT_UINT:
            return true;
        default:
            return false;
    }
}

bool IsSignedType(VARTYPE vt) {
    return vt == VT_I1 || vt == VT_I2 || vt == VT_I4 || vt == VT_I8 || vt == VT_INT;
}

// The default of 32 covers VT_I4, VT_UI4, VT_INT and VT_UINT, but also every type that is no
// integer, so the answer means something only after IsIntegerType has said yes.
int BitWidth(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
        case VT_UI1:
            return 8;
        case VT_I2:
        case VT_UI2:
            return 16;
        case VT_I8:
        case VT_UI8:
            return 64;
        default:
            return 32;
    }
}

// Each byte becomes one UTF-16 unit without decoding, which is right for ASCII only; UTF-8
// sequences would come out as wrong characters.
std::u16string Widen(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// An empty text gives a BSTR of length zero, not null, because wide.data() is not null. A null
// result therefore means that the allocation failed, and Coerce reports it as E_OUTOFMEMORY.
BSTR NewBstr(const std::string& ascii) {
    const std::u16string wide = Widen(ascii);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// The length comes from the BSTR's prefix, so embedded zeros stay part of the text. A null BSTR
// reads as an empty text. The view borrows the characters and must not outlive the BSTR.
std::u16string_view View(BSTR b) {
    return b ? std::u16string_view(b, SysStringLen(b)) : std::u16string_view();
}

// Half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double difference = value - floor;
    if (difference > 0.5) return floor + 1;
    if (difference < 0.5) return floor;
    // Exactly halfway, the even neighbour wins. fmod keeps the sign of its first argument, but an
    // odd floor still gives a nonzero result: for -2.5 the floor is -3, fmod gives -1, and the
    // result is -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// A signed magnitude rounded to an integer, in the widest form any destination needs.
struct Integer {
    // The sign is kept apart so that the magnitude can cover both the lowest int64 and the highest
    // uint64. ToInteger reports zero with negative false.
    bool negative = false;
    UInt128 magnitude = 0;
};

// Expects a freshly constructed out, since the unsigned case writes the magnitude and leaves the
// sign alone. The result is rounded but not yet checked against a destination; StoreInteger does
// that.
HRESULT ToInteger(const Number& n, Integer& out) {
    switch (n.kind) {
        case Number::Signed:
            out.negative = n.i < 0;
            out.magnitude = Magnitude(n.i);
            return S_OK;
        case Number::Unsigned:
            out.magnitude = n.u;
            return S_OK;
        case Number::Real: {
            if (!std::isfinite(n.r)) return DISP_E_OVERFLOW;
            const double rounded = RoundHalfEven(n.r);
            // The constant is 2^64, the first double too large for uint64. It has to be refused
            // before the cast below, which is undefined for a value out of range.
            if (std::fabs(rounded) >= 18446744073709551616.0) return DISP_E_OVERFLOW;
            out.negative = rounded < 0;
            out.magnitude = static_cast<std::uint64_t>(std::fabs(rounded));
            return S_OK;
        }
        case Number::Currency: {
            // Division truncates toward zero and the remainder takes the sign of the amount: -2.5
            // is stored as -25000 and splits into -2 and -5000.
            std::int64_t quotient = n.i / 10000;
            const std::int64_t remainder = n.i % 10000;
            const std::int64_t absRemainder = remainder < 0 ? -remainder : remainder;
            // More than half moves away from zero; exactly half does so only from an odd quotient.
            // So 1.5 (15000) gives 1, remainder 5000, and becomes 2, while -2.5 stays at -2.
            if (absRemainder > 5000 || (absRemainder == 5000 && (quotient & 1)))
                quotient += remainder < 0 ? -1 : 1;
            out.negative = quotient < 0;
            out.magnitude = Magnitude(quotient);
            return S_OK;
        }
        case Number::Decimal:
            if (!RoundDecimal(n.dec, 0, out.magnitude)) return DISP_E_OVERFLOW;
            // A value such as -0.4 rounds to zero and drops its sign here.
            out.negative = n.dec.negative && out.magnitude != 0;
            return S_OK;
        case Number::Text:
            if (n.text.isBitPattern) {
                out.magnitude = n.text.bits;
                return S_OK;
            }
            if (!RoundScaled(n.text, 0, out.magnitude)) return DISP_E_OVERFLOW;
            out.negative = n.text.negative && out.magnitude != 0;
            return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}

// Stores an integer into the destination type, or DISP_E_OVERFLOW when it does not fit.
HRESULT StoreInteger(const Number& n, VARTYPE vt, VARIANT& out) {
    const int width = BitWidth(vt);
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    // Bit patterns skip rounding and the signed range check; they need only fit the width. "&H1FF"
    // as VT_UI1 leaves 1 after the shift by 8 and overflows. The test for 64 comes first because
    // shifting a 64-bit value by 64 is undefined.
    if (n.kind == Number::Text && n.text.isBitPattern) {
        // &H / &O texts are bit patterns of the destination's width: "&HFF" is -1 as VT_I1.
        if (width < 64 && (n.text.bits >> width) != 0) return DISP_E_OVERFLOW;
        unsignedValue = n.text.bits;
        // Sign-extends from the destination's top bit. For VT_I2, FFFE is shifted left by 48 and
        // back arithmetically, which gives -2; 7FFF comes back as 32767.
        signedValue = width == 64 ? static_cast<std::int64_t>(n.text.bits)
                                  : static_cast<std::int64_t>(n.text.bits << (64 - width)) >> (64 - width);
    } else {
        Integer value;
        const HRESULT hr = ToInteger(n, value);
        if (FAILED(hr)) return hr;
        if (IsSignedType(vt)) {
            // The negative side reaches one further than the positive side: for VT_I1 the limit is
            // 128, so -128 fits and 128 overflows.
            const UInt128 limit = UInt128(1) << (width - 1);
            if (value.negative ? value.magnitude > limit : value.magnitude >= limit) return DISP_E_OVERFLOW;
            // Negating in 128 unsigned bits and keeping the low 64 yields the two's complement
            // value, even for a magnitude of 2^63, which has no positive int64 to negate.
            signedValue = value.negative ? static_cast<std::int64_t>(UInt128(0) - value.magnitude)
                                         : static_cast<std::int64_t>(value.magnitude);
        } else {
            // Any negative number overflows an unsigned destination. VARIANT_TRUE (-1) does not
            // run into this, because Coerce hands booleans over as bit patterns.
            if (value.negative && value.magnitude != 0) return DISP_E_OVERFLOW;
            if (width < 64 ? value.magnitude >= (UInt128(1) << width) : value.magnitude > ~std::uint64_t{0}) {
                return DISP_E_OVERFLOW;
            }
            unsignedValue = static_cast<std::uint64_t>(value.magnitude);
        }
    }
    // The value has already been checked against the width, so these narrowing casts keep the bits
    // that matter.
    switch (vt) {
        case VT_I1:
            out.cVal = static_cast<CHAR>(signedValue);
            break;
        case VT_UI1:
            out.bVal = static_cast<BYTE>(unsignedValue);
            break;
        case VT_I2:
            out.iVal = static_cast<SHORT>(signedValue);
            break;
        case VT_UI2:
            out.uiVal = static_cast<USHORT>(unsignedValue);
            break;
        case VT_I4:
            out.lVal = static_cast<LONG>(signedValue);
            break;
        case VT_INT:
            out.intVal = static_cast<INT>(signedValue);
            break;
        case VT_UI4:
            out.ulVal = static_cast<ULONG>(unsignedValue);
            break;
        case VT_UINT:
            out.uintVal = static_cast<UINT>(unsignedValue);
            break;
        case VT_I8:
            out.llVal = signedValue;
            break;
        case VT_UI8:
            out.ullVal = unsignedValue;
            break;
        default:
            return DISP_E_TYPEMISMATCH;
    }
    // The type is set last, so every failure above leaves out.vt as the caller set it, VT_EMPTY,
    // and the caller has nothing to free.
    out.vt = vt;
    return S_OK;
}

// Infinity and NaN from a real source pass through unchanged, so callers that cannot take them
// must test the result, as ToDate and the VT_R4 case of Coerce do. Integers beyond 2^53 may lose
// their low digits.
HRESULT ToReal(const Number& n, double& out) {
    switch (n.kind) {
        case Number::Signed:
            out = static_cast<double>(n.i);
            return S_OK;
        case Number::Unsigned:
            out = static_cast<double>(n.u);
            return S_OK;
        case Number::Real:
            out = n.r;
            return S_OK;
        case Number::Currency:
            out = static_cast<double>(n.i) / 10000.0;
            return S_OK;
        case Number::Decimal:
            out = DecimalToDouble(n.dec);
            return S_OK;
        case Number::Text:
            return ToDouble(n.text, out) ? S_OK : DISP_E_OVERFLOW;
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT ToDecimal(const Number& n, DecimalValue& out) {
    out = DecimalValue{};
    switch (n.kind) {
        case Number::Signed:
            out.negative = n.i < 0;
            out.magnitude = Magnitude(n.i);
            return S_OK;
        case Number::Unsigned:
            out.magnitude = n.u;
            return S_OK;
        case Number::Real:
            // The digit count stands for the precision of the source type. A VT_R4 holding 0.1
            // widens to about 0.10000000149, and 7 digits keep that tail from being taken for part
            // of the value.
            return DecimalFromReal(n.r, n.single ? 7 : 15, out);
        case Number::Currency:
            out.negative = n.i < 0;
            out.magnitude = Magnitude(n.i);
            // Currency is already a whole number of ten-thousandths, so scale 4 expresses it
            // without rounding: 12345 is 1.2345.
            out.scale = 4;
            return S_OK;
        case Number::Decimal:
            out = n.dec;
            return S_OK;
        case Number::Text:
            return DecimalFromNumber(n.text, out);
    }
    return DISP_E_TYPEMISMATCH;
}

// The result counts ten-thousandths, so 1.5 becomes 15000. Cases that break leave a sign and a
// magnitude for the shared range check at the end; cases that return directly have a value already
// known to fit.
HRESULT ToCurrency(const Number& n, std::int64_t& out) {
    constexpr UInt128 kLimit = UInt128(1) << 63;
    bool negative = false;
    UInt128 magnitude = 0;
    switch (n.kind) {
        case Number::Text:
            if (!n.text.isBitPattern) {
                // Straight from the digits: rounding to a DECIMAL first could round twice.
                if (!RoundScaled(n.text, 4, magnitude)) return DISP_E_OVERFLOW;
                negative = n.text.negative;
                break;
            }
            // Only a bit-pattern text falls through. It is a whole number, so the way through a
            // DECIMAL cannot round it twice.
            [[fallthrough]];
        case Number::Signed:
        case Number::Unsigned:
        case Number::Decimal: {
            DecimalValue value;
            const HRESULT hr = ToDecimal(n, value);
            // Whatever goes wrong in the conversion to a decimal, other than a type mismatch, is
            // reported as a value out of range.
            if (FAILED(hr)) return hr == DISP_E_TYPEMISMATCH ? hr : DISP_E_OVERFLOW;
            if (!RoundDecimal(value, 4, magnitude)) return DISP_E_OVERFLOW;
            negative = value.negative;
            break;
        }
        case Number::Real: {
            if (!std::isfinite(n.r)) return DISP_E_OVERFLOW;
            const double product = n.r * 10000.0;
            if (std::fabs(product) < 9007199254740992.0) {  // 2^53: the product carries the fraction
                // Below 2^53 the rounded product fits an int64 with room to spare, so this path
                // can skip the range check at the end.
                out = static_cast<std::int64_t>(RoundHalfEven(product));
                return S_OK;
            }
            // Beyond 2^53 the product would round away whole units (922337203685477.5 became
            // ...477.4784): scale the exact binary value instead.
            if (std::fabs(n.r) >= 1e15) return DISP_E_OVERFLOW;
            // The test against 1e15 costs no valid amount, since the currency limit is about
            // 9.22e14. It also keeps the exponent at 50 or less, because 2^50 is about 1.126e15.
            int exponent = 0;
            // frexp gives a mantissa from 0.5 up to but not including 1. A double has 53
            // significant bits, so multiplying by 2^53 makes it a whole number and the cast below
            // loses nothing.
            const double mantissa = std::frexp(std::fabs(n.r), &exponent);
            const auto bits =
                static_cast<std::uint64_t>(std::ldexp(mantissa, 53));  // value = bits * 2^(exponent-53)
            // 128 bits are needed, because a 53-bit number times 10000 can exceed 64 bits. For
            // 922337203685477.5 the exponent is 50, bits is 7378697629483820 and shift is 3, so
            // the scaled product divided by 8 gives exactly 9223372036854775000.
            UInt128 scaled = UInt128(bits) * 10000;
            const int shift = 53 - exponent;
            if (shift > 0) {
                // The bits about to be shifted out decide the rounding, so they are saved first.
                // With a shift of 3, rest is 0 to 7 and half is 4.
                const UInt128 half = UInt128(1) << (shift - 1);
                const UInt128 rest = scaled & ((UInt128(1) << shift) - 1);
                scaled >>= shift;
                // Exactly half rounds up only when the kept value is odd. The test reads scaled
                // after the shift, when its lowest bit is the last one kept.
                if (rest > half || (rest == half && (scaled & 1))) ++scaled;
            } else {
                scaled <<= -shift;
            }
            // The scaling worked on the absolute value, so the sign is taken from the source
            // again.
            negative = n.r < 0;
            magnitude = scaled;
            break;
        }
        case Number::Currency:
            out = n.i;
            return S_OK;
    }
    // -922337203685477.5808 is 2^63 ten-thousandths and still fits; the same amount without the
    // minus sign does not.
    if (negative ? magnitude > kLimit : magnitude >= kLimit) return DISP_E_OVERFLOW;
    out = negative ? static_cast<std::int64_t>(UInt128(0) - magnitude) : static_cast<std::int64_t>(magnitude);
    return S_OK;
}

// Tests the source value itself, without rounding to an integer first: 0.4 is not zero and becomes
// true as VT_BOOL, although it becomes 0 as VT_I4. NaN also counts as nonzero.
bool IsZero(const Number& n) {
    switch (n.kind) {
        case Number::Signed:
        case Number::Currency:
            return n.i == 0;
        case Number::Unsigned:
            return n.u == 0;
        case Number::Real:
            return n.r == 0.0;
        case Number::Decimal:
            return n.dec.magnitude == 0;
        case Number::Text:
            return n.text.isBitPattern ? n.text.bits == 0 : n.text.digits.empty();
    }
    return true;
}

// Reads a numeric source; DISP_E_TYPEMISMATCH for a text that is not a number.
HRESULT ReadNumber(const VARIANT& source, const CoercionOptions& options, Number& n) {
    // Types without a numeric reading, such as VT_NULL, VT_ERROR and the interfaces, end in the
    // default case. VT_EMPTY counts as 0.
    switch (source.vt) {
        case VT_EMPTY:
            n.kind = Number::Signed, n.i = 0;
            return S_OK;
        case VT_I1:
            // The cast fixes the sign whether or not plain char is signed on the platform, so the
            // byte FF reads as -1.
            n.kind = Number::Signed, n.i = static_cast<signed char>(source.cVal);
            return S_OK;
        case VT_I2:
            n.kind = Number::Signed, n.i = source.iVal;
            return S_OK;
        case VT_I4:
            n.kind = Number::Signed, n.i = source.lVal;
            return S_OK;
        case VT_INT:
            n.kind = Number::Signed, n.i = source.intVal;
            return S_OK;
        case VT_I8:
            n.kind = Number::Signed, n.i = source.llVal;
            return S_OK;
        case VT_BOOL:
            // True is stored as -1 and stays -1 here, so it becomes -1 as VT_R8, VT_CY or
            // VT_DECIMAL. Integer destinations do not come this way; Coerce wraps booleans for
            // them.
            n.kind = Number::Signed, n.i = source.boolVal;
            return S_OK;
        case VT_UI1:
            n.kind = Number::Unsigned, n.u = source.bVal;
            return S_OK;
        case VT_UI2:
            n.kind = Number::Unsigned, n.u = source.uiVal;
            return S_OK;
        case VT_UI4:
            n.kind = Number::Unsigned, n.u = source.ulVal;
            return S_OK;
        case VT_UINT:
            n.kind = Number::Unsigned, n.u = source.uintVal;
            return S_OK;
        case VT_UI8:
            n.kind = Number::Unsigned, n.u = source.ullVal;
            return S_OK;
        case VT_R4:
            n.kind = Number::Real, n.r = source.fltVal, n.single = true;
            return S_OK;
        case VT_R8:
            n.kind = Number::Real, n.r = source.dblVal;
            return S_OK;
        case VT_DATE:
            // A date counts as its day number with the time as a fraction: 2.5 is noon on 1
            // January 1900.
            n.kind = Number::Real, n.r = source.date;
            return S_OK;
        case VT_CY:
            n.kind = Number::Currency, n.i = source.cyVal.int64;
            return S_OK;
        case VT_DECIMAL:
            n.kind = Number::Decimal;
            return ReadDecimal(source.decVal, n.dec);
        case VT_BSTR:
            n.kind = Number::Text;
            // The culture is used without a check, so it must be set; both entry points that build
            // the options refuse an LCID for which FindCulture returns null.
            return ParseNumber(View(source.bstrVal), n.text, options.culture->currency) ? S_OK
                                                                                        : DISP_E_TYPEMISMATCH;
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

HRESULT ToBool(const VARIANT& source, const CoercionOptions& options, VARIANT_BOOL& out) {
    if (source.vt == VT_BSTR) {
        const std::u16string_view text = View(source.bstrVal);
        // Lowers only the letters A to Z of the text, so the word passed in must be lower case
        // already. The culture has no influence on this match.
        auto equals = [&](std::u16string_view word) {
            if (text.size() != word.size()) return false;
            for (std::size_t i = 0; i < text.size(); ++i) {
                char16_t c = text[i];
                if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
                if (c != word[i]) return false;
            }
            return true;
        };
        if (equals(u"true") || equals(u"#true#")) return out = VARIANT_TRUE, S_OK;
        if (equals(u"false") || equals(u"#false#")) return out = VARIANT_FALSE, S_OK;
        // A text that is no boolean word must be a number: "0.0" is false, "2" is true, and "yes"
        // is a type mismatch if ParseNumber rejects it.
        ParsedNumber number;
        if (!ParseNumber(text, number, options.culture->currency)) return DISP_E_TYPEMISMATCH;
        double value = 0;
        if (!ToDouble(number, value)) value = 1;  // out of the double range, but certainly not zero
        out = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    Number n;
    const HRESULT hr = ReadNumber(source, options, n);
    if (FAILED(hr)) return hr;
    out = IsZero(n) ? VARIANT_FALSE : VARIANT_TRUE;
    return S_OK;
}

HRESULT ToDate(const VARIANT& source, const CoercionOptions& options, DATE& out) {
    if (source.vt == VT_BSTR) {
        const HRESULT hr = ParseDate(View(source.bstrVal), out);
        if (FAILED(hr)) return hr;
        // Truncation goes toward zero because the whole part of an OLE date is the day even before
        // the epoch: -1.25 is 6:00 on day -1, so the date alone is -1.
        if (options.dateOnly) out = std::trunc(out);
        // The time of day is the size of the fraction whatever the sign of the day, so -1.25 gives
        // 0.25, which is 6:00.
        if (options.timeOnly) out = std::fabs(out - std::trunc(out));
        return S_OK;
    }
    Number n;
    HRESULT hr = ReadNumber(source, options, n);
    if (FAILED(hr)) return hr;
    double value = 0;
    if (FAILED(hr = ToReal(n, value))) return hr;
    // Infinity and NaN are refused before the range test, so that test sees finite day numbers
    // only.
    if (!std::isfinite(value) || !IsDateInRange(value)) return DISP_E_OVERFLOW;
    out = value;
    return S_OK;
}

// The text has to be ASCII, since Coerce passes it to NewBstr, which widens it byte by byte.
// VT_NULL and other types without a text form end in the default case.
HRESULT ToText(const VARIANT& source, const CoercionOptions& options, std::string& out) {
    switch (source.vt) {
        case VT_EMPTY:
            out.clear();
            return S_OK;
        case VT_BOOL:
            if (options.boolAsWords) {
                out = source.boolVal == VARIANT_FALSE ? "False" : "True";
            } else {
                // Without the words option the stored number is printed, so true reads "-1" and
                // false reads "0".
                out = std::to_string(source.boolVal);
            }
            return S_OK;
        case VT_I1:
            out = std::to_string(static_cast<signed char>(source.cVal));
            return S_OK;
        case VT_I2:
            out = std::to_string(source.iVal);
            return S_OK;
        case VT_I4:
            out = std::to_string(source.lVal);
            return S_OK;
        case VT_INT:
            out = std::to_string(source.intVal);
            return S_OK;
        case VT_I8:
            out = std::to_string(source.llVal);
            return S_OK;
        case VT_UI1:
            out = std::to_string(source.bVal);
            return S_OK;
        case VT_UI2:
            out = std::to_string(source.uiVal);
            return S_OK;
        case VT_UI4:
            out = std::to_string(source.ulVal);
            return S_OK;
        case VT_UINT:
            out = std::to_string(source.uintVal);
            return S_OK;
        case VT_UI8:
            out = std::to_string(source.ullVal);
            return S_OK;
        case VT_R4:
            out = FormatReal(source.fltVal, 7);
            return S_OK;
        case VT_R8:
            out = FormatReal(source.dblVal, 15);
            return S_OK;
        case VT_DATE:
            return FormatDate(source.date,
                              DateTextStyle{options.culture->twelveHour, options.dateOnly, options.timeOnly},
                              out);
        case VT_CY: {
            DecimalValue value;
            Number n;
            n.kind = Number::Currency, n.i = source.cyVal.int64;
            // The result can be ignored because ToDecimal has no failing path for the currency
            // kind.
            ToDecimal(n, value);
            out = FormatDecimal(value);
            return S_OK;
        }
        case VT_DECIMAL: {
            DecimalValue value;
            const HRESULT hr = ReadDecimal(source.decVal, value);
            if (FAILED(hr)) return hr;
            out = FormatDecimal(value);
            return S_OK;
        }
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

// The default value of an object (its DISPID_VALUE property), as automation coerces objects.
HRESULT ValueProperty(const VARIANT& source, LCID lcid, VARIANT& value) {
    // Both branches below leave one reference of our own in object, from AddRef or from
    // QueryInterface. It keeps the object alive during Invoke and is given back by the Release
    // after it.
    IDispatch* object = nullptr;
    if (source.vt == VT_DISPATCH) {
        object = source.pdispVal;
        if (object) object->AddRef();
    } else if (source.punkVal) {
        if (FAILED(source.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&object))))
            object = nullptr;
    }
    if (!object) return DISP_E_TYPEMISMATCH;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // The caller passes an uninitialized VARIANT, and it stays so when no IDispatch is found.
    // After a failure the caller must therefore neither read nor clear it.
    VariantInit(&value);
    const HRESULT hr =
        object->Invoke(DISPID_VALUE, IID_NULL, lcid, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
    object->Release();
    // The object's own error code is not passed on; a value that cannot be read is a type
    // mismatch. The clear frees whatever Invoke may have stored before it failed.
    if (FAILED(hr)) {
        VariantClear(&value);
        return DISP_E_TYPEMISMATCH;
    }
    // A value that is itself an object is not followed further, and a reference is refused because
    // Coerce works on by-value sources.
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN || (value.vt & VT_BYREF)) {
        VariantClear(&value);
        return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

HRESULT ToInterface(const VARIANT& source, VARTYPE vt, VARIANT& out) {
    if (source.vt != VT_DISPATCH && source.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
    out.vt = vt;
    // A null pointer converts to a null pointer of the requested type and is no error. Reading
    // punkVal also serves VT_DISPATCH, as the pointers share storage and IDispatch derives from
    // IUnknown.
    if (!source.punkVal) {
        out.punkVal = nullptr;
        return S_OK;
    }
    // QueryInterface adds the reference that out will own, so the source keeps its own.
    const HRESULT hr = source.punkVal->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown,
                                                      reinterpret_cast<void**>(&out.punkVal));
    if (FAILED(hr)) {
        // The type was set before the call, so it must be reset. Otherwise ChangeType would clear
        // the result as an interface and release a pointer that was not obtained.
        VariantInit(&out);
        return hr == E_NOINTERFACE ? DISP_E_TYPEMISMATCH : hr;
    }
    return S_OK;
}

HRESULT ArrayConversion(const VARIANT& source, VARTYPE vt, VARIANT& out) {
    // A byte array and a BSTR convert into each other byte for byte; other arrays only to themselves.
    if (source.vt == (VT_ARRAY | VT_UI1) && vt == VT_BSTR) {
        SAFEARRAY* array = source.parray;
        if (!array || array->cDims != 1) return DISP_E_TYPEMISMATCH;
        void* data = nullptr;
        HRESULT hr = SafeArrayAccessData(array, &data);
        if (FAILED(hr)) return hr;
        // The elements are bytes, so their count is the byte length, and an odd count is allowed.
        // The bytes are not decoded as text.
        BSTR text = SysAllocStringByteLen(static_cast<LPCSTR>(data), array->rgsabound[0].cElements);
        // The access is ended before the null test, so the array does not stay locked when the
        // allocation fails.
        SafeArrayUnaccessData(array);
        if (!text) return E_OUTOFMEMORY;
        out.vt = VT_BSTR;
        out.bstrVal = text;
        return S_OK;
    }
    if (source.vt == VT_BSTR && vt == (VT_ARRAY | VT_UI1)) {
        // Counts bytes, not characters: a two-letter text gives an array of 4 elements. A null
        // BSTR gives an array of length zero, and the copy is skipped.
        const UINT bytes = SysStringByteLen(source.bstrVal);
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, bytes);
        if (!array) return E_OUTOFMEMORY;
        if (bytes) std::memcpy(array->pvData, source.bstrVal, bytes);
        out.vt = vt;
        out.parray = array;
        return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}

// Converts a by-value source to a different type; out is VT_EMPTY on entry.
HRESULT Coerce(const VARIANT& source, const CoercionOptions& options, VARTYPE vt, VARIANT& out, int depth) {
    // Arrays are settled first, so the code below compares plain base types without the VT_ARRAY
    // bit.
    if ((source.vt & VT_ARRAY) || (vt & VT_ARRAY)) return ArrayConversion(source, vt, out);
    if (source.vt == VT_DISPATCH || source.vt == VT_UNKNOWN) {
        if (vt == VT_DISPATCH || vt == VT_UNKNOWN) return ToInterface(source, vt, out);
        if (vt == VT_EMPTY || vt == VT_NULL || options.noValueProperty || depth > 0)
            return DISP_E_TYPEMISMATCH;
        VARIANT value;
        HRESULT hr = ValueProperty(source, options.lcid, value);
        if (FAILED(hr)) return hr;
        // The bitwise copy moves ownership to out, so value must not be cleared on this path.
        if (value.vt == vt) {
            std::memcpy(&out, &value, sizeof(VARIANT));
            return S_OK;
        }
        // The object's value goes through the same rules as a direct source: a value property
        // holding the text "12" becomes 12 as VT_I4. out gets contents of its own, so value is
        // cleared whether this succeeds or not.
        hr = Coerce(value, options, vt, out, depth + 1);
        VariantClear(&value);
        return hr;
    }
    const VARTYPE from = source.vt;
    const bool scalarSource = (from <= VT_UINT && from != VT_ERROR && from != VT_VARIANT && from != 15);
    if (vt == VT_EMPTY || vt == VT_NULL) {
        // The conversion drops the value and keeps only the type. VT_EMPTY may become VT_NULL, but
        // not the other way round.
        if (!scalarSource || (vt == VT_EMPTY && from == VT_NULL)) return DISP_E_TYPEMISMATCH;
        out.vt = vt;
        return S_OK;
    }
    if (from == VT_NULL || from == VT_ERROR || from == VT_RECORD || from == VT_CLSID || from == VT_VARIANT) {
        if (from == VT_ERROR && vt == VT_ERROR) {
            out.vt = VT_ERROR;
            out.scode = source.scode;
            return S_OK;
        }
        return DISP_E_TYPEMISMATCH;
    }
    HRESULT hr = S_OK;
    // This has to come before the range checks of StoreInteger, which would refuse the value. The
    // copy takes all 8 bytes of the field, and readers look only at the width of the type.
    if (options.sameWidthAsBits && IsIntegerType(from) && IsIntegerType(vt) &&
        BitWidth(from) == BitWidth(vt) && IsSignedType(from) != IsSignedType(vt)) {
        // VariantChangeTypeEx reinterprets between the signed and unsigned integer of one width
        // (VT_I2 -1 is VT_UI2 65535), where the Var... functions overflow.
        std::memcpy(&out.llVal, &source.llVal, sizeof out.llVal);
        out.vt = vt;
        return S_OK;
    }
    if (IsIntegerType(vt)) {
        if (from == VT_BOOL) {
            // Booleans wrap into integers: VARIANT_TRUE is 255 as VT_UI1, 65535 as VT_UI2.
            Number bits;
            // Passing the boolean as a bit pattern makes StoreInteger fit it by width instead of
            // refusing -1 for unsigned types.
            bits.kind = Number::Text;
            bits.text.isBitPattern = true;
            const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(source.boolVal));
            const int width = BitWidth(vt);
            // The mask removes the extended sign bits, which StoreInteger would otherwise report
            // as overflow. For VT_I4 this leaves FFFFFFFF, which is sign-extended to -1 again.
            // Width 64 is separate because a shift by 64 is undefined.
            bits.text.bits = width == 64 ? wide : wide & ((std::uint64_t{1} << width) - 1);
            return StoreInteger(bits, vt, out);
        }
        Number n;
        if (FAILED(hr = ReadNumber(source, options, n))) return hr;
        return StoreInteger(n, vt, out);
    }
    switch (vt) {
        case VT_R4:
        case VT_R8: {
            Number n;
            double value = 0;
            if (FAILED(hr = ReadNumber(source, options, n)) || FAILED(hr = ToReal(n, value))) return hr;
            if (vt == VT_R4) {
                // The range is tested before the cast, which is undefined for a finite double
                // beyond the float range.
                if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
                    return DISP_E_OVERFLOW;
                // Infinity is refused for VT_R4 but kept for VT_R8. NaN passes both tests and
                // stays NaN.
                if (std::isinf(value)) return DISP_E_OVERFLOW;
                out.fltVal = static_cast<float>(value);
            } else {
                out.dblVal = value;
            }
            out.vt = vt;
            return S_OK;
        }
        case VT_CY: {
            Number n;
            std::int64_t value = 0;
            if (FAILED(hr = ReadNumber(source, options, n)) || FAILED(hr = ToCurrency(n, value))) return hr;
            out.vt = VT_CY;
            out.cyVal.int64 = value;
            return S_OK;
        }
        case VT_DECIMAL: {
            Number n;
            DecimalValue value;
            if (FAILED(hr = ReadNumber(source, options, n)) || FAILED(hr = ToDecimal(n, value))) return hr;
            out.decVal = WriteDecimal(value);
            // vt shares its storage with the start of the DECIMAL, so the type has to be written
            // after decVal or it would be overwritten.
            out.vt = VT_DECIMAL;
            return S_OK;
        }
        case VT_BOOL: {
            VARIANT_BOOL value = VARIANT_FALSE;
            if (FAILED(hr = ToBool(source, options, value))) return hr;
            out.vt = VT_BOOL;
            out.boolVal = value;
            return S_OK;
        }
        case VT_DATE: {
            DATE value = 0;
            if (FAILED(hr = ToDate(source, options, value))) return hr;
            out.vt = VT_DATE;
            out.date = value;
            return S_OK;
        }
        case VT_BSTR: {
            std::string text;
            if (FAILED(hr = ToText(source, options, text))) return hr;
            BSTR value = NewBstr(text);
            if (!value) return E_OUTOFMEMORY;
            out.vt = VT_BSTR;
            out.bstrVal = value;
            return S_OK;
        }
        // A plain value does not turn into an object or an error code, whatever it holds.
        case VT_DISPATCH:
        case VT_UNKNOWN:
        case VT_ERROR:
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

}  // namespace

HRESULT ChangeType(VARIANT* pvargDest, const VARIANT* pvarSrc, const CoercionOptions& options, VARTYPE vt) {
    if (!pvargDest || !pvarSrc) return E_INVALIDARG;
    // Refuses unknown types on both sides, and a target that is a reference or a lone VT_VARIANT.
    // An array of VARIANTs passes this test.
    if (!IsValidVariantType(pvarSrc->vt) || !IsValidVariantType(vt) || (vt & VT_BYREF) ||
        ((vt & VT_TYPEMASK) == VT_VARIANT && !(vt & VT_ARRAY))) {
        return DISP_E_BADVARTYPE;
    }
    // VT_VARIANT exists only by reference or as an array element: as a source on its own it is as bad
    // a type as it is as a target.
    if (pvarSrc->vt == VT_VARIANT) return DISP_E_BADVARTYPE;
    // Applies even when source and target types are equal, and to arrays of these types, since it
    // comes before the plain copy.
    if ((vt & VT_TYPEMASK) == VT_RECORD || (vt & VT_TYPEMASK) == VT_CLSID) return DISP_E_TYPEMISMATCH;
    // The result is built apart, so that the destination may be the source itself and is left
    // untouched when the conversion fails. A reference is first copied into a by-value VARIANT.
    VARIANT dereferenced;
    // Initialized even when there is no reference, so that the VariantClear after the conversion
    // has an empty VARIANT to work on.
    VariantInit(&dereferenced);
    const VARIANT* source = pvarSrc;
    HRESULT hr = S_OK;
    if (pvarSrc->vt & VT_BYREF) {
        if (FAILED(hr = VariantCopyInd(&dereferenced, pvarSrc))) return hr;
        source = &dereferenced;
    }
    VARIANT result;
    VariantInit(&result);
    // Equal types need no coercion, but the result is still a copy of its own. That is why the
    // dereferenced value can be cleared straight afterwards.
    hr = source->vt == vt ? VariantCopy(&result, source) : Coerce(*source, options, vt, result, 0);
    VariantClear(&dereferenced);
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    // The source has been read completely by now, so clearing the destination is harmless even
    // when both are the same VARIANT. If the clear fails, the finished result is freed and the
    // error returned.
    hr = VariantClear(pvargDest);
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    // Moves ownership of the result into the destination. Clearing result after this would free
    // contents that the caller now owns.
    std::memcpy(pvargDest, &result, sizeof(VARIANT));
    return S_OK;
}

}  // namespace automation::internal

extern "C" {

HRESULT STDAPICALLTYPE VariantChangeTypeEx(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, LCID lcid,
                                           USHORT wFlags, VARTYPE vt) {
    using namespace automation::internal;
    if (!pvargDest || !pvarSrc) return E_INVALIDARG;
    CoercionOptions options;
    // An LCID without a known culture fails here, before the types are even looked at. The check
    // also guarantees the culture that ReadNumber, ToBool and ToText use without testing it.
    options.culture = FindCulture(lcid);
    if (!options.culture) return E_INVALIDARG;
    options.lcid = lcid;
    options.noValueProperty = (wFlags & VARIANT_NOVALUEPROP) != 0;
    // Both flags have the same effect, because ToText knows one pair of words, "True" and "False".
    options.boolAsWords = (wFlags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL)) != 0;
    // This is the one setting that AutomationChangeTypeKeepingValue does not make.
    options.sameWidthAsBits = true;
    return ChangeType(pvargDest, pvarSrc, options, vt);
}

// Takes the same steps as VariantChangeTypeEx but does not turn on sameWidthAsBits. With that
// option off, VT_I2 -1 to VT_UI2 reaches the range check and returns DISP_E_OVERFLOW instead of
// 65535.
HRESULT STDAPICALLTYPE AutomationChangeTypeKeepingValue(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc,
                                                        LCID lcid, USHORT wFlags, VARTYPE vt) {
    using namespace automation::internal;
    if (!pvargDest || !pvarSrc) return E_INVALIDARG;
    CoercionOptions options;
    options.culture = FindCulture(lcid);
    if (!options.culture) return E_INVALIDARG;
    options.lcid = lcid;
    options.noValueProperty = (wFlags & VARIANT_NOVALUEPROP) != 0;
    options.boolAsWords = (wFlags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL)) != 0;
    return ChangeType(pvargDest, pvarSrc, options, vt);
}

HRESULT STDAPICALLTYPE VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, USHORT wFlags,
                                         VARTYPE vt) {
    // The culture is whatever FindCulture gives for the user default, so the same text may be read
    // differently from one process to another. Code that needs fixed results must call
    // VariantChangeTypeEx with LOCALE_INVARIANT, as Variant::ChangeType does.
    return VariantChangeTypeEx(pvargDest, pvarSrc, LOCALE_USER_DEFAULT, wFlags, vt);
}

}  // extern "C"
