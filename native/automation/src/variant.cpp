// VARIANT life cycle: initialise, clear, copy (deep) and copy with dereference.
#include <cstring>

#include <automation/oleauto.h>

#include <automation/vartype.h>

using automation::internal::IsValidVariantType;

extern "C" {

void STDAPICALLTYPE VariantInit(VARIANTARG* pvarg) {
    if (!pvarg) return;
    std::memset(pvarg, 0, sizeof(VARIANT));
    pvarg->vt = VT_EMPTY;
}

HRESULT STDAPICALLTYPE VariantClear(VARIANTARG* pvarg) {
    if (!pvarg) return E_INVALIDARG;
    if (!IsValidVariantType(pvarg->vt)) return DISP_E_BADVARTYPE;
    // References point at storage the VARIANT does not own.
    if (!(pvarg->vt & VT_BYREF)) {
        if (pvarg->vt & VT_ARRAY) {
            if (pvarg->parray) {
                const HRESULT hr = SafeArrayDestroy(pvarg->parray);
                if (FAILED(hr)) return hr;
            }
        } else {
            switch (pvarg->vt) {
                case VT_BSTR:
                    SysFreeString(pvarg->bstrVal);
                    break;
                case VT_DISPATCH:
                case VT_UNKNOWN:
                    if (pvarg->punkVal) pvarg->punkVal->Release();
                    break;
                default:
                    break;
            }
        }
    }
    // As on Windows only the type changes; the value bytes stay as they were.
    pvarg->vt = VT_EMPTY;
    return S_OK;
}

HRESULT STDAPICALLTYPE VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc) {
    if (!pvargDest || !pvargSrc) return E_INVALIDARG;
    if (!IsValidVariantType(pvargSrc->vt)) return DISP_E_BADVARTYPE;
    if (pvargDest == pvargSrc) return S_OK;
    if (pvargSrc->vt == VT_RECORD) return E_NOTIMPL;
    // Take the bits first: the source may live inside what clearing the destination frees.
    VARIANT source;
    std::memcpy(&source, pvargSrc, sizeof(VARIANT));
    HRESULT hr = VariantClear(pvargDest);
    if (FAILED(hr)) return hr;
    if (!(source.vt & VT_BYREF)) {
        if (source.vt & VT_ARRAY) {
            if (source.parray) {
                SAFEARRAY* copy = nullptr;
                hr = SafeArrayCopy(source.parray, &copy);
                if (FAILED(hr)) return hr;
                source.parray = copy;
            }
        } else if (source.vt == VT_BSTR) {
            if (source.bstrVal) {
                BSTR copy = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(source.bstrVal),
                                                  SysStringByteLen(source.bstrVal));
                if (!copy) return E_OUTOFMEMORY;
                source.bstrVal = copy;
            }
        } else if (source.vt == VT_DISPATCH || source.vt == VT_UNKNOWN) {
            if (source.punkVal) source.punkVal->AddRef();
        }
    }
    std::memcpy(pvargDest, &source, sizeof(VARIANT));
    return S_OK;
}

// Copies the value a VT_BYREF VARIANT points at, so the destination owns its own copy.
static HRESULT CopyDereferenced(VARIANT* pvarDest, const VARIANTARG* pvargSrc, bool inner) {
    if (!pvarDest || !pvargSrc) return E_INVALIDARG;
    if (!IsValidVariantType(pvargSrc->vt)) return DISP_E_BADVARTYPE;
    if (!(pvargSrc->vt & VT_BYREF)) return VariantCopy(pvarDest, pvargSrc);
    if (!pvargSrc->byref) return E_INVALIDARG;
    const VARTYPE type = pvargSrc->vt & ~VT_BYREF;
    if (type == VT_VARIANT) {
        // One level of indirection only: a reference to a reference to a VARIANT is refused.
        const VARIANT* target = pvargSrc->pvarVal;
        if (inner || target->vt == (VT_BYREF | VT_VARIANT)) return E_INVALIDARG;
        VARIANT copy;
        VariantInit(&copy);
        HRESULT hr = CopyDereferenced(&copy, target, true);
        if (FAILED(hr)) return hr;
        hr = VariantClear(pvarDest);
        if (FAILED(hr)) {
            VariantClear(&copy);
            return hr;
        }
        std::memcpy(pvarDest, &copy, sizeof(VARIANT));
        return S_OK;
    }
    if (type == VT_RECORD) return E_NOTIMPL;
    // Build the by-value form of the source in a temporary, then deep-copy it.
    VARIANT value;
    VariantInit(&value);
    value.vt = type;
    if (type & VT_ARRAY) {
        value.parray = *pvargSrc->pparray;
    } else {
        switch (type) {
            case VT_I1:
            case VT_UI1:
                value.bVal = *pvargSrc->pbVal;
                break;
            case VT_I2:
            case VT_UI2:
            case VT_BOOL:
                value.iVal = *pvargSrc->piVal;
                break;
            case VT_I4:
            case VT_UI4:
            case VT_INT:
            case VT_UINT:
            case VT_R4:
            case VT_ERROR:
                value.lVal = *pvargSrc->plVal;
                break;
            case VT_I8:
            case VT_UI8:
            case VT_R8:
            case VT_CY:
            case VT_DATE:
                value.llVal = *pvargSrc->pllVal;
                break;
            case VT_BSTR:
                value.bstrVal = *pvargSrc->pbstrVal;
                break;
            case VT_DISPATCH:
            case VT_UNKNOWN:
                value.punkVal = *pvargSrc->ppunkVal;
                break;
            case VT_DECIMAL:
                value.decVal = *pvargSrc->pdecVal;
                value.vt = VT_DECIMAL;
                break;
            default:
                return DISP_E_BADVARTYPE;
        }
    }
    return VariantCopy(pvarDest, &value);
}

HRESULT STDAPICALLTYPE VariantCopyInd(VARIANT* pvarDest, const VARIANTARG* pvargSrc) {
    if (!pvarDest || !pvargSrc) return E_INVALIDARG;
    if (pvarDest == pvargSrc) {
        // In place: dereference into a temporary, then replace (the reference owns nothing to free).
        VARIANT copy;
        VariantInit(&copy);
        const HRESULT hr = CopyDereferenced(&copy, pvargSrc, false);
        if (FAILED(hr)) return hr;
        if (!(pvarDest->vt & VT_BYREF)) VariantClear(pvarDest);
        std::memcpy(pvarDest, &copy, sizeof(VARIANT));
        return S_OK;
    }
    return CopyDereferenced(pvarDest, pvargSrc, false);
}

}  // extern "C"
