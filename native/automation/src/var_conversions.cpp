// The Var<To>From<From> family as thin functions over the coercion core (one macro table, no bodies of
// their own), and the number-parsing, date and DECIMAL / currency helpers of the same family.
#include <automation/var_conversions.h>

#include <cctype>
#include <cstring>
#include <string>
#include <type_traits>

#include <automation/oleauto.h>

#include "coercion.h"
#include "decimal.h"
#include "number_text.h"
#include "ole_date.h"

namespace automation::internal {

namespace {

// The options the Var... functions convert with: their own flags, VAR_... rather than VARIANT_...,
// and booleans always as words ("True" / "False"; VAR_LOCALBOOL names them in the culture, which
// for the cultures carried here gives the same words).
HRESULT VarOptions(LCID lcid, ULONG flags, CoercionOptions& options) {
    // A culture that FindCulture does not know makes the conversion fail; there is no fallback to
    // another one.
    options.culture = FindCulture(lcid);
    if (!options.culture) return E_INVALIDARG;
    options.lcid = lcid;
    options.boolAsWords = true;
    options.dateOnly = (flags & VAR_DATEVALUEONLY) != 0;
    options.timeOnly = (flags & VAR_TIMEVALUEONLY) != 0;
    return S_OK;
}

// One conversion: the value goes into a VARIANT of type `from`, through the core, and out of the
// VARIANT of type `to`.
template <class In, class Out>
HRESULT Convert(VARTYPE from, In in, VARTYPE to, Out* out, LCID lcid = LOCALE_USER_DEFAULT, ULONG flags = 0) {
    // A failed conversion leaves *out as it was, because it is written only after ChangeType
    // succeeds.
    if (!out) return E_INVALIDARG;
    CoercionOptions options;
    HRESULT hr = VarOptions(lcid, flags, options);
    if (FAILED(hr)) return hr;
    VARIANT source;
    VariantInit(&source);
    // The branch is picked at compile time: a DECIMAL and a string come by pointer and need a null
    // check, and the remaining types are plain values of up to 8 bytes.
    if constexpr (std::is_same_v<In, const DECIMAL*>) {
        if (!in) return E_INVALIDARG;
        source.decVal = *in;
    } else if constexpr (std::is_same_v<In, LPCOLESTR>) {
        if (!in) return E_INVALIDARG;
        // The core reads a BSTR, so the text is copied into one. The VariantClear below frees it.
        source.bstrVal = SysAllocString(in);
        if (!source.bstrVal) return E_OUTOFMEMORY;
    } else {
        static_assert(sizeof(In) <= sizeof(source.llVal));
        // The members of the VARIANT union share one address, so copying the bytes there fills the
        // member that belongs to the type.
        std::memcpy(&source.llVal, &in, sizeof(In));
    }
    // Set after the value, because a DECIMAL covers the whole VARIANT and assigning decVal
    // overwrites vt.
    source.vt = from;
    VARIANT result;
    VariantInit(&result);
    hr = ChangeType(&result, &source, options, to);
    // Done before hr is tested, so the temporary string is freed on failure too.
    VariantClear(&source);
    if (FAILED(hr)) return hr;
    if constexpr (std::is_same_v<Out, DECIMAL>) {
        *out = result.decVal;
    } else if constexpr (std::is_same_v<Out, BSTR>) {
        *out = result.bstrVal;  // the caller owns the new string
    } else {
        static_assert(sizeof(Out) <= sizeof(result.llVal));
        // result is not cleared afterwards: the plain types own nothing, and a string has passed
        // to the caller.
        std::memcpy(out, &result.llVal, sizeof(Out));
    }
    return S_OK;
}

// ASCII blanks only. A no-break space, for one, does not count and ends the scan.
bool IsWhite(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

}  // namespace

}  // namespace automation::internal

// Maps the type part of a function name to its VARTYPE, so that AUTOMATION_VAR_DEFINE can build
// both type arguments by token pasting.
#define AUTOMATION_VAR_VT_I1 VT_I1
#define AUTOMATION_VAR_VT_I2 VT_I2
#define AUTOMATION_VAR_VT_I4 VT_I4
#define AUTOMATION_VAR_VT_I8 VT_I8
#define AUTOMATION_VAR_VT_UI1 VT_UI1
#define AUTOMATION_VAR_VT_UI2 VT_UI2
#define AUTOMATION_VAR_VT_UI4 VT_UI4
#define AUTOMATION_VAR_VT_UI8 VT_UI8
#define AUTOMATION_VAR_VT_R4 VT_R4
#define AUTOMATION_VAR_VT_R8 VT_R8
#define AUTOMATION_VAR_VT_Cy VT_CY
#define AUTOMATION_VAR_VT_Date VT_DATE
#define AUTOMATION_VAR_VT_Bool VT_BOOL
#define AUTOMATION_VAR_VT_Dec VT_DECIMAL
// Str and Bstr are two spellings in the names for the same VARTYPE.
#define AUTOMATION_VAR_VT_Str VT_BSTR
#define AUTOMATION_VAR_VT_Bstr VT_BSTR
// Text on either side brings the lcid and dwFlags parameters into the call, with the leading comma
// included. The empty macros below add nothing, and Convert then uses its default arguments.
#define AUTOMATION_VAR_PASS_Str , lcid, dwFlags
#define AUTOMATION_VAR_PASS_Bstr , lcid, dwFlags
#define AUTOMATION_VAR_PASS_I1
#define AUTOMATION_VAR_PASS_I2
#define AUTOMATION_VAR_PASS_I4
#define AUTOMATION_VAR_PASS_I8
#define AUTOMATION_VAR_PASS_UI1
#define AUTOMATION_VAR_PASS_UI2
#define AUTOMATION_VAR_PASS_UI4
#define AUTOMATION_VAR_PASS_UI8
#define AUTOMATION_VAR_PASS_R4
#define AUTOMATION_VAR_PASS_R8
#define AUTOMATION_VAR_PASS_Cy
#define AUTOMATION_VAR_PASS_Date
#define AUTOMATION_VAR_PASS_Bool
#define AUTOMATION_VAR_PASS_Dec

extern "C" {

// For T = I4 and F = Str the body is Convert(VT_BSTR, in, VT_I4, out, lcid, dwFlags). For T = R8
// and F = I2 it is Convert(VT_I2, in, VT_R8, out).
#define AUTOMATION_VAR_DEFINE(T, F)                                                                \
    AUTOMATION_VAR_SIGNATURE(T, F) {                                                               \
        return automation::internal::Convert(AUTOMATION_VAR_VT_##F, in, AUTOMATION_VAR_VT_##T,     \
                                             out AUTOMATION_VAR_PASS_##F AUTOMATION_VAR_PASS_##T); \
    }
AUTOMATION_VAR_CONVERSIONS(AUTOMATION_VAR_DEFINE)
#undef AUTOMATION_VAR_DEFINE

HRESULT STDAPICALLTYPE VarParseNumFromStr(LPCOLESTR strIn, LCID lcid, ULONG dwFlags, NUMPARSE* pnumprs,
                                          BYTE* rgbDig) {
    using namespace automation::internal;
    // cDig is read as the capacity of rgbDig and later overwritten with the number of digits
    // stored.
    if (!strIn || !pnumprs || !rgbDig || pnumprs->cDig < 0) return E_INVALIDARG;
    const Culture* culture = FindCulture(lcid);
    if (!culture) return E_INVALIDARG;
    (void)dwFlags;  // LOCALE_NOUSEROVERRIDE: the cultures carried here have no user settings
    const ULONG allowed = pnumprs->dwInFlags;
    const std::u16string_view text(strIn);
    const std::u16string_view currency = culture->currency;
    ULONG found = 0;
    std::size_t i = 0;
    // An element is accepted when the caller allows it and the text has it, and is then recorded
    // in found. One that is not allowed stays unread, so the scan stops there.
    auto take = [&](ULONG flag, bool condition) {
        if (!(allowed & flag) || !condition) return false;
        found |= flag;
        return true;
    };
    // Reading past the end gives a null character, which matches none of the tests, so the scan
    // needs no separate length checks.
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : u'\0'; };
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    // The prefix: blanks, a sign, a parenthesis, the currency symbol.
    while (take(NUMPRS_LEADING_WHITE, IsWhite(at(i)))) ++i;
    if (take(NUMPRS_PARENS, at(i) == u'(')) ++i;
    if (take(NUMPRS_LEADING_PLUS, at(i) == u'+') || take(NUMPRS_LEADING_MINUS, at(i) == u'-')) ++i;
    if (take(NUMPRS_CURRENCY, !currency.empty() && text.substr(i, currency.size()) == currency))
        i += currency.size();
    // A second chance for a sign, after the currency symbol, for text such as "$-5". It is skipped
    // when a sign came first, so two signs are not accepted.
    if (!(found & (NUMPRS_LEADING_PLUS | NUMPRS_LEADING_MINUS)) &&
        (take(NUMPRS_LEADING_PLUS, at(i) == u'+') || take(NUMPRS_LEADING_MINUS, at(i) == u'-'))) {
        ++i;
    }
    // The number proper begins here. ParseNumber later gets just this part, without sign, symbol
    // or parentheses.
    const std::size_t numberStart = i;
    bool anyDigit = false;
    if (take(NUMPRS_HEX_OCT, at(i) == u'&')) {
        ++i;
        const bool hex = at(i) == u'H' || at(i) == u'h';
        // "&H" starts a hexadecimal number, and "&O" or a bare "&" an octal one.
        if (hex || at(i) == u'O' || at(i) == u'o') ++i;
        // isxdigit is defined for unsigned char values only, so characters from 128 up are
        // replaced by 0, which is no digit.
        while ((hex && std::isxdigit(static_cast<unsigned char>(at(i) < 128 ? at(i) : 0))) ||
               (!hex && at(i) >= u'0' && at(i) <= u'7')) {
            ++i, anyDigit = true;
        }
    } else {
        // A thousands separator counts only after a first digit. The distance between separators
        // is not checked in this scan.
        while (isDigit(at(i)) || (anyDigit && take(NUMPRS_THOUSANDS, at(i) == u','))) {
            anyDigit = anyDigit || isDigit(at(i));
            ++i;
        }
        // Digits after the point count as well, so ".5" is a number while "." alone is not.
        if (take(NUMPRS_DECIMAL, at(i) == u'.')) {
            ++i;
            while (isDigit(at(i))) ++i, anyDigit = true;
        }
        if (anyDigit && (at(i) == u'e' || at(i) == u'E') && (allowed & NUMPRS_EXPONENT)) {
            // Looks ahead before accepting the exponent. In "12e+" no digit follows, so i stays at
            // the "e" and the number is 12.
            std::size_t k = i + 1;
            if (at(k) == u'+' || at(k) == u'-') ++k;
            if (isDigit(at(k))) {
                found |= NUMPRS_EXPONENT;
                while (isDigit(at(k))) ++k;
                i = k;
            }
        }
    }
    if (!anyDigit) return DISP_E_TYPEMISMATCH;
    const std::size_t numberEnd = i;
    // The suffix: the currency symbol, a sign, the closing parenthesis, blanks.
    if (!(found & NUMPRS_CURRENCY) &&
        take(NUMPRS_CURRENCY, !currency.empty() && text.substr(i, currency.size()) == currency)) {
        i += currency.size();
    }
    // A trailing sign is considered only when none was found in front.
    if (!(found & (NUMPRS_LEADING_PLUS | NUMPRS_LEADING_MINUS)) &&
        (take(NUMPRS_TRAILING_PLUS, at(i) == u'+') || take(NUMPRS_TRAILING_MINUS, at(i) == u'-'))) {
        ++i;
    }
    if (found & NUMPRS_PARENS) {
        // An opening parenthesis has to be closed: "(5" is a type mismatch, while "(5)" means -5.
        if (at(i) != u')') return DISP_E_TYPEMISMATCH;
        ++i;
    }
    while (take(NUMPRS_TRAILING_WHITE, IsWhite(at(i)))) ++i;
    // Without NUMPRS_USE_ALL, text left over is no error, and cchUsed tells the caller where the
    // number ended.
    if ((allowed & NUMPRS_USE_ALL) && i != text.size()) return DISP_E_TYPEMISMATCH;

    ParsedNumber number;
    if (!ParseNumber(text.substr(numberStart, numberEnd - numberStart), number)) return DISP_E_TYPEMISMATCH;
    // The sign comes from the flags alone, since ParseNumber saw only the digits. Parentheses
    // count as a minus.
    const bool negative = (found & (NUMPRS_LEADING_MINUS | NUMPRS_TRAILING_MINUS | NUMPRS_PARENS)) != 0;
    std::string digits;
    std::int64_t power = 0;
    // No error return follows, so a failed call leaves *pnumprs and rgbDig unchanged.
    pnumprs->nBaseShift = 0;
    if (number.isBitPattern) {
        const bool hex = text[numberStart + 1] == u'H' || text[numberStart + 1] == u'h';
        pnumprs->nBaseShift = hex ? 4 : 3;
        const int shift = pnumprs->nBaseShift;
        // Walks the 64 bits from the top in groups of 4 or 3. Hexadecimal starts at bit 60; octal
        // starts at bit 63 with a group of one bit, as 64 is not a multiple of 3. Leading zeros
        // are skipped, so &H1F gives the digits 1 and 15.
        for (int top = 64 - (64 % shift == 0 ? shift : 64 % shift); top >= 0; top -= shift) {
            const auto digit = static_cast<int>((number.bits >> top) & ((1u << shift) - 1));
            if (digit != 0 || !digits.empty()) digits.push_back(static_cast<char>(digit));
        }
        if (digits.empty()) digits.push_back(0);
    } else {
        // rgbDig takes digit values from 0 to 9, not characters.
        for (char c : number.digits) digits.push_back(static_cast<char>(c - '0'));
        power = number.exponent;
        // Zero is given as one digit 0, not as an empty list.
        if (digits.empty()) digits.push_back(0);
        // Trailing zeros go into the power of ten.
        while (digits.size() > 1 && digits.back() == 0) digits.pop_back(), ++power;
    }
    if (number.inexact) found |= NUMPRS_INEXACT;
    // Digits beyond the capacity are cut off, not rounded. For 12345 with room for 3, the result
    // is 1, 2, 3 with power 2 and NUMPRS_INEXACT.
    if (static_cast<std::size_t>(pnumprs->cDig) < digits.size()) {
        for (std::size_t k = static_cast<std::size_t>(pnumprs->cDig); k < digits.size(); ++k) {
            // Dropping zeros loses nothing, so only another digit marks the result as inexact.
            if (digits[k] != 0) found |= NUMPRS_INEXACT;
        }
        if (pnumprs->nBaseShift == 0) power += static_cast<std::int64_t>(digits.size()) - pnumprs->cDig;
        digits.resize(static_cast<std::size_t>(pnumprs->cDig));
    }
    if (negative) found |= NUMPRS_NEG;
    // The size is at most the cDig passed in, so rgbDig must have room for that many bytes.
    std::memcpy(rgbDig, digits.data(), digits.size());
    pnumprs->cDig = static_cast<INT>(digits.size());
    pnumprs->dwOutFlags = found;
    pnumprs->cchUsed = static_cast<INT>(i);
    pnumprs->nPwr10 = static_cast<INT>(power);
    return S_OK;
}

HRESULT STDAPICALLTYPE VarNumFromParseNum(NUMPARSE* pnumprs, BYTE* rgbDig, ULONG dwVtBits, VARIANT* pvar) {
    using namespace automation::internal;
    if (!pnumprs || !rgbDig || !pvar || pnumprs->cDig < 0) return E_INVALIDARG;
    // The parsed number as invariant text, converted by the core into the smallest allowed type.
    std::string text = (pnumprs->dwOutFlags & NUMPRS_NEG) ? "-" : "";
    if (pnumprs->nBaseShift == 3 || pnumprs->nBaseShift == 4) {
        text = pnumprs->nBaseShift == 4 ? "&H" : "&O";
        for (int k = 0; k < pnumprs->cDig; ++k) {
            // The digit indexes the character table below, so it has to be below 16, or below 8
            // for octal.
            if (rgbDig[k] >= (1u << pnumprs->nBaseShift)) return E_INVALIDARG;
            text.push_back("0123456789ABCDEF"[rgbDig[k]]);
        }
    } else if (pnumprs->nBaseShift == 0) {
        for (int k = 0; k < pnumprs->cDig; ++k) {
            if (rgbDig[k] > 9) return E_INVALIDARG;
            text.push_back(static_cast<char>('0' + rgbDig[k]));
        }
        // No digits at all stand for zero.
        if (pnumprs->cDig == 0) text.push_back('0');
        // The digits 1 and 2 with nPwr10 -1 become "12e-1", which is 1.2.
        text += "e" + std::to_string(pnumprs->nPwr10);
    } else {
        return E_INVALIDARG;
    }
    // The text is pure ASCII, so widening it character by character is exact.
    std::u16string wide(text.begin(), text.end());
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (!source.bstrVal) return E_OUTOFMEMORY;
    CoercionOptions options;
    options.culture = FindCulture(LOCALE_INVARIANT);
    // Integers first, smallest first; then the types that hold fractions.
    ParsedNumber number;
    ParseNumber(wide, number);
    // A value with a fraction, such as 15e-1, skips the integer types, which would round it.
    const bool integral = number.isBitPattern || number.digits.empty() || number.exponent >= 0;
    constexpr VARTYPE kIntegers[] = {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_I8, VT_UI8};
    constexpr VARTYPE kReals[] = {VT_R4, VT_R8, VT_DECIMAL, VT_CY};
    // Stays in place when no allowed type can hold the value.
    HRESULT hr = DISP_E_OVERFLOW;
    auto attempt = [&](VARTYPE vt) {
        // The bit for a type in dwVtBits is 1 shifted left by its VARTYPE.
        if (!(dwVtBits & (1u << vt))) return false;
        if (vt == VT_R4 && number.digits.size() > 7) return false;  // a float would lose digits
        VARIANT result;
        VariantInit(&result);
        // A failed conversion means the value does not fit this type, and the next candidate is
        // tried.
        if (FAILED(ChangeType(&result, &source, options, vt))) return false;
        // The types tried here own no memory, so a bitwise copy is enough. What pvar held before
        // is overwritten, not cleared.
        std::memcpy(pvar, &result, sizeof(VARIANT));
        hr = S_OK;
        return true;
    };
    bool done = false;
    // With VT_I1, VT_UI1 and VT_I2 allowed, 300 is over 127 and over 255, so it becomes a VT_I2.
    if (integral) {
        for (VARTYPE vt : kIntegers) {
            if ((done = attempt(vt))) break;
        }
    }
    // Also reached by whole numbers for which no integer type was allowed or large enough.
    if (!done) {
        for (VARTYPE vt : kReals) {
            if ((done = attempt(vt))) break;
        }
    }
    if (!done && (dwVtBits & VTBIT_R4) && !(dwVtBits & ~(ULONG)VTBIT_R4)) done = attempt(VT_R4);
    VariantClear(&source);
    return hr;
}

INT STDAPICALLTYPE VariantTimeToSystemTime(DOUBLE vtime, LPSYSTEMTIME lpSystemTime) {
    using namespace automation::internal;
    DateParts parts{};
    // A date that SplitDate cannot handle gives FALSE and leaves *lpSystemTime unwritten.
    if (!lpSystemTime || !SplitDate(vtime, parts)) return FALSE;
    // The day number is rebuilt from the date parts without the time, so the weekday agrees with
    // the date that is returned. Day 1 gives (1 + 6) % 7 = 0, Sunday. Adding 7 before the second %
    // 7 keeps days before 1899-12-30 in range: day -8 gives -2, then 5, Friday.
    DATE day = 0;
    JoinDate(DateParts{parts.year, parts.month, parts.day, 0, 0, 0}, 0, day);
    // Day 0 (30 December 1899) was a Saturday.
    const auto weekday = static_cast<int>(((static_cast<long long>(day) + 6) % 7 + 7) % 7);
    *lpSystemTime = SYSTEMTIME{static_cast<WORD>(parts.year),   static_cast<WORD>(parts.month),
                               static_cast<WORD>(weekday),      static_cast<WORD>(parts.day),
                               static_cast<WORD>(parts.hour),   static_cast<WORD>(parts.minute),
                               static_cast<WORD>(parts.second), 0};
    return TRUE;
}

INT STDAPICALLTYPE SystemTimeToVariantTime(LPSYSTEMTIME lpSystemTime, DOUBLE* pvtime) {
    using namespace automation::internal;
    if (!lpSystemTime || !pvtime) return FALSE;
    const SYSTEMTIME& t = *lpSystemTime;
    // wDayOfWeek is ignored; so are the milliseconds, as the reverse conversion rounds to seconds.
    const DateParts parts{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
    DATE value = 0;
    // Parts that JoinDate rejects give FALSE, and *pvtime keeps its value.
    if (!JoinDate(parts, 0, value)) return FALSE;
    *pvtime = value;
    return TRUE;
}

// The outcome comes back as one of the VARCMP_ codes in the HRESULT, so testing for S_OK does not
// tell whether the call worked.
HRESULT STDAPICALLTYPE VarDecCmp(const DECIMAL* pdecLeft, const DECIMAL* pdecRight) {
    using namespace automation::internal;
    if (!pdecLeft || !pdecRight) return E_INVALIDARG;
    DecimalValue left, right;
    if (FAILED(ReadDecimal(*pdecLeft, left)) || FAILED(ReadDecimal(*pdecRight, right))) return E_INVALIDARG;
    // With different signs the magnitudes do not matter.
    if (left.negative != right.negative) return left.negative ? VARCMP_LT : VARCMP_GT;
    // Both at scale 28: the digits of the magnitudes followed by the missing zeros.
    auto digits = [](const DecimalValue& v) {
        // Zero becomes an empty text, shorter than that of every other value, so zeros of
        // different scales compare equal.
        std::string text = v.magnitude == 0 ? "" : FormatUnsigned(v.magnitude);
        // Text is used because a 96-bit magnitude times up to 10^28 does not fit in 128 bits.
        return text.empty() ? text
                            : text + std::string(static_cast<std::size_t>(kMaxDecimalScale - v.scale), '0');
    };
    const std::string a = digits(left), b = digits(right);
    // Without leading zeros the longer text is the larger number, and equal lengths compare digit
    // by digit. 1.5 and 1.25 both have 29 digits, and "15..." sorts after "125...", so 1.5 is
    // greater.
    int order = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
    // Both are negative here, and the larger magnitude is the smaller number: -1.5 is below -1.25.
    if (left.negative) order = -order;
    return order < 0 ? VARCMP_LT : order > 0 ? VARCMP_GT : VARCMP_EQ;
}

HRESULT STDAPICALLTYPE VarDecRound(const DECIMAL* pdecIn, int cDecimals, DECIMAL* pdecResult) {
    using namespace automation::internal;
    if (!pdecIn || !pdecResult || cDecimals < 0) return E_INVALIDARG;
    DecimalValue value;
    if (FAILED(ReadDecimal(*pdecIn, value))) return E_INVALIDARG;
    // A value that already has no more than cDecimals places is passed on with its scale; no zeros
    // are added.
    if (cDecimals < value.scale) {
        // Half to even, the same for both signs.
        UInt128 magnitude = 0;
        RoundDecimal(value, cDecimals, magnitude);
        value.magnitude = magnitude;
        // The scale has to change together with the magnitude: 2.45 rounded to one place is 24 at
        // scale 1.
        value.scale = cDecimals;
    }
    *pdecResult = WriteDecimal(value);
    return S_OK;
}

HRESULT STDAPICALLTYPE VarCyRound(CY cyIn, int cDecimals, CY* pcyResult) {
    if (!pcyResult || cDecimals < 0) return E_INVALIDARG;
    // A CY is an integer count of ten-thousandths, so there is nothing to round from four places
    // on.
    if (cDecimals >= 4) {
        *pcyResult = cyIn;
        return S_OK;
    }
    // Half to even, the same for both signs (the sound result; see docs/using.md).
    std::int64_t unit = 1;
    // One step of the wanted precision in ten-thousandths: 100 for two places, 10000 for none.
    for (int k = cDecimals; k < 4; ++k) unit *= 10;
    const std::int64_t value = cyIn.int64;
    // Division cuts toward zero, so quotient and remainder carry the sign of the value and
    // rounding works on the magnitude.
    std::int64_t quotient = value / unit;
    const std::int64_t remainder = value % unit;
    // The remainder is below 10000, so doubling it cannot overflow. Comparing the double with unit
    // avoids halving.
    const std::int64_t twice = (remainder < 0 ? -remainder : remainder) * 2;
    // To two places, 1.2350 is 123 remainder 50, a tie with an odd quotient, and becomes 1.24.
    // 1.2450 is 124 remainder 50, already even, and also gives 1.24.
    if (twice > unit || (twice == unit && (quotient & 1))) quotient += value < 0 ? -1 : 1;
    // Rounding the largest values up leaves the currency range.
    if (__builtin_mul_overflow(quotient, unit, &pcyResult->int64)) return DISP_E_OVERFLOW;
    return S_OK;
}

}  // extern "C"
