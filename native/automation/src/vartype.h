// Which VARTYPEs a VARIANT may carry, and the size of a value of each type.
#pragma once

#include <automation/types.h>

namespace automation::internal {

// The types a VARIANT may hold: the scalar, string and interface types, VT_RECORD, VT_CLSID, each also
// as VT_BYREF and/or VT_ARRAY (except the reference or array of VT_EMPTY / VT_NULL).
inline bool IsValidVariantType(VARTYPE vt) {
    const VARTYPE extra = vt & ~VT_TYPEMASK;
    const VARTYPE base = vt & VT_TYPEMASK;
    if (extra & ~(VT_BYREF | VT_ARRAY)) return false;
    if (base == 15) return false;
    if (!(base < VT_VOID || base == VT_RECORD || base == VT_CLSID)) return false;
    if (extra && base <= VT_NULL) return false;
    return true;
}

// The size of one element of a SAFEARRAY of type vt, 0 for a type arrays cannot hold.
inline ULONG ElementSize(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
        case VT_UI1:
            return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL:
            return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR:
            return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_CY:
        case VT_DATE:
            return 8;
        case VT_INT_PTR:
        case VT_UINT_PTR:
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return sizeof(void*);
        case VT_DECIMAL:
            return sizeof(DECIMAL);
        case VT_VARIANT:
            return sizeof(VARIANT);
        case VT_CLSID:
            return sizeof(GUID);
        default:
            return 0;
    }
}

}  // namespace automation::internal
