// Small helpers for tests that drive IDispatch directly: arguments built left to right, the raw
// HRESULT, result, exception information and argument-error index of one Invoke kept together.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <automation/com_ptr.h>
#include <automation/interfaces.h>
#include <automation/oleauto.h>

namespace velorin::test {

// A VARIANT that owns what it holds.
class OwnedVariant {
  public:
    OwnedVariant() noexcept { VariantInit(&v_); }
    explicit OwnedVariant(const VARIANT& adopt) noexcept : v_(adopt) {}
    OwnedVariant(const OwnedVariant& other) : OwnedVariant() { VariantCopy(&v_, &other.v_); }
    OwnedVariant(OwnedVariant&& other) noexcept : v_(other.v_) { VariantInit(&other.v_); }
    OwnedVariant& operator=(OwnedVariant other) noexcept {
        std::swap(v_, other.v_);
        return *this;
    }
    ~OwnedVariant() { VariantClear(&v_); }

    VARIANT* operator&() noexcept { return &v_; }
    const VARIANT* operator->() const noexcept { return &v_; }
    VARIANT* operator->() noexcept { return &v_; }
    const VARIANT& get() const noexcept { return v_; }
    VARIANT Detach() noexcept {
        VARIANT out = v_;
        VariantInit(&v_);
        return out;
    }

  private:
    VARIANT v_;
};

inline std::string Utf8(const char16_t* text, size_t length) {
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < length)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

inline std::string Utf8(BSTR text) {
    return text == nullptr ? std::string() : Utf8(text, SysStringLen(text));
}

inline std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp;
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        i += 1 + extra;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// Argument makers: each returns a VARIANT that the call's argument list then owns.

// An initialised VARIANT of the given type; the maker then sets its value.
inline VARIANT OfType(VARTYPE vt) {
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    return v;
}
inline VARIANT I4(LONG value) {
    VARIANT v = OfType(VT_I4);
    v.lVal = value;
    return v;
}
inline VARIANT I2(SHORT value) {
    VARIANT v = OfType(VT_I2);
    v.iVal = value;
    return v;
}
inline VARIANT I8(LONGLONG value) {
    VARIANT v = OfType(VT_I8);
    v.llVal = value;
    return v;
}
inline VARIANT UI1(BYTE value) {
    VARIANT v = OfType(VT_UI1);
    v.bVal = value;
    return v;
}
inline VARIANT UI2(USHORT value) {
    VARIANT v = OfType(VT_UI2);
    v.uiVal = value;
    return v;
}
inline VARIANT UI4(ULONG value) {
    VARIANT v = OfType(VT_UI4);
    v.ulVal = value;
    return v;
}
inline VARIANT R4(float value) {
    VARIANT v = OfType(VT_R4);
    v.fltVal = value;
    return v;
}
inline VARIANT R8(double value) {
    VARIANT v = OfType(VT_R8);
    v.dblVal = value;
    return v;
}
inline VARIANT Bool(bool value) {
    VARIANT v = OfType(VT_BOOL);
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}
inline VARIANT Date(double oleDate) {
    VARIANT v = OfType(VT_DATE);
    v.date = oleDate;
    return v;
}
inline VARIANT Str(const std::string& text) {
    const std::u16string wide = Utf16(text);
    VARIANT v = OfType(VT_BSTR);
    v.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return v;
}
inline VARIANT Empty() {
    return OfType(VT_EMPTY);
}
inline VARIANT Null() {
    return OfType(VT_NULL);
}
// The automation mark of an omitted optional argument.
inline VARIANT Missing() {
    VARIANT v = OfType(VT_ERROR);
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}
inline VARIANT Dec(ULONGLONG lo64, BYTE scale, bool negative) {
    VARIANT v;
    VariantInit(&v);
    v.decVal.Lo64 = lo64;
    v.decVal.Hi32 = 0;
    v.decVal.scale = scale;
    v.decVal.sign = negative ? DECIMAL_NEG : 0;
    // A DECIMAL fills the whole VARIANT, its reserved first word being the type field: type goes in last.
    v.vt = VT_DECIMAL;
    return v;
}
// Shares the pointer: takes a reference of its own.
inline VARIANT Disp(IDispatch* p) {
    VARIANT v = OfType(VT_DISPATCH);
    v.pdispVal = p;
    if (p != nullptr) p->AddRef();
    return v;
}
// A by-reference argument pointing at a caller-owned VARIANT (the list does not free the target).
inline VARIANT RefVariant(VARIANT* target) {
    VARIANT v = OfType(VT_BYREF | VT_VARIANT);
    v.pvarVal = target;
    return v;
}
inline VARIANT Ref(VARTYPE vt, void* location) {
    VARIANT v = OfType(static_cast<VARTYPE>(VT_BYREF | vt));
    v.byref = location;
    return v;
}

struct CallResult {
    HRESULT hr = E_UNEXPECTED;
    OwnedVariant value;
    UINT argumentError = ~0u;
    std::string description;
    std::string source;
    SCODE scode = 0;
};

// Frees what an EXCEPINFO holds after copying its texts into the result.
inline void TakeExceptionInfo(EXCEPINFO& info, CallResult& result) {
    result.description = Utf8(info.bstrDescription);
    result.source = Utf8(info.bstrSource);
    result.scode = info.scode;
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
}

// One Invoke with arguments given left to right (they are reversed into DISPPARAMS order and freed
// afterwards) and optional named arguments (identifier, value) placed in front as automation wants.
inline CallResult Invoke(IDispatch* target, DISPID id, WORD flags, std::vector<VARIANT> arguments = {},
                         std::vector<std::pair<DISPID, VARIANT>> named = {}) {
    std::vector<VARIANT> ordered;
    std::vector<DISPID> namedIds;
    for (auto& [namedId, value] : named) {
        ordered.push_back(value);
        namedIds.push_back(namedId);
    }
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) ordered.push_back(*it);
    DISPPARAMS parameters{ordered.empty() ? nullptr : ordered.data(),
                          namedIds.empty() ? nullptr : namedIds.data(), static_cast<UINT>(ordered.size()),
                          static_cast<UINT>(namedIds.size())};
    CallResult result;
    EXCEPINFO info;
    std::memset(&info, 0, sizeof info);
    result.hr = target->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result.value, &info,
                               &result.argumentError);
    TakeExceptionInfo(info, result);
    for (VARIANT& v : ordered) VariantClear(&v);
    return result;
}

