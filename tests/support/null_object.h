// What a member returns for "no object": automation carries a null reference as VT_EMPTY, VT_NULL or a
// VT_DISPATCH holding no pointer, and a caller must treat all three alike.
#pragma once

#include <automation/variant.h>

namespace velorin::test {

inline bool IsNullObject(const automation::Variant& v) {
    return v.IsEmpty() || v.IsNull() || (v.Type() == VT_DISPATCH && !v.pdispVal);
}

}  // namespace velorin::test
