// The dispatch identifiers as the built managed library declares them: the pinned tables hold, and
// every public class numbers its members by the library's rule (each public instance member has a
// number of its own; only overloads of one name, or the documented exceptions, share one).
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assembly_walk.h"
#include "numbering_rule.h"
#include "pinned_numbers.h"

namespace {

using velorin::dispids::AssemblyWalk;
using velorin::dispids::PinnedClass;
using velorin::dispids::WalkedClass;
using velorin::dispids::WalkedMember;
using velorin::dispids::WalkOfLibrary;

std::string IdText(const std::optional<DISPID>& id) {
    return id ? std::to_string(*id) : std::string("none");
}

std::string Join(const std::vector<DISPID>& ids) {
    std::string out;
    for (DISPID id : ids) out += (out.empty() ? "" : " or ") + std::to_string(id);
    return out;
}

std::string Listing(const WalkedClass& cls, const std::string& name) {
    std::string out;
    for (const WalkedMember& m : cls.members) {
        if (m.name == name) out += "\n    " + m.signature + " = " + IdText(m.id) + " (key " + m.key + ")";
    }
    return out.empty() ? std::string("\n    (no member of that name)") : out;
}

class PinnedClassInAssembly : public ::testing::TestWithParam<PinnedClass> {
  protected:
    const WalkedClass* Walked() const {
        const AssemblyWalk& walk = WalkOfLibrary();
        auto found = walk.find(GetParam().managed_name);
        return found == walk.end() ? nullptr : &found->second;
    }
};

// Each table row names one member: the member with that header name exists and carries its number.
TEST_P(PinnedClassInAssembly, EachPinnedMemberCarriesItsNumber) {
    const WalkedClass* cls = Walked();
    ASSERT_NE(cls, nullptr) << GetParam().managed_name << " is not a public class of the assembly";
    std::set<std::string> listed;
    for (const auto& pin : GetParam().pins) {
        if (!pin.HasKey()) continue;
        auto member = std::find_if(cls->members.begin(), cls->members.end(),
                                   [&](const WalkedMember& m) { return m.key == pin.key; });
        if (member == cls->members.end()) {
            // The members of that name are listed once, with the first row that misses one.
            ADD_FAILURE() << cls->full_name << "." << pin.key << ": expected " << Join(pin.allowed)
                          << ", but the assembly has no such member"
                          << (listed.insert(pin.name).second
                                  ? "; members named " + pin.name + ":" + Listing(*cls, pin.name)
                                  : std::string());
        } else if (!member->id || std::count(pin.allowed.begin(), pin.allowed.end(), *member->id) == 0) {
            ADD_FAILURE() << cls->full_name << "." << member->signature << ": expected " << Join(pin.allowed)
                          << ", actual " << IdText(member->id);
        }
    }
}

// By name: a name carries no number its table does not give it, and the rows pinned by name only
// (NoKey) each find a member of that name with their number.
TEST_P(PinnedClassInAssembly, EachNameCarriesOnlyItsNumbers) {
    const WalkedClass* cls = Walked();
    ASSERT_NE(cls, nullptr) << GetParam().managed_name << " is not a public class of the assembly";
    std::map<std::string, std::set<DISPID>> allowed;
    for (const auto& pin : GetParam().pins) allowed[pin.name].insert(pin.allowed.begin(), pin.allowed.end());
    for (const auto& [name, ids] : allowed) {
        for (const WalkedMember& m : cls->members) {
            if (m.name != name || !m.id) continue;
            EXPECT_TRUE(ids.count(*m.id)) << cls->full_name << "." << m.signature << " carries " << *m.id
                                          << ", which the table does not give " << name;
        }
    }
    for (const auto& pin : GetParam().pins) {
        if (pin.HasKey()) continue;
        bool found = std::any_of(cls->members.begin(), cls->members.end(), [&](const WalkedMember& m) {
            return m.name == pin.name && m.id && *m.id == pin.allowed.front();
        });
        EXPECT_TRUE(found) << cls->full_name << "." << pin.name << ": expected a member numbered "
                           << pin.allowed.front() << "; members of that name:" << Listing(*cls, pin.name);
    }
}

// Numbers the class keeps free stay free.
TEST_P(PinnedClassInAssembly, UnusedNumbersStayFree) {
    const WalkedClass* cls = Walked();
    ASSERT_NE(cls, nullptr) << GetParam().managed_name << " is not a public class of the assembly";
    std::set<DISPID> unused(GetParam().unused.begin(), GetParam().unused.end());
    for (const WalkedMember& m : cls->members) {
        EXPECT_FALSE(m.id && unused.count(*m.id)) << cls->full_name << "." << m.signature << " carries "
                                                  << *m.id << ", a number the class leaves unused";
    }
}

std::string ClassName(const ::testing::TestParamInfo<PinnedClass>& info) {
    std::string name = info.param.managed_name;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tables, PinnedClassInAssembly,
                         ::testing::ValuesIn(velorin::dispids::PinnedClasses()), ClassName);

// The walk itself must see the library: a walk that finds nothing would pass every rule below.
TEST(LibraryNumbering, WalkSeesEveryPinnedClassWithItsMembers) {
    const AssemblyWalk& walk = WalkOfLibrary();
    for (const PinnedClass& pinned : velorin::dispids::PinnedClasses()) {
        auto found = walk.find(pinned.managed_name);
        ASSERT_NE(found, walk.end()) << pinned.managed_name << " is not among the walked classes";
        EXPECT_FALSE(found->second.members.empty()) << pinned.managed_name << " shows no members";
    }
}

// Within a class a number belongs to one member name; overloads of one name may share it.
TEST(LibraryNumbering, NumbersAreUniqueWithinEachClass) {
    for (const auto& [full_name, cls] : WalkOfLibrary()) {
        auto violations = velorin::dispids::NumbersSharedAcrossNames(cls);
        EXPECT_TRUE(violations.empty())
            << full_name
            << ": numbers carried by members of different names:" << velorin::dispids::Lines(violations);
    }
}

// Every public instance member a client can reach carries a number, except the documented ones.
TEST(LibraryNumbering, EveryPublicInstanceMemberCarriesANumber) {
    for (const auto& [full_name, cls] : WalkOfLibrary()) {
        auto violations = velorin::dispids::MembersWithoutNumber(cls);
        EXPECT_TRUE(violations.empty())
            << full_name << ": members without a dispatch identifier:" << velorin::dispids::Lines(violations);
    }
}

// The documented exceptions are real exceptions: a class reached by name only declares no numbers.
TEST(LibraryNumbering, ClassesReachedByNameOnlyDeclareNoNumbers) {
    for (const auto& [full_name, cls] : WalkOfLibrary()) {
        auto violations = velorin::dispids::NumbersInNameOnlyClass(cls);
        EXPECT_TRUE(violations.empty())
            << full_name << " is reached by name only, yet numbers:" << velorin::dispids::Lines(violations);
    }
}

}  // namespace
