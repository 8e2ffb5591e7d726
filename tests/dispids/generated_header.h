// The generated header of dispatch identifiers read back as text, so that a test can hold every
// class of the built assembly against it (the static checks cover only the pinned classes).
#pragma once

#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>

#include <automation/types.h>

namespace velorin::dispids {

// Constants by managed class name ("VURurOrodozi.Reflection.AssemblyHelper"), then by constant name.
using HeaderConstants = std::map<std::string, std::map<std::string, DISPID>>;

inline HeaderConstants ReadGeneratedHeader(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    static const std::regex ns_open(R"(^namespace ([A-Za-z0-9_:]+) \{)");
    static const std::regex struct_open(R"(^struct ([A-Za-z0-9_]+)DispId \{)");
    static const std::regex constant(R"(^\s+static constexpr DISPID ([A-Za-z0-9_]+) = (-?[0-9]+);)");
    HeaderConstants constants;
    std::string ns, cls, line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, ns_open)) {
            ns = std::regex_replace(m[1].str(), std::regex("::"), ".");
        } else if (std::regex_search(line, m, struct_open)) {
            cls = (ns.empty() ? "" : ns + ".") + m[1].str();
            constants[cls];
        } else if (std::regex_search(line, m, constant)) {
            constants[cls][m[1].str()] = static_cast<DISPID>(std::stol(m[2].str()));
        }
    }
    return constants;
}

inline const HeaderConstants& GeneratedHeader() {
    static const HeaderConstants constants = ReadGeneratedHeader(VELORIN_DISPID_HEADER);
    return constants;
}

}  // namespace velorin::dispids
