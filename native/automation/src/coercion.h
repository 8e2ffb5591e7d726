// The one coercion core: VariantChangeTypeEx and every Var<To>From<From> function end here.
#pragma once

#include <automation/types.h>

#include "culture.h"

namespace automation::internal {

struct CoercionOptions {
    const Culture* culture = nullptr;
    LCID lcid = LOCALE_USER_DEFAULT;  // handed on to a default member (IDispatch::Invoke)
    bool noValueProperty = false;     // VARIANT_NOVALUEPROP: objects do not give their default member
    bool sameWidthAsBits = false;     // VariantChangeTypeEx: VT_I4 <-> VT_UI4 etc. copy the bits
    bool boolAsWords = false;         // "True" / "False" rather than "-1" / "0"
    bool dateOnly = false;            // VAR_DATEVALUEONLY
    bool timeOnly = false;            // VAR_TIMEVALUEONLY
};

// Converts *source (by value or by reference) to vt into *destination, which is cleared first and
// left alone on failure; source and destination may be the same VARIANT.
HRESULT ChangeType(VARIANT* destination, const VARIANT* source, const CoercionOptions& options, VARTYPE vt);

}  // namespace automation::internal
