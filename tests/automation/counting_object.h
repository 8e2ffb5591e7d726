// A small IDispatch for tests: it counts its references and records how it was called.
//   DISPID 0 "Value"  property get: 42
//   DISPID 1 "Add"    method (a, b): a + b as VT_I4
//   DISPID 2 "Fail"   method: raises DISP_E_EXCEPTION with description "boom" and scode E_FAIL
//   DISPID 3 "Text"   property get / put (VT_BSTR)
//   DISPID 4 "Double" method (ByRef x): doubles x in place
#pragma once

#include <atomic>
#include <string>

#include <automation/automation.h>

#include "dispatch_object.h"

namespace automation::testing {

// Implements a fixed set of five members behind IDispatch, so that a test can check both what a
// caller gets back and how it made the call. A name goes through GetIDsOfNames to a DISPID, and
// Invoke switches on that number. Invoke stores the shape of the call in the public last fields
// before it runs the member, so refused calls are recorded as well. One counter shared by all
// instances tells how many objects are still alive.
class CountingObject final : public velorin::test::DispatchObject {
  public:
    // The constructor and destructor are private, so objects exist only on the heap and outside
    // code cannot delete one directly.
    static CountingObject* Create() { return new CountingObject(); }

    static int Alive() { return alive_.load(); }

    // The arguments of the last Invoke.
    UINT lastArgumentCount = 0;
    UINT lastNamedCount = 0;
    // Also 0 when the call had no named arguments, so read lastNamedCount first. A property put
    // leaves DISPID_PROPERTYPUT here.
    DISPID lastNamedId = 0;
    WORD lastFlags = 0;
    bool lastHadResult = false;
    std::u16string text = u"initial";

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID,
                                            DISPID* rgDispId) override {
        // The position in this table is the DISPID, so its order must match the cases in Invoke
        // and its length the loop bound below. Entries are lower case because the name is folded
        // before comparing.
        static const char16_t* const kNames[] = {u"value", u"add", u"fail", u"text", u"double"};
        // Exactly one name is accepted, so argument names cannot be looked up along with a member.
        if (!rgszNames || !rgDispId || cNames != 1) return E_INVALIDARG;
        std::u16string name(rgszNames[0]);
        for (auto& c : name) {
            // Folds ASCII letters only: "Add" becomes "add" and yields DISPID 1.
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        }
        for (DISPID id = 0; id < 5; ++id) {
            if (name == kNames[id]) {
                rgDispId[0] = id;
                return S_OK;
            }
        }
        rgDispId[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* info, UINT* argError) override {
        // A call without params leaves the previous record unchanged.
        if (!params) return E_INVALIDARG;
        lastArgumentCount = params->cArgs;
        lastNamedCount = params->cNamedArgs;
        lastNamedId = params->cNamedArgs ? params->rgdispidNamedArgs[0] : 0;
        lastFlags = flags;
        lastHadResult = result != nullptr;
        switch (id) {
            case 0:
                // The flag is tested as a bit, so a call that combines method and property get
                // also passes.
                if (!(flags & DISPATCH_PROPERTYGET) || params->cArgs != 0) return DISP_E_MEMBERNOTFOUND;
                if (result) {
                    // The result is treated as uninitialised storage: VariantInit releases nothing
                    // the caller may have left in it.
                    VariantInit(result);
                    result->vt = VT_I4;
                    result->lVal = 42;
                }
                return S_OK;
            case 1: {
                if (params->cArgs != 2) return DISP_E_BADPARAMCOUNT;
                // rgvarg is reversed: rgvarg[1] is the first argument.
                VARIANT a, b;
                // VariantChangeType clears its destination before writing, so that must hold a
                // valid VARIANT first.
                VariantInit(&a);
                VariantInit(&b);
                if (FAILED(VariantChangeType(&a, &params->rgvarg[1], 0, VT_I4))) {
                    // The index reported is the position in rgvarg, not the order in the call. For
                    // Add(2, 3), rgvarg holds 3 then 2, so a bad first argument is reported as 1.
                    if (argError) *argError = 1;
                    return DISP_E_TYPEMISMATCH;
                }
                if (FAILED(VariantChangeType(&b, &params->rgvarg[0], 0, VT_I4))) {
                    if (argError) *argError = 0;
                    return DISP_E_TYPEMISMATCH;
                }
                if (result) {
                    VariantInit(result);
                    result->vt = VT_I4;
                    result->lVal = a.lVal + b.lVal;
                }
                return S_OK;
            }
            case 2:
                if (info) {
                    *info = EXCEPINFO{};
                    // The caller owns both strings and must free them. Without info the call still
                    // fails with the same code.
                    info->bstrDescription = SysAllocString(u"boom");
                    info->bstrSource = SysAllocString(u"CountingObject");
                    info->scode = E_FAIL;
                }
                return DISP_E_EXCEPTION;
            case 3:
                if (flags & DISPATCH_PROPERTYPUT) {
                    // The new value of a put travels as a single argument named
                    // DISPID_PROPERTYPUT.
                    if (params->cArgs != 1 || params->cNamedArgs != 1 ||
                        params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) {
                        return DISP_E_PARAMNOTFOUND;
                    }
                    VARIANT value;
                    VariantInit(&value);
                    // Converts into a local copy, so the caller's argument stays as it was and a
                    // number is stored as its text.
                    const HRESULT hr = VariantChangeType(&value, &params->rgvarg[0], 0, VT_BSTR);
                    if (FAILED(hr)) return hr;
                    // Taking the length from the BSTR keeps embedded null characters.
                    text.assign(value.bstrVal, SysStringLen(value.bstrVal));
                    VariantClear(&value);
                    return S_OK;
                }
                if (result) {
                    VariantInit(result);
                    result->vt = VT_BSTR;
                    result->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
                }
                return S_OK;
            case 4: {
                // The type must match exactly: a plain value or a reference to a bare VT_I4 is
                // refused.
                if (params->cArgs != 1 || params->rgvarg[0].vt != (VT_BYREF | VT_VARIANT))
                    return DISP_E_TYPEMISMATCH;
                VARIANT* target = params->rgvarg[0].pvarVal;
                VARIANT number;
                VariantInit(&number);
                // Converting into a separate variable first leaves the target untouched on
                // failure.
                const HRESULT hr = VariantChangeType(&number, target, 0, VT_I4);
                if (FAILED(hr)) return hr;
                // Releases what the target held before it is overwritten. A string "21" is freed
                // here and replaced by the number 42.
                VariantClear(target);
                target->vt = VT_I4;
                target->lVal = number.lVal * 2;
                return S_OK;
            }
            default:
                return DISP_E_MEMBERNOTFOUND;
        }
    }

  private:
    CountingObject() { ++alive_; }
    ~CountingObject() override { --alive_; }

    // Being inline, this is one counter for the whole program even when several source files
    // include the header.
    static inline std::atomic<int> alive_{0};
};

}  // namespace automation::testing
