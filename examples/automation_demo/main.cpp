// A short tour of the automation layer: BSTRs, VARIANT coercion, a SAFEARRAY, and a tiny
// in-process IDispatch object called through automation::Dispatcher by name and by DISPID.
#include <atomic>
#include <cstdio>
#include <string>

#include <automation/automation.h>

using automation::Bstr;
using automation::ComPtr;
using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;

namespace {

// A counter object: method "Add"(n) (DISPID 1), property "Count" (DISPID 2), property "Label"
// (DISPID 3, read and write). Adding a negative number raises an error.
class Counter final : public IDispatch {
  public:
    // Both interfaces are answered with the same IDispatch pointer, so a client comparing IUnknown
    // pointers sees one object.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *out = static_cast<IDispatch*>(this);
            // The pointer handed out carries its own reference, which the caller must Release.
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The new count is kept in a local because no member may be read once delete this has run;
        // the return below uses only this copy.
        const ULONG left = --references_;
        if (left == 0) {
            std::printf("  (the counter is freed by its last Release)\n");
            delete this;
        }
        return left;
    }
    // Reporting zero type infos matches GetTypeInfo's E_NOTIMPL: clients have to bind through
    // GetIDsOfNames or known DISPIDs.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        // Exactly one name per call is accepted, so named arguments, which would follow the member
        // name, are refused.
        if (!names || !ids || count != 1) return E_INVALIDARG;
        const std::u16string name = names[0];
        // The comma expression stores the id and then yields S_OK. Matching is case-sensitive, so
        // "add" ends in DISP_E_UNKNOWNNAME. These ids must stay in step with the cases in Invoke.
        if (name == u"Add") return ids[0] = 1, S_OK;
        if (name == u"Count") return ids[0] = 2, S_OK;
        if (name == u"Label") return ids[0] = 3, S_OK;
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* error, UINT*) override {
        if (!params) return E_INVALIDARG;
        switch (id) {
            case 1: {
                if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
                Variant amount;
                // Coercing into a separate Variant leaves the caller's argument untouched and lets
                // text such as "37" count as 37.
                const HRESULT hr = VariantChangeType(&amount, &params->rgvarg[0], 0, VT_I4);
                if (FAILED(hr)) return hr;
                // The check comes before count_ changes, so a refused amount leaves the total as
                // it was.
                if (amount.lVal < 0) {
                    if (error) {
                        *error = EXCEPINFO{};
                        // Detach gives the BSTR away, since the receiver of the EXCEPINFO frees
                        // it; otherwise the temporary would free it at the end of this statement.
                        error->bstrDescription = Bstr("A counter only counts upwards").Detach();
                        error->scode = E_INVALIDARG;
                    }
                    return DISP_E_EXCEPTION;
                }
                count_ += amount.lVal;
                // A caller that wants no return value passes null for result, yet the addition has
                // already taken place.
                if (result) *result = Variant(count_).Detach();
                return S_OK;
            }
            case 2:
                if (result) *result = Variant(count_).Detach();
                return S_OK;
            case 3:
                // One DISPID serves both directions, so the flag decides: a put takes its new
                // value from the single argument, and other calls read the label.
                if (flags & DISPATCH_PROPERTYPUT) {
                    if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
                    label_ = Variant(params->rgvarg[0]).ToU16String();
                    return S_OK;
                }
                if (result) *result = Variant(std::u16string_view(label_)).Detach();
                return S_OK;
            default:
                return DISP_E_MEMBERNOTFOUND;
        }
    }

  private:
    // Starts at 1 for whoever calls new; main passes that reference to ComPtr::Adopt.
    std::atomic<ULONG> references_{1};
    int count_ = 0;
    std::u16string label_ = u"clicks";
};

void Show(const char* what, const Variant& value) {
    std::printf("  %-44s -> %s\n", what, value.ToString().c_str());
}

// A failed coercion is printed as a message and the tour goes on.
void TryConvert(const char* what, const Variant& value, VARTYPE type) {
    Variant out;
    const HRESULT hr = VariantChangeType(&out, &value, 0, type);
    if (SUCCEEDED(hr)) {
        Show(what, out);
    } else {
        std::printf("  %-44s -> fails: %s\n", what, automation::ErrorMessage(hr).c_str());
    }
}

}  // namespace

