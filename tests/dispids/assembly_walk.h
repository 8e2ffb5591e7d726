// The public classes of the built managed library with their members and dispatch identifiers, as
// the walker program (DispatchNumberWalker.exe, run by mono) reads them from the assembly.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <automation/types.h>

namespace velorin::dispids {

struct WalkedMember {
    std::string key;   // the name a client header gives the member (see the walker)
    std::string name;  // the member name
    std::optional<DISPID> id;
    std::string signature;  // for messages
};

struct WalkedClass {
    std::string full_name;
    std::vector<WalkedMember> members;
};

// Every walked class by full name.
using AssemblyWalk = std::map<std::string, WalkedClass>;

inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

inline std::string ShellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Parses the walker's output; a malformed line is an error, not a silently smaller walk.
inline AssemblyWalk ParseWalk(const std::string& text) {
    AssemblyWalk walk;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::vector<std::string> f = SplitTabs(line);
        if (f.size() == 2 && f[0] == "class") {
            walk[f[1]].full_name = f[1];
        } else if (f.size() == 6 && f[0] == "member" && walk.count(f[1]) != 0) {
            WalkedMember member{f[2], f[3], std::nullopt, f[5]};
            if (f[4] != "-") member.id = static_cast<DISPID>(std::stol(f[4]));
            walk[f[1]].members.push_back(member);
        } else {
            throw std::runtime_error("unexpected line from the walker: " + line);
        }
    }
    return walk;
}

// Runs the walker over an assembly (once per assembly and test process).
inline const AssemblyWalk& WalkOf(const std::string& assembly) {
    static std::map<std::string, AssemblyWalk> walks;
    auto known = walks.find(assembly);
    if (known != walks.end()) return known->second;
    std::string command = ShellQuoted(VELORIN_MONO_EXECUTABLE) + " " + ShellQuoted(VELORIN_DISPID_WALKER) +
                          " " + ShellQuoted(assembly) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    int status = pclose(pipe);
    if (status != 0) throw std::runtime_error("the walker failed (" + command + "): " + text);
    return walks.emplace(assembly, ParseWalk(text)).first->second;
}

// The built managed library.
inline const AssemblyWalk& WalkOfLibrary() {
    return WalkOf(VELORIN_MANAGED_ASSEMBLY);
}

}  // namespace velorin::dispids