// The identifier of a member name, or DISPID_UNKNOWN.
inline DISPID IdOf(IDispatch* target, const std::string& name) {
    std::u16string wide = Utf16(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(target->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return DISPID_UNKNOWN;
    return id;
}

// Calls a member by name as a method (or property get), arguments left to right.
inline CallResult CallByName(IDispatch* target, const std::string& name, std::vector<VARIANT> arguments = {},
                             WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET) {
    DISPID id = IdOf(target, name);
    if (id == DISPID_UNKNOWN) {
        for (VARIANT& v : arguments) VariantClear(&v);
        CallResult missing;
        missing.hr = DISP_E_UNKNOWNNAME;
        return missing;
    }
    return Invoke(target, id, flags, std::move(arguments));
}

inline CallResult PutByName(IDispatch* target, const std::string& name, VARIANT value,
                            std::vector<VARIANT> indices = {}) {
    DISPID id = IdOf(target, name);
    indices.push_back(value);
    // The assigned value is the last argument: rgvarg[0], named DISPID_PROPERTYPUT.
    VARIANT last = indices.back();
    indices.pop_back();
    return Invoke(target, id, DISPATCH_PROPERTYPUT, std::move(indices), {{DISPID_PROPERTYPUT, last}});
}

// The object in a VT_DISPATCH result, with a reference of its own.
inline automation::ComPtr<IDispatch> DispatchOf(const CallResult& result) {
    if (result.value->vt != VT_DISPATCH) return nullptr;
    return automation::ComPtr<IDispatch>(result.value->pdispVal);
}

inline std::string TextOf(const CallResult& result) {
    return result.value->vt == VT_BSTR ? Utf8(result.value->bstrVal)
                                       : std::string("<vt ") + std::to_string(result.value->vt) + ">";
}

}  // namespace velorin::test