int main() {
    const HRESULT first = CoInitialize(nullptr);
    // A repeated call on the same thread returns S_FALSE but still counts, so it needs its own
    // CoUninitialize.
    const HRESULT second = CoInitialize(nullptr);
    std::printf("CoInitialize: first call %s, second call %s\n", first == S_OK ? "S_OK" : "failed",
                second == S_FALSE ? "S_FALSE" : "failed");

    std::printf("\nBSTR: length-prefixed UTF-16 text\n");
    Bstr greeting("Grüße, world");
    // The explicit length 3 keeps the text whole; a view built from the pointer alone would end
    // after "a".
    Bstr withZero(std::u16string_view(u"a\0b", 3));
    std::printf("  \"%s\" has %u characters, %u bytes\n", greeting.ToUtf8().c_str(), greeting.Length(),
                greeting.ByteLength());
    std::printf("  a text with an embedded zero keeps all %u characters\n", withZero.Length());

    std::printf("\nVARIANT coercion (invariant culture, banker's rounding)\n");
    // Ties go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
    TryConvert("2.5 as VT_I4", Variant(2.5), VT_I4);
    TryConvert("3.5 as VT_I4", Variant(3.5), VT_I4);
    TryConvert("\"1,234.5\" as VT_DECIMAL", Variant("1,234.5"), VT_DECIMAL);
    TryConvert("\"12/31/1999 13:45\" as VT_DATE", Variant("12/31/1999 13:45"), VT_DATE);
    // The fraction of an OLE date is a time of day whatever the sign: -1.25 is one day before day
    // zero at 06:00, not 18:00.
    Show("OLE date -1.25 as text", Variant::FromDate(-1.25));
    Show("true as text", Variant(true));
    // VT_UI1 holds 0 to 255, so 300 cannot fit and the failure branch is shown.
    TryConvert("300 as VT_UI1", Variant(300), VT_UI1);
    TryConvert("\"abc\" as VT_R8", Variant("abc"), VT_R8);

    std::printf("\nSAFEARRAY of BSTR with lower bound 1\n");
    SAFEARRAY* names = SafeArrayCreateVector(VT_BSTR, 1, 3);
    const char* const words[] = {"one", "two", "three"};
    // SafeArrayPutElement stores a copy of the string, so the temporary Bstr may go at once. Array
    // indexes run from 1 to 3, words from 0 to 2.
    for (LONG i = 1; i <= 3; ++i) SafeArrayPutElement(names, &i, Bstr(words[i - 1]).Get());
    LONG lower = 0, upper = 0;
    SafeArrayGetLBound(names, 1, &lower);
    SafeArrayGetUBound(names, 1, &upper);
    for (LONG i = lower; i <= upper; ++i) {
        BSTR element = nullptr;
        // Each element comes back as a fresh BSTR owned by the caller; Bstr::Adopt below takes it
        // over.
        SafeArrayGetElement(names, &i, &element);
        std::printf("  names(%d) = %s\n", static_cast<int>(i), Bstr::Adopt(element).ToUtf8().c_str());
    }
    LONG outside = 4;
    BSTR unused = nullptr;
    std::printf("  names(4): %s\n",
                automation::ErrorMessage(SafeArrayGetElement(names, &outside, &unused)).c_str());
    Variant array = Variant::AdoptArray(names, VT_BSTR);  // the Variant now owns and frees the array

    std::printf("\nIDispatch through Dispatcher\n");
    Dispatcher counter(ComPtr<IDispatch>::Adopt(new Counter()));
    counter.Call("Add", 5);
    // With the 5 added before, the count becomes 42.
    counter.Call(1, "37");  // by DISPID; the text is coerced by the object
    std::printf("  Count = %d\n", counter.Get("Count").ToInt32());
    counter.Put("Label", u"visitors");
    std::printf("  Label = %s\n", counter.Get(3).ToString().c_str());
    try {
        // Counter answers with DISP_E_EXCEPTION and its description, which arrives here as a
        // DispatchError.
        counter.Call("Add", -1);
    } catch (const DispatchError& error) {
        std::printf("  Add(-1) failed: %s\n", error.what());
    }
    try {
        // GetIDsOfNames does not know this name, so there is no DISPID to invoke.
        counter.Call("Reset");
    } catch (const DispatchError& error) {
        std::printf("  Reset failed: %s\n", error.what());
    }
    // Drops the held reference now; left to the destructor, that would happen only after
    // CoUninitialize.
    counter = Dispatcher();

    // One call for each CoInitialize above, including the one that returned S_FALSE.
    CoUninitialize();
    CoUninitialize();
    std::printf("\ndone\n");
    return 0;
}
