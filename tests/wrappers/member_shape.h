// A wrapper member written the short way the test tables use: a property by its name ("Major", or
// "Item[ClrObject]" for an indexer), a method by its name and parameter types ("CompareTo(ClrObject)",
// "TryParse(string,out Version)"), each type by its simple name.
#pragma once

#include <string>
#include <vector>

#include "wrapper_model.h"

namespace velorin::wrappers {

inline std::string SimpleTypeName(std::string type) {
    std::string modifier;
    for (const char* prefix : {"ref ", "out "}) {
        if (type.rfind(prefix, 0) == 0) {
            modifier = prefix;
            type = type.substr(4);
        }
    }
    auto dot = type.rfind('.');
    return modifier + (dot == std::string::npos ? type : type.substr(dot + 1));
}

// "T1 a, ref T2 b" -> "T1,ref T2" in simple names.
inline std::string ParameterTypes(const std::string& list) {
    std::string out;
    size_t start = 0;
    while (start < list.size()) {
        size_t comma = list.find(", ", start);
        std::string parameter =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto space = parameter.rfind(' ');
        if (!out.empty()) out += ",";
        out += SimpleTypeName(parameter.substr(0, space));
        if (comma == std::string::npos) break;
        start = comma + 2;
    }
    return out;
}

inline std::string Shape(const ModelMember& member) {
    const std::string& s = member.signature;
    if (member.kind == "property") {
        auto open = s.find('[');
        if (open == std::string::npos) return member.name;
        return member.name + "[" + ParameterTypes(s.substr(open + 1, s.find(']') - open - 1)) + "]";
    }
    auto open = s.find('(');
    return member.name + "(" + ParameterTypes(s.substr(open + 1, s.rfind(')') - open - 1)) + ")";
}

}  // namespace velorin::wrappers
