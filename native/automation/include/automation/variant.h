// automation::Variant: an owning VARIANT. It IS a VARIANT (same 24 bytes, no other members), so a
// Variant* can be passed wherever a VARIANT* is expected and an array of Variants is an array of VARIANTs.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <automation/bstr.h>
#include <automation/com_ptr.h>
#include <automation/error.h>
#include <automation/oleauto.h>

namespace automation {

class Variant : public tagVARIANT {
  public:
    Variant() noexcept { VariantInit(this); }
    // A deep copy of a raw VARIANT (VariantCopy).
    explicit Variant(const VARIANT& other) {
        VariantInit(this);
        Check(VariantCopy(this, &other));
    }
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept {
        std::memcpy(static_cast<VARIANT*>(this), static_cast<VARIANT*>(&other), sizeof(VARIANT));
        VariantInit(&other);
    }
    ~Variant() { VariantClear(this); }

    Variant& operator=(const Variant& other) {
        if (this != &other) Check(VariantCopy(this, &other));
        return *this;
    }
    Variant& operator=(Variant&& other) noexcept {
        Variant(std::move(other)).Swap(*this);
        return *this;
    }

    // Scalars take the VARTYPE of their C++ type (long is 64 bits here, hence VT_I8).
    Variant(bool value) noexcept {
        Init(VT_BOOL);
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    Variant(char value) noexcept {
        Init(VT_I1);
        cVal = value;
    }
    Variant(signed char value) noexcept {
        Init(VT_I1);
        cVal = static_cast<CHAR>(value);
    }
    Variant(unsigned char value) noexcept {
        Init(VT_UI1);
        bVal = value;
    }
    Variant(short value) noexcept {
        Init(VT_I2);
        iVal = value;
    }
    Variant(unsigned short value) noexcept {
        Init(VT_UI2);
        uiVal = value;
    }
    Variant(char16_t value) noexcept {
        Init(VT_UI2);
        uiVal = static_cast<USHORT>(value);
    }
    Variant(int value) noexcept {
        Init(VT_I4);
        lVal = value;
    }
    Variant(unsigned int value) noexcept {
        Init(VT_UI4);
        ulVal = value;
    }
    Variant(long value) noexcept {
        Init(VT_I8);
        llVal = static_cast<LONGLONG>(value);
    }
    Variant(long long value) noexcept {
        Init(VT_I8);
        llVal = static_cast<LONGLONG>(value);
    }
    Variant(unsigned long value) noexcept {
        Init(VT_UI8);
        ullVal = static_cast<ULONGLONG>(value);
    }
    Variant(unsigned long long value) noexcept {
        Init(VT_UI8);
        ullVal = static_cast<ULONGLONG>(value);
    }
    Variant(float value) noexcept {
        Init(VT_R4);
        fltVal = value;
    }
    Variant(double value) noexcept {
        Init(VT_R8);
        dblVal = value;
    }
    Variant(const CY& value) noexcept {
        Init(VT_CY);
        cyVal = value;
    }
    Variant(const DECIMAL& value) noexcept {
        VariantInit(this);
        decVal = value;
        vt = VT_DECIMAL;  // vt overlays wReserved of the DECIMAL, so it is set last
    }
    // Texts become VT_BSTR; std::string and const char* are UTF-8.
    Variant(std::u16string_view text) { SetBstr(Bstr(text)); }
    Variant(const char16_t* text) { SetBstr(Bstr(text)); }
    Variant(const std::u16string& text) { SetBstr(Bstr(std::u16string_view(text))); }
    Variant(std::string_view utf8) { SetBstr(Bstr(utf8)); }
    Variant(const char* utf8) { SetBstr(Bstr(utf8)); }
    Variant(const std::string& utf8) { SetBstr(Bstr(std::string_view(utf8))); }
    Variant(const Bstr& text) { SetBstr(Bstr(text)); }
    Variant(Bstr&& text) noexcept { SetBstr(std::move(text)); }
    // Interfaces are shared (AddRef); a null pointer gives VT_DISPATCH / VT_UNKNOWN holding null.
    Variant(IDispatch* object) noexcept {
        Init(VT_DISPATCH);
        pdispVal = object;
        if (object) object->AddRef();
    }
    Variant(IUnknown* object) noexcept {
        Init(VT_UNKNOWN);
        punkVal = object;
        if (object) object->AddRef();
    }
    Variant(const ComPtr<IDispatch>& object) noexcept : Variant(object.Get()) {}
    Variant(const ComPtr<IUnknown>& object) noexcept : Variant(object.Get()) {}
    // Ambiguous between the interface and text constructors; say what is meant instead.
    Variant(std::nullptr_t) = delete;

    static Variant Null() noexcept {
        Variant v;
        v.vt = VT_NULL;
        return v;
    }
    static Variant FromDate(DATE value) noexcept {
        Variant v;
        v.vt = VT_DATE;
        v.date = value;
        return v;
    }
    static Variant FromError(SCODE value) noexcept {
        Variant v;
        v.vt = VT_ERROR;
        v.scode = value;
        return v;
    }
    // The value automation passes for an omitted optional argument.
    static Variant Missing() noexcept { return FromError(DISP_E_PARAMNOTFOUND); }
    // Takes over a SAFEARRAY the caller owns, as VT_ARRAY | elementType.
    static Variant AdoptArray(SAFEARRAY* array, VARTYPE elementType) noexcept {
        Variant v;
        v.vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
        v.parray = array;
        return v;
    }
    // Takes over the contents of a raw VARIANT and leaves it VT_EMPTY.
    static Variant Adopt(VARIANT& raw) noexcept {
        Variant v;
        std::memcpy(static_cast<VARIANT*>(&v), &raw, sizeof(VARIANT));
        VariantInit(&raw);
        return v;
    }
    // Gives up the contents; the caller owns the returned VARIANT.
    [[nodiscard]] VARIANT Detach() noexcept {
        VARIANT raw;
        std::memcpy(&raw, static_cast<VARIANT*>(this), sizeof(VARIANT));
        VariantInit(this);
        return raw;
    }
    void Swap(Variant& other) noexcept {
        VARIANT raw;
        std::memcpy(&raw, static_cast<VARIANT*>(this), sizeof(VARIANT));
        std::memcpy(static_cast<VARIANT*>(this), static_cast<VARIANT*>(&other), sizeof(VARIANT));
        std::memcpy(static_cast<VARIANT*>(&other), &raw, sizeof(VARIANT));
    }
    void Clear() noexcept { VariantClear(this); }
    // For out parameters (pVarResult): clears and returns this VARIANT.
    VARIANT* ReleaseAndGetAddressOf() noexcept {
        VariantClear(this);
        return this;
    }

    VARTYPE Type() const noexcept { return vt; }
    bool IsEmpty() const noexcept { return vt == VT_EMPTY; }
    bool IsNull() const noexcept { return vt == VT_NULL; }

    // Coercion through VariantChangeTypeEx (invariant culture); failures throw Error with the HRESULT
    // (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW ...).
    Variant ChangeType(VARTYPE type, USHORT flags = 0) const {
        Variant out;
        Check(VariantChangeTypeEx(&out, this, LOCALE_INVARIANT, flags, type));
        return out;
    }
    bool ToBool() const { return ChangeType(VT_BOOL).boolVal != VARIANT_FALSE; }
    std::int8_t ToInt8() const { return static_cast<std::int8_t>(ChangeType(VT_I1).cVal); }
    std::uint8_t ToUInt8() const { return ChangeType(VT_UI1).bVal; }
    std::int16_t ToInt16() const { return ChangeType(VT_I2).iVal; }
    std::uint16_t ToUInt16() const { return ChangeType(VT_UI2).uiVal; }
    std::int32_t ToInt32() const { return ChangeType(VT_I4).lVal; }
    std::uint32_t ToUInt32() const { return ChangeType(VT_UI4).ulVal; }
    std::int64_t ToInt64() const { return ChangeType(VT_I8).llVal; }
    std::uint64_t ToUInt64() const { return ChangeType(VT_UI8).ullVal; }
    float ToFloat() const { return ChangeType(VT_R4).fltVal; }
    double ToDouble() const { return ChangeType(VT_R8).dblVal; }
    DATE ToDate() const { return ChangeType(VT_DATE).date; }
    CY ToCurrency() const { return ChangeType(VT_CY).cyVal; }
    DECIMAL ToDecimal() const {
        DECIMAL d = ChangeType(VT_DECIMAL).decVal;
        d.wReserved = 0;
        return d;
    }
    Bstr ToBstr() const {
        Variant text = ChangeType(VT_BSTR, VARIANT_ALPHABOOL);  // booleans read "True" / "False"
        return Bstr::Adopt(std::exchange(text.bstrVal, nullptr));
    }
    // UTF-8.
    std::string ToString() const { return ToBstr().ToUtf8(); }
    std::u16string ToU16String() const { return ToBstr().ToU16String(); }
    ComPtr<IDispatch> ToDispatch() const {
        Variant object = ChangeType(VT_DISPATCH);
        return ComPtr<IDispatch>::Adopt(std::exchange(object.pdispVal, nullptr));
    }
    ComPtr<IUnknown> ToUnknown() const {
        Variant object = ChangeType(VT_UNKNOWN);
        return ComPtr<IUnknown>::Adopt(std::exchange(object.punkVal, nullptr));
    }

  private:
    void Init(VARTYPE type) noexcept {
        VariantInit(this);
        vt = type;
    }
    void SetBstr(Bstr text) noexcept {
        VariantInit(this);
        vt = VT_BSTR;
        bstrVal = text.Detach();
    }
};

static_assert(sizeof(Variant) == sizeof(VARIANT), "a Variant must be usable as a VARIANT");
static_assert(std::is_standard_layout_v<Variant>, "a Variant must be usable as a VARIANT");

// Marks an argument that the callee may write back (VT_BYREF | VT_VARIANT pointing at target).
struct ByRef {
    explicit ByRef(VARIANT& target) noexcept : target(&target) {}
    VARIANT* target;
};

}  // namespace automation
