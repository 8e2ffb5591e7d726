// The library's documented departures from "every public instance member has its own number": classes
// reached by name only, single members without a number, and numbers two different members share.
// Classes are matched by simple name, wherever their namespace puts them.
#pragma once

#include <string>

#include <automation/types.h>

namespace velorin::dispids {

struct UnnumberedMember {
    const char* class_name;
    const char* member;  // nullptr: the whole class carries no numbers
};

inline constexpr UnnumberedMember kUnnumbered[] = {
    {"ClrWsdlAbsolutePath", nullptr},
    {"EnumConverter", nullptr},
    {"CompiledQuery2", nullptr},
    {"CompiledQueryHelper", nullptr},
    {"ADChangeNotifier", "Dispose"},
    {"ObjectChangedEventArgs", "Unwrap"},
    {"ObjectChangedEventArgs", "AsPointer"},
    {"ObjectChangedEventArgs", "AsClrObject"},
    {"ClrWsdlParameters", "AbsoluteWSDLPaths"},
    {"ClrParseException", "Position"},
};

struct SharedNumber {
    const char* class_name;
    DISPID id;
};

// Numbers carried by members of different names (overloads of one name may always share).
inline constexpr SharedNumber kSharedAcrossNames[] = {
    {"StringHelper", 5},  // Join(string, StringArray, int, int) and GetString(CharArray)
};

inline std::string SimpleName(const std::string& full_name) {
    auto dot = full_name.rfind('.');
    return dot == std::string::npos ? full_name : full_name.substr(dot + 1);
}

inline bool MayLackNumber(const std::string& class_full_name, const std::string& member) {
    std::string simple = SimpleName(class_full_name);
    for (const auto& entry : kUnnumbered) {
        if (simple == entry.class_name && (entry.member == nullptr || member == entry.member)) return true;
    }
    return false;
}

inline bool MayShareAcrossNames(const std::string& class_full_name, DISPID id) {
    std::string simple = SimpleName(class_full_name);
    for (const auto& entry : kSharedAcrossNames) {
        if (simple == entry.class_name && id == entry.id) return true;
    }
    return false;
}

}  // namespace velorin::dispids
