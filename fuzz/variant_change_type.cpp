// Feeds arbitrary texts to VariantChangeType(Ex) for every destination type and checks what a
// caller relies on: success gives exactly the asked type, failure leaves the destination alone, and
// a value converted to text converts back without crashing. The same text also goes through the
// Var... functions, VarParseNumFromStr / VarNumFromParseNum and SysReAllocStringLen from inside
// itself.
//
// Input: byte 0 picks the destination type, byte 1 the flags and whether the rest is UTF-8 (then
// converted) or raw UTF-16 code units, byte 2 the LCID (low 3 bits) and the offset into the text
// for the reallocation.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <automation/automation.h>

namespace {

constexpr VARTYPE kTargets[] = {
    VT_EMPTY,
    VT_NULL,
    VT_I1,
    VT_UI1,
    VT_I2,
    VT_UI2,
    VT_I4,
    VT_UI4,
    VT_I8,
    VT_UI8,
    VT_INT,
    VT_UINT,
    VT_R4,
    VT_R8,
    VT_CY,
    VT_DATE,
    VT_BSTR,
    VT_BOOL,
    VT_DECIMAL,
    VT_ERROR,
    VT_DISPATCH,
    VT_UNKNOWN,
    VT_VARIANT,
    VT_RECORD,
    VARTYPE(VT_ARRAY | VT_UI1),
    VARTYPE(VT_ARRAY | VT_I4),
    VARTYPE(VT_BYREF | VT_I4),
    VARTYPE(15),
};

constexpr LCID kLocales[] = {
    LOCALE_INVARIANT, 0x0409, LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT, LOCALE_NEUTRAL, 0x0407,
    0x10409,          0x0411};

bool IsCarried(LCID lcid) {
    return lcid != 0x0407 && lcid != 0x0411;
}

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

std::u16string TextOf(const std::uint8_t* data, std::size_t size, bool utf8) {
    if (utf8) return automation::ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * 2);
    return text;
}

}  // namespace

// The Var... family on the same text: a number or date that parses formats again.
void VarFunctions(const std::u16string& text, LCID lcid, ULONG flags) {
    const bool carried = IsCarried(lcid);
    DATE date = 0;
    HRESULT hr = VarDateFromStr(text.c_str(), lcid, flags, &date);
    Require(carried || hr == E_INVALIDARG);
    if (SUCCEEDED(hr)) {
        BSTR back = nullptr;
        Require(SUCCEEDED(VarBstrFromDate(date, lcid, flags, &back)));
        SysFreeString(back);
    }
    DECIMAL dec{};
    if (SUCCEEDED(VarDecFromStr(text.c_str(), lcid, 0, &dec))) {
        BSTR back = nullptr;
        Require(SUCCEEDED(VarBstrFromDec(&dec, lcid, 0, &back)));
        SysFreeString(back);
        DECIMAL rounded{};
        Require(SUCCEEDED(VarDecRound(&dec, flags % 30, &rounded)));
        Require(VarDecCmp(&dec, &dec) == VARCMP_EQ);
    }
    double real = 0;
    if (SUCCEEDED(VarR8FromStr(text.c_str(), lcid, 0, &real))) {
        BSTR back = nullptr;
        Require(SUCCEEDED(VarBstrFromR8(real, lcid, 0, &back)));
        SysFreeString(back);
        SYSTEMTIME time{};
        if (VariantTimeToSystemTime(real, &time)) {
            double again = 0;
            Require(SystemTimeToVariantTime(&time, &again) == TRUE);
        }
    }
    CY money{};
    if (SUCCEEDED(VarCyFromStr(text.c_str(), lcid, 0, &money))) {
        CY rounded{};
        // Rounding a value near the end of the range may leave it: that is an overflow, never a crash.
        const HRESULT rounding = VarCyRound(money, static_cast<int>(flags % 6), &rounded);
        Require(SUCCEEDED(rounding) || rounding == DISP_E_OVERFLOW);
    }
    NUMPARSE parse{32, NUMPRS_STD & ~(flags << 1), 0, 0, 0, 0};
    BYTE digits[32];
    hr = VarParseNumFromStr(text.c_str(), lcid, 0, &parse, digits);
    Require(carried || hr == E_INVALIDARG);
    if (SUCCEEDED(hr)) {
        Require(parse.cDig >= 0 && parse.cDig <= 32 && parse.cchUsed >= 0 &&
                static_cast<std::size_t>(parse.cchUsed) <= text.size());
        VARIANT number;
        VariantInit(&number);
        if (SUCCEEDED(VarNumFromParseNum(&parse, digits, 0xFFFFFFFFu, &number)))
            Require(number.vt != VT_EMPTY);
        VariantClear(&number);
    }
}

// SysReAllocStringLen with a source inside the string being reallocated.
void ReallocateFromItself(const std::u16string& text, std::size_t offset, UINT length) {
    BSTR b = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    Require(b != nullptr);
    const std::size_t start = text.empty() ? 0 : offset % (text.size() + 1);
    Require(SysReAllocStringLen(&b, b + start, length) == TRUE);
    Require(SysStringLen(b) == length && b[length] == 0);
    const std::size_t kept = std::min<std::size_t>(length, text.size() - start);
    Require(std::u16string_view(b, kept) == std::u16string_view(text).substr(start, kept));
    SysFreeString(b);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const VARTYPE target = kTargets[data[0] % std::size(kTargets)];
    const USHORT flags = data[1] & (VARIANT_NOVALUEPROP | VARIANT_ALPHABOOL | VARIANT_LOCALBOOL);
    const bool utf8 = (data[1] & 0x80) != 0;
    const LCID lcid = kLocales[data[2] % std::size(kLocales)];
    const std::u16string text = TextOf(data + 3, size - 3, utf8);
    VarFunctions(text, lcid, data[1] & (VAR_TIMEVALUEONLY | VAR_DATEVALUEONLY | VAR_LOCALBOOL));
    ReallocateFromItself(text, data[2] >> 3, data[0] % 40);

    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    Require(source.bstrVal != nullptr);

    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = VariantChangeTypeEx(&result, &source, lcid, flags, target);
    Require(IsCarried(lcid) || hr == E_INVALIDARG || hr == DISP_E_BADVARTYPE);
    if (SUCCEEDED(hr)) {
        Require(result.vt == target);
        // Back to text and, when that worked, to the target again.
        VARIANT back;
        VariantInit(&back);
        if (SUCCEEDED(VariantChangeType(&back, &result, VARIANT_ALPHABOOL, VT_BSTR))) {
            Require(back.vt == VT_BSTR);
            VARIANT again;
            VariantInit(&again);
            VariantChangeType(&again, &back, 0, target);
            VariantClear(&again);
        }
        VariantClear(&back);
    } else {
        Require(result.vt == VT_EMPTY);
    }
    // In place: on failure the source must still be the same text.
    const HRESULT inPlace = VariantChangeTypeEx(&source, &source, lcid, flags, target);
    Require(inPlace == hr);
    if (FAILED(inPlace)) {
        Require(source.vt == VT_BSTR && SysStringLen(source.bstrVal) == text.size());
    }
    VariantClear(&result);
    VariantClear(&source);
    return 0;
}
