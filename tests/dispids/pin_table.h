// The machinery behind the tables of pinned dispatch identifiers.
//
// A table lists one row per member of one class: the header constant that names it, the member name
// a client passes to GetIDsOfNames, and the number(s) the member may carry (almost always one; a
// member whose number the library may choose lists each allowed number):
//
//   #define MY_CLASS_PINS(X) X(Length, "Length", 3) X(GetValue_Int32, "GetValue", 35)
//   VELORIN_PIN_CLASS(my_class, VURurOrodozi::MyClassDispId, "VURurOrodozi.MyClass", MY_CLASS_PINS)
//
// VELORIN_PIN_CLASS checks every row against the generated header at compile time (a constant that
// exists must carry a number of its row) and gives the rows to the run-time tests as
// `my_class::kPins`, each with the header's value (or kAbsentFromHeader), so that a constant missing
// from the header fails a test instead of the build. A row whose member the tables cannot name by its
// parameter types uses the key NoKey: it takes part in the name checks only.
#pragma once

#include <climits>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <automation/types.h>
#include <velorin/dispids.h>

// Every class the tables pin, declared so that a class missing from the generated header leaves its
// constants "absent" instead of breaking the build.
namespace VURurOrodozi {
struct ClrHostDispId;
struct ClrObjectDispId;
struct ExceptionDispId;
struct IClrObjectDispId;
struct ObjectArrayDispId;
struct TypeArrayDispId;
struct ActivatorDispId;
struct TypeHelperDispId;
struct AppDomainHelperDispId;
namespace Reflection {
struct AssemblyHelperDispId;
}  // namespace Reflection
}  // namespace VURurOrodozi

namespace velorin::dispids {

inline constexpr DISPID kAbsentFromHeader = INT_MIN;

constexpr bool AllowedNumber(DISPID header, std::initializer_list<DISPID> allowed) {
    if (header == kAbsentFromHeader) return true;
    for (DISPID id : allowed) {
        if (id == header) return true;
    }
    return false;
}

// One member of a pinned class.
struct Pin {
    std::string key;   // header constant, or "NoKey"
    std::string name;  // member name as a client spells it
    DISPID header;     // the header's value, or kAbsentFromHeader
    std::vector<DISPID> allowed;
    bool HasKey() const { return key != "NoKey"; }
};

// The table of one class; `unused` lists numbers the class must leave free.
struct PinnedClass {
    std::string managed_name;
    std::vector<Pin> pins;
    std::vector<DISPID> unused = {};
};

// Test names and messages show a class by its managed name.
inline void PrintTo(const PinnedClass& pinned, std::ostream* out) {
    *out << pinned.managed_name;
}

inline std::vector<DISPID> Range(DISPID first, DISPID last) {
    std::vector<DISPID> out;
    for (DISPID id = first; id <= last; ++id) out.push_back(id);
    return out;
}

}  // namespace velorin::dispids

// The header's value of Struct::Key, or kAbsentFromHeader when the header has no such constant (or
// no such class). Struct is made dependent so that a missing member is not a hard error.
#define VELORIN_HEADER_VALUE(Struct, Key)                 \
    ([]<class T = Struct>() constexpr->DISPID {           \
        if constexpr (requires { T::Key; })               \
            return T::Key;                                \
        else                                              \
            return ::velorin::dispids::kAbsentFromHeader; \
    }())

#define VELORIN_STATIC_PIN(Key, Name, ...)                                                             \
    static_assert(::velorin::dispids::AllowedNumber(VELORIN_HEADER_VALUE(Struct, Key), {__VA_ARGS__}), \
                  "the generated header gives " #Key " (" Name ") a number its table does not allow");

#define VELORIN_RUNTIME_PIN(Key, Name, ...) \
    ::velorin::dispids::Pin{#Key, Name, VELORIN_HEADER_VALUE(Struct, Key), {__VA_ARGS__}},

// clang-format off
#define VELORIN_PIN_CLASS(Id, StructType, ManagedName, Rows)                                      \
    namespace Id {                                                                                \
    using Struct = StructType;                                                                    \
    Rows(VELORIN_STATIC_PIN)                                                                      \
    inline std::vector<::velorin::dispids::Pin> Pins() { return {Rows(VELORIN_RUNTIME_PIN)}; }    \
    inline constexpr const char* kManagedName = ManagedName;                                      \
    }
// clang-format on
