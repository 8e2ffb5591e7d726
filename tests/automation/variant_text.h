// Test support: typed VARIANT makers and a readable rendering of a VARIANT ("I4 42", "BSTR \"x\"",
// "DECIMAL 1.50"), so that coercion tables compare one string per case.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>

#include <automation/automation.h>

namespace automation::testing {

// Makes VARIANTs of a chosen type from plain numbers and text, converts them, and turns the
// outcome into one string that a test can compare. A maker's result goes to Convert, which calls
// VariantChangeTypeEx and passes a successful result on to Describe, while a failure becomes text
// carrying its code. Describe picks the union member by vt, sends floating values through
// Shortest, and sends currency and decimals to Scaled as a sign and a 128-bit magnitude. No state
// is kept between calls.
__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

inline Variant Empty() {
    return Variant();
}
inline Variant Null() {
    return Variant::Null();
}
// The int parameter lets a case use a plain literal; the cast selects the constructor and drops
// higher bits, so I1(200) holds -56.
inline Variant I1(int v) {
    return Variant(static_cast<signed char>(v));
}
inline Variant UI1(unsigned v) {
    return Variant(static_cast<unsigned char>(v));
}
inline Variant I2(int v) {
    return Variant(static_cast<short>(v));
}
inline Variant UI2(unsigned v) {
    return Variant(static_cast<unsigned short>(v));
}
inline Variant I4(int v) {
    return Variant(v);
}
inline Variant UI4(unsigned v) {
    return Variant(v);
}
inline Variant I8(long long v) {
    return Variant(v);
}
inline Variant UI8(unsigned long long v) {
    return Variant(v);
}
inline Variant Int(int v) {
    Variant r(v);
    // I4 uses the same constructor, so the tag is replaced afterwards. The value survives because
    // intVal and lVal share the union's storage.
    r.vt = VT_INT;
    return r;
}
inline Variant UInt(unsigned v) {
    Variant r(v);
    r.vt = VT_UINT;
    return r;
}
inline Variant R4(float v) {
    return Variant(v);
}
inline Variant R8(double v) {
    return Variant(v);
}
inline Variant Date(double v) {
    return Variant::FromDate(v);
}
// Currency from its scaled integer: Cy(15000) is 1.5.
inline Variant Cy(long long scaled) {
    CY c;
    c.int64 = scaled;
    return Variant(c);
}
inline Variant Bool(short v) {
    Variant r(true);
    // Written directly so that a case can hold values other than -1 and 0: Bool(1) renders as
    // "BOOL 1".
    r.boolVal = v;
    return r;
}
inline Variant Str(std::u16string_view text) {
    return Variant(text);
}
// The value is (hi * 2^64 + lo) / 10^scale with the sign kept apart, so Dec(150, 2) renders as
// "DECIMAL 1.50" and Dec(0, 0, true) as "DECIMAL -0".
inline Variant Dec(unsigned long long lo, unsigned scale, bool negative = false, unsigned hi = 0) {
    DECIMAL d{};
    d.Lo64 = lo;
    d.Hi32 = hi;
    d.scale = static_cast<BYTE>(scale);
    d.sign = negative ? DECIMAL_NEG : 0;
    return Variant(d);
}

template <class Real>
inline std::string Shortest(Real value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same Real, so
    // 0.1f gives "0.1" rather than the digits of a widened double. It adds no terminator, hence
    // the end pointer.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Digits of a scaled integer with exactly `scale` fraction digits (trailing zeros kept).
inline std::string Scaled(bool negative, UInt128 magnitude, unsigned scale) {
    std::string digits;
    // The body runs once even for zero, which must give "0" and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    // Pads until one digit is left before the point: magnitude 5 at scale 4 becomes "00005", then
    // "0.0005".
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0) digits.insert(digits.size() - scale, ".");
    return (negative ? "-" : "") + digits;
}

inline std::string Describe(const VARIANT& v) {
    switch (v.vt) {
        case VT_EMPTY:
            return "EMPTY";
        case VT_NULL:
            return "NULL";
        case VT_I1:
            // Plain char may be unsigned on some platforms; the cast keeps -1 from printing as
            // 255.
            return "I1 " + std::to_string(static_cast<signed char>(v.cVal));
        case VT_UI1:
            return "UI1 " + std::to_string(v.bVal);
        case VT_I2:
            return "I2 " + std::to_string(v.iVal);
        case VT_UI2:
            return "UI2 " + std::to_string(v.uiVal);
        case VT_I4:
            return "I4 " + std::to_string(v.lVal);
        case VT_UI4:
            return "UI4 " + std::to_string(v.ulVal);
        case VT_I8:
            return "I8 " + std::to_string(v.llVal);
        case VT_UI8:
            return "UI8 " + std::to_string(v.ullVal);
        case VT_INT:
            return "INT " + std::to_string(v.intVal);
        case VT_UINT:
            return "UINT " + std::to_string(v.uintVal);
        case VT_R4:
            return "R4 " + Shortest(v.fltVal);
        case VT_R8:
            return "R8 " + Shortest(v.dblVal);
        case VT_DATE:
            return "DATE " + Shortest(v.date);
        case VT_BOOL:
            return "BOOL " + std::to_string(v.boolVal);
        case VT_ERROR:
            return "ERROR " + std::to_string(v.scode);
        case VT_CY: {
            const long long value = v.cyVal.int64;
            // Negating after widening to unsigned 128 bits gives even the lowest 64-bit value a
            // magnitude without overflow. For -15000 it is 15000, rendered "CY -1.5000".
            const UInt128 magnitude =
                value < 0 ? 0 - static_cast<UInt128>(static_cast<Int128>(value)) : value;
            return "CY " + Scaled(value < 0, magnitude, 4);
        }
        case VT_DECIMAL: {
            const UInt128 magnitude = (static_cast<UInt128>(v.decVal.Hi32) << 64) | v.decVal.Lo64;
            return "DECIMAL " + Scaled(v.decVal.sign & DECIMAL_NEG, magnitude, v.decVal.scale);
        }
        case VT_BSTR:
            return "BSTR \"" + ToUtf8(BstrView(v.bstrVal)) + "\"";
        case VT_DISPATCH:
            return v.pdispVal ? "DISPATCH" : "DISPATCH null";
        case VT_UNKNOWN:
            return v.punkVal ? "UNKNOWN" : "UNKNOWN null";
        default: {
            char buffer[32];
            // Types without a case show their raw tag, flag bits included: VT_ARRAY | VT_I4 gives
            // "VT 0x2003".
            std::snprintf(buffer, sizeof buffer, "VT 0x%04x", v.vt);
            return buffer;
        }
    }
}

// The outcome of a conversion: the rendered value, or the failure code as "error 0x8002000A".
inline std::string Convert(const VARIANT& source, VARTYPE vt, USHORT flags = 0) {
    Variant out;
    // The invariant locale keeps separators and date text independent of the machine's settings.
    const HRESULT hr = VariantChangeTypeEx(&out, &source, LOCALE_INVARIANT, flags, vt);
    if (FAILED(hr)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "error 0x%08X", static_cast<unsigned>(hr));
        return buffer;
    }
    return Describe(out);
}

// Compared with Convert's output as text, so the eight uppercase hex digits must match its format
// exactly.
inline const char* kOverflow = "error 0x8002000A";
inline const char* kMismatch = "error 0x80020005";

}  // namespace automation::testing
