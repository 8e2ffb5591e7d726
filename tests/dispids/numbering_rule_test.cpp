// The rule checks themselves, over a fixture assembly whose classes break the numbering rule on
// purpose: a walk or a check that misses a violation would let the library's own classes pass
// unseen.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assembly_walk.h"
#include "numbering_rule.h"

namespace {

using velorin::dispids::WalkedClass;
using velorin::dispids::WalkOf;

// Looks the class up by its full name, prefix plus simple name, in the walk of the fixture
// assembly. The returned reference points into the map that WalkOf hands out, so it relies on that
// map outliving the call.
const WalkedClass& FixtureClass(const std::string& simple_name) {
    static const std::string prefix = "VURurOrodozi.Tests.Numbering.";
    const auto& walk = WalkOf(VELORIN_NUMBERING_FIXTURE);
    auto found = walk.find(prefix + simple_name);
    // A fixture class absent from the walk throws rather than yielding an empty class, since an
    // empty member list would satisfy every check that expects no violations. GoogleTest reports
    // the exception as a failure of the running test.
    if (found == walk.end()) throw std::runtime_error("the walk misses the fixture class " + simple_name);
    return found->second;
}

// One fixture class with the exact texts each of the three checks must return; an empty list means
// that check must stay silent. The lists are compared element by element, so order counts: shared
// numbers come in ascending order, the other two lists in the order of the walked members.
struct RuleCase {
    const char* fixture_class;
    std::vector<std::string> shared_across_names;
    std::vector<std::string> without_number;
    std::vector<std::string> numbered_though_name_only = {};
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as RuleCase.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.fixture_class;
}

// "3: First() Second()" is the number, a colon, then the signature of each member that carries it.
// StringHelper is matched by simple name, so the exception for number 5 covers the fixture's class
// too, and any other number shared there would still be reported. ClrWsdlAbsolutePath is listed as
// a whole class, which silences the missing-number check and turns on the third one; "Numbered() =
// 0" also shows that 0 counts as a number, not as none.
const RuleCase kRuleCases[] = {
    {"WellNumbered", {}, {}},
    {"SharesAcrossNames", {"3: First() Second()"}, {}},
    {"LacksANumber", {}, {"Unnumbered(Int32)"}},
    {"InheritsFromLibraryBase", {}, {"InheritedUnnumbered()"}},
    {"StringHelper", {}, {}},
    {"ClrWsdlAbsolutePath", {}, {}, {"Numbered() = 0"}},
};

class NumberingRuleOnFixture : public ::testing::TestWithParam<RuleCase> {};

// Each row runs all three checks, so a class that breaks one rule also proves that the other
// checks raise no false alarm on it. The expectations do not stop the test, so one run shows every
// list that differs.
TEST_P(NumberingRuleOnFixture, FindsExactlyTheViolations) {
    const WalkedClass& cls = FixtureClass(GetParam().fixture_class);
    EXPECT_EQ(velorin::dispids::NumbersSharedAcrossNames(cls), GetParam().shared_across_names);
    EXPECT_EQ(velorin::dispids::MembersWithoutNumber(cls), GetParam().without_number);
    EXPECT_EQ(velorin::dispids::NumbersInNameOnlyClass(cls), GetParam().numbered_though_name_only);
}

// The class name becomes the last part of the test name. GoogleTest needs these names to be unique
// and made of identifier characters, so a fixture class can have only one row.
INSTANTIATE_TEST_SUITE_P(Fixture, NumberingRuleOnFixture, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.fixture_class);
                         });

// Members are named as the generated header names them, so that table rows can refer to overloads.
struct KeyCase {
    // Finds the member in the walk; the plain name would not do, because each method in the table
    // has two overloads.
    const char* signature;
    const char* key;
    DISPID id;
};

// Shows the signature in test listings and failures, where the test name itself carries only the
// row's index.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.signature;
}

// A method's key is its name followed by its parameter types, joined by underscores. An empty
// parameter list becomes Void, "[]" becomes Array and "&" becomes Ref, so TryCast(Int32[],
// String&) gives TryCast_Int32Array_StringRef. A property keeps its bare name.
const KeyCase kKeyCases[] = {
    {"GetType(String)", "GetType_String", 0},
    {"GetType(Object, Boolean)", "GetType_Object_Boolean", 1},
    {"Dispose()", "Dispose_Void", 2},
    {"Dispose(Boolean)", "Dispose_Boolean", 3},
    {"TryCast(Object, Object&)", "TryCast_Object_ObjectRef", 4},
    {"TryCast(Int32[], String&)", "TryCast_Int32Array_StringRef", 5},
    {"property Single", "Single", 6},
};

class WalkedKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WalkedKeys, FollowTheHeaderNaming) {
    const WalkedClass& cls = FixtureClass("KeyNames");
    const KeyCase& expected = GetParam();
    auto member = std::find_if(cls.members.begin(), cls.members.end(),
                               [&](const auto& m) { return m.signature == expected.signature; });
    // Has to be an ASSERT: it ends the test here, before the lines below dereference the end
    // iterator.
    ASSERT_NE(member, cls.members.end()) << "the walk misses " << expected.signature;
    EXPECT_EQ(member->key, expected.key);
    // The walked number may be empty, and an empty one equals no number, so GetType(String), which
    // expects 0, fails if the walk finds no number on it.
    EXPECT_EQ(member->id, expected.id);
}

// No name generator is given, so the tests are named by row index; the signatures contain
// parentheses, spaces and commas, which GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(Fixture, WalkedKeys, ::testing::ValuesIn(kKeyCases));

// Static and generic members are not callable by number and are not listed.
TEST(WalkOfFixture, LeavesOutStaticAndGenericMembers) {
    // The loop runs over the walk's own member list. The temporary string made for the argument is
    // gone before the first pass, which does no harm because the returned reference does not point
    // into it.
    for (const auto& m : FixtureClass("WellNumbered").members) {
        // Compares the plain name, so a listed member fails here whatever its parameters or
        // number.
        EXPECT_NE(m.name, "Helper");
        EXPECT_NE(m.name, "Generic");
    }
}

}  // namespace
