// The numbering rule checked over one walked class: each public instance member carries a number, and
// a number belongs to one member name (overloads of that name may share it), apart from the
// documented exceptions. Each function returns one text per violation, empty when the class is sound.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "assembly_walk.h"
#include "numbering_rule_exceptions.h"

namespace velorin::dispids {

inline std::vector<std::string> NumbersSharedAcrossNames(const WalkedClass& cls) {
    std::map<DISPID, std::vector<const WalkedMember*>> by_id;
    for (const WalkedMember& m : cls.members) {
        if (m.id) by_id[*m.id].push_back(&m);
    }
    std::vector<std::string> violations;
    for (const auto& [id, members] : by_id) {
        std::set<std::string> names;
        for (const WalkedMember* m : members) names.insert(m->name);
        if (names.size() <= 1 || MayShareAcrossNames(cls.full_name, id)) continue;
        std::string text = std::to_string(id) + ":";
        for (const WalkedMember* m : members) text += " " + m->signature;
        violations.push_back(text);
    }
    return violations;
}

inline std::vector<std::string> MembersWithoutNumber(const WalkedClass& cls) {
    std::vector<std::string> violations;
    for (const WalkedMember& m : cls.members) {
        if (!m.id && !MayLackNumber(cls.full_name, m.name)) violations.push_back(m.signature);
    }
    return violations;
}

// A class the library documents as reached by name only must not carry numbers after all.
inline std::vector<std::string> NumbersInNameOnlyClass(const WalkedClass& cls) {
    std::vector<std::string> violations;
    if (!MayLackNumber(cls.full_name, "")) return violations;
    for (const WalkedMember& m : cls.members) {
        if (m.id) violations.push_back(m.signature + " = " + std::to_string(*m.id));
    }
    return violations;
}

inline std::string Lines(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += "\n    " + item;
    return out;
}

}  // namespace velorin::dispids
