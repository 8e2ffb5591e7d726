// The one table of VARTYPEs: which base types a VARIANT may carry and how wide a value of each is.
// The automation library validates and sizes with it, and the managed bridge reads the same table at
// start-up (through an internal call of the runtime library), so no other copy of these facts exists.
#pragma once

#include <array>
#include <cstdint>

#include <automation/types.h>

namespace automation {

// One base VARTYPE (vt & VT_TYPEMASK).
struct VarTypeTraits {
    // Bytes one value takes where it is stored by reference or as a SAFEARRAY element; 0 for types
    // that have no stored value (VT_EMPTY, VT_NULL, VT_RECORD, the types a VARIANT cannot hold).
    std::uint8_t width;
    // Bit set of kVariantType.
    std::uint8_t flags;
};

// The managed bridge reads the table as two bytes per entry.
static_assert(sizeof(VarTypeTraits) == 2);

// The base type may be a VARIANT's type (plain; with VT_BYREF and/or VT_ARRAY unless it is VT_EMPTY
// or VT_NULL).
inline constexpr std::uint8_t kVariantType = 1;

// Base types above the last one listed (VT_CLSID) are never valid.
inline constexpr std::size_t kVarTypeTableSize = VT_CLSID + 1;

namespace internal {

constexpr std::array<VarTypeTraits, kVarTypeTableSize> MakeVarTypeTable() {
    std::array<VarTypeTraits, kVarTypeTableSize> table{};
    auto set = [&table](VARTYPE vt, std::uint8_t width, std::uint8_t flags) { table[vt] = {width, flags}; };
    set(VT_EMPTY, 0, kVariantType);
    set(VT_NULL, 0, kVariantType);
    for (VARTYPE vt : {VT_I1, VT_UI1}) set(vt, 1, kVariantType);
    for (VARTYPE vt : {VT_I2, VT_UI2, VT_BOOL}) set(vt, 2, kVariantType);
    for (VARTYPE vt : {VT_I4, VT_UI4, VT_INT, VT_UINT, VT_R4, VT_ERROR}) set(vt, 4, kVariantType);
    for (VARTYPE vt : {VT_I8, VT_UI8, VT_R8, VT_CY, VT_DATE}) set(vt, 8, kVariantType);
    for (VARTYPE vt : {VT_BSTR, VT_DISPATCH, VT_UNKNOWN}) set(vt, sizeof(void*), kVariantType);
    set(VT_DECIMAL, sizeof(DECIMAL), kVariantType);
    set(VT_VARIANT, sizeof(VARIANT), kVariantType);
    set(VT_RECORD, 0, kVariantType);
    set(VT_CLSID, sizeof(GUID), kVariantType);
    // Pointer-sized integers are SAFEARRAY element types only.
    for (VARTYPE vt : {VT_INT_PTR, VT_UINT_PTR}) set(vt, sizeof(void*), 0);
    return table;
}

}  // namespace internal

inline constexpr std::array<VarTypeTraits, kVarTypeTableSize> kVarTypeTable = internal::MakeVarTypeTable();

namespace internal {

// The types a VARIANT may hold: the scalar, string and interface types, VT_RECORD, VT_CLSID, each also
// as VT_BYREF and/or VT_ARRAY (except the reference or array of VT_EMPTY / VT_NULL).
inline bool IsValidVariantType(VARTYPE vt) {
    const VARTYPE extra = vt & ~VT_TYPEMASK;
    const VARTYPE base = vt & VT_TYPEMASK;
    if (extra & ~(VT_BYREF | VT_ARRAY)) return false;
    if (base >= kVarTypeTableSize || !(kVarTypeTable[base].flags & kVariantType)) return false;
    if (extra && base <= VT_NULL) return false;
    return true;
}

// The size of one element of a SAFEARRAY of type vt, 0 for a type arrays cannot hold.
inline ULONG ElementSize(VARTYPE vt) {
    return vt < kVarTypeTableSize ? kVarTypeTable[vt].width : 0;
}

}  // namespace internal

}  // namespace automation
