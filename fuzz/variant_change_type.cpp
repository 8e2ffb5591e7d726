// Feeds arbitrary texts to VariantChangeType(Ex) for every destination type and checks what a
// caller relies on: success gives exactly the asked type, failure leaves the destination alone, and
// a value converted to text converts back without crashing.
//
// Input: byte 0 picks the destination type, byte 1 the flags and whether the rest is UTF-8 (then
// converted) or raw UTF-16 code units.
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const VARTYPE target = kTargets[data[0] % std::size(kTargets)];
    const USHORT flags = data[1] & (VARIANT_NOVALUEPROP | VARIANT_ALPHABOOL | VARIANT_LOCALBOOL);
    const bool utf8 = (data[1] & 0x80) != 0;
    const std::u16string text = TextOf(data + 2, size - 2, utf8);

    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    Require(source.bstrVal != nullptr);

    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = VariantChangeTypeEx(&result, &source, LOCALE_INVARIANT, flags, target);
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
    const HRESULT inPlace = VariantChangeType(&source, &source, flags, target);
    Require(inPlace == hr);
    if (FAILED(inPlace)) {
        Require(source.vt == VT_BSTR && SysStringLen(source.bstrVal) == text.size());
    }
    VariantClear(&result);
    VariantClear(&source);
    return 0;
}
