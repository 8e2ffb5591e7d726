// Every class of the built assembly that numbers its members appears in the generated header with
// every number: a client that binds at compile time can reach every member a late-bound client can.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "assembly_walk.h"
#include "generated_header.h"

namespace {

using velorin::dispids::GeneratedHeader;
using velorin::dispids::WalkedMember;
using velorin::dispids::WalkOfLibrary;

TEST(GeneratedHeader, NamesEveryNumberedMemberOfEveryClass) {
    const auto& header = GeneratedHeader();
    for (const auto& [full_name, cls] : WalkOfLibrary()) {
        // Overloads that share a number are one constant; any of their keys may name it.
        std::map<std::pair<std::string, DISPID>, std::vector<const WalkedMember*>> groups;
        for (const WalkedMember& m : cls.members) {
            if (m.id) groups[{m.name, *m.id}].push_back(&m);
        }
        if (groups.empty()) continue;
        auto found = header.find(full_name);
        if (found == header.end()) {
            ADD_FAILURE() << full_name << " numbers " << groups.size()
                          << " members, but the generated header has no struct for it";
            continue;
        }
        std::string missing;
        for (const auto& [name_and_id, members] : groups) {
            bool named = false;
            for (const WalkedMember* m : members) {
                auto constant = found->second.find(m->key);
                named = named || (constant != found->second.end() && constant->second == name_and_id.second);
            }
            if (!named)
                missing += "\n    " + members.front()->signature + " = " + std::to_string(name_and_id.second);
        }
        EXPECT_TRUE(missing.empty()) << full_name
                                     << ": members the generated header does not name:" << missing;
    }
}

// And the header names nothing the assembly does not number.
TEST(GeneratedHeader, NamesOnlyNumbersTheAssemblyDeclares) {
    const auto& walk = WalkOfLibrary();
    for (const auto& [full_name, constants] : GeneratedHeader()) {
        auto cls = walk.find(full_name);
        if (cls == walk.end()) {
            ADD_FAILURE() << "the generated header has " << full_name
                          << ", which is no public class of the assembly";
            continue;
        }
        std::set<DISPID> numbers;
        for (const WalkedMember& m : cls->second.members) {
            if (m.id) numbers.insert(*m.id);
        }
        for (const auto& [key, id] : constants) {
            EXPECT_TRUE(numbers.count(id))
                << full_name << "::" << key << " = " << id << ", a number no member of the class carries";
        }
    }
}

}  // namespace
