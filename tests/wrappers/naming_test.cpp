// Wrapper names as the model gives them: namespaces mirrored from System and Microsoft, nested types
// joined with underscores, generic types as Generic + name with the arity appended where several
// forms share a name, helpers, and enumerations that have a typed array but no wrapper.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wrapper_model.h"

namespace {

using velorin::wrappers::Model;

// One row of expectations. The .NET type and the kind together form the lookup key, since one type
// can have several wrappers, and the wrapper name is the result to compare.
struct Naming {
    std::string dot_net_type;  // as the model keys it: '/' for nesting, `N for arity
    std::string wrapper;       // full name of the class wrapper (or the helper, for kind "helper")
    std::string kind;
};

void PrintTo(const Naming& n, std::ostream* out) {
    *out << n.dot_net_type << " -> " << n.wrapper;
}

// The wrapper of that kind for the .NET type, or "" when the model has none.
std::string WrapperOf(const std::string& dot_net_type, const std::string& kind) {
    // The multimap holds one entry per wrapper, so System.Version yields both VURurOrodozi.Version
    // and VURurOrodozi.VersionHelper, and the kind picks between them. If two entries had the same
    // kind, the first one read from the model would win.
    auto [first, last] = Model().by_dot_net.equal_range(dot_net_type);
    for (auto it = first; it != last; ++it) {
        // Find cannot return nullptr here, because ParseModel enters each class in by_dot_net and
        // in classes under the same full name.
        if (Model().Find(it->second)->kind == kind) return it->second;
    }
    // An empty result equals no name in the table, so a missing wrapper shows up as a plain
    // mismatch in the test.
    return "";
}

class WrapperNames : public ::testing::TestWithParam<Naming> {};

// Goes from the .NET type to the wrapper, so it proves that the expected name exists for that
// kind, not that the type has no further wrappers of other kinds.
TEST_P(WrapperNames, FollowTheNamingRules) {
    EXPECT_EQ(WrapperOf(GetParam().dot_net_type, GetParam().kind), GetParam().wrapper);
}

// The rows pair cases that are easy to mix up. The lowest arity of a shared name stays without a
// number: Tuple`1 gives GenericTuple, Tuple`2 gives GenericTuple2. A generic type with a single
// form gets none either, so Converter`2 gives GenericConverter. A '/' becomes an underscore, and a
// helper adds its suffix after the joined name, as in TimeZoneInfo_AdjustmentRuleHelper.
const std::vector<Naming> kNames = {
    {"System.Version", "VURurOrodozi.Version", "class"},
    {"System.Version", "VURurOrodozi.VersionHelper", "helper"},
    {"System.Windows.Forms.Form", "VURurOrodozi.Windows.Forms.Form", "class"},
    {"System.Windows.Forms.Control", "VURurOrodozi.Windows.Forms.Control", "class"},
    {"System.Windows.Forms.Control", "VURurOrodozi.Windows.Forms.ControlHelper", "helper"},
    {"System.Drawing.Size", "VURurOrodozi.Drawing.Size", "struct"},
    {"System.Drawing.Size", "VURurOrodozi.Drawing.SizeHelper", "helper"},
    {"Microsoft.Win32.RegistryKey", "VURurOrodozi.Win32.RegistryKey", "class"},
    {"System.Math", "VURurOrodozi.Math", "static"},
    {"System.Console", "VURurOrodozi.Console", "static"},
    {"System.Linq.Enumerable", "VURurOrodozi.Linq.Enumerable", "static"},
    {"System.Windows.Forms.Application", "VURurOrodozi.Windows.Forms.Application", "static"},
    {"System.Activator", "VURurOrodozi.Activator", "static"},
    {"System.Collections.IDictionary", "VURurOrodozi.Collections.IDictionary", "interface"},
    {"System.Runtime.InteropServices._Exception", "VURurOrodozi.Runtime.InteropServices._Exception",
     "interface"},
    {"System.EventHandler", "VURurOrodozi.EventHandler", "delegate"},
    {"System.ComponentModel.CancelEventHandler", "VURurOrodozi.ComponentModel.CancelEventHandler",
     "delegate"},
    // Nested types.
    {"System.TimeZoneInfo/AdjustmentRule", "VURurOrodozi.TimeZoneInfo_AdjustmentRule", "class"},
    {"System.TimeZoneInfo/AdjustmentRule", "VURurOrodozi.TimeZoneInfo_AdjustmentRuleHelper", "helper"},
    {"System.Windows.Forms.Control/ControlCollection", "VURurOrodozi.Windows.Forms.Control_ControlCollection",
     "class"},
    {"System.Net.Mime.MediaTypeNames/Text", "VURurOrodozi.Net.Mime.MediaTypeNames_Text", "static"},
    // Generic types, and nested types of generic types.
    {"System.Collections.Generic.List`1", "VURurOrodozi.Collections.Generic.GenericList", "generic"},
    {"System.Collections.Generic.Dictionary`2", "VURurOrodozi.Collections.Generic.GenericDictionary",
     "generic"},
    {"System.Collections.Generic.Dictionary`2/KeyCollection",
     "VURurOrodozi.Collections.Generic.GenericDictionary_KeyCollection", "generic"},
    {"System.Collections.Generic.List`1/Enumerator",
     "VURurOrodozi.Collections.Generic.GenericList_Enumerator", "generic"},
    {"System.Collections.Generic.IEnumerable`1", "VURurOrodozi.Collections.Generic.GenericIEnumerable",
     "generic"},
    {"System.Lazy`1", "VURurOrodozi.GenericLazy", "generic"},
    {"System.Tuple`1", "VURurOrodozi.GenericTuple", "generic"},
    {"System.Tuple`2", "VURurOrodozi.GenericTuple2", "generic"},
    {"System.Tuple`8", "VURurOrodozi.GenericTuple8", "generic"},
    {"System.Tuple", "VURurOrodozi.Tuple", "static"},
    {"System.Func`1", "VURurOrodozi.GenericFunc", "generic-delegate"},
    {"System.Func`2", "VURurOrodozi.GenericFunc2", "generic-delegate"},
    {"System.Func`17", "VURurOrodozi.GenericFunc17", "generic-delegate"},
    {"System.Action`2", "VURurOrodozi.GenericAction2", "generic-delegate"},
    {"System.Action`16", "VURurOrodozi.GenericAction16", "generic-delegate"},
    {"System.Action", "VURurOrodozi.Action", "delegate"},
    {"System.Converter`2", "VURurOrodozi.GenericConverter", "generic-delegate"},
    // Hand-written wrappers are described under their own names and not generated.
    {"System.Exception", "VURurOrodozi.Exception", "class"},
    {"System.Collections.ObjectModel.ReadOnlyCollection`1",
     "VURurOrodozi.Collections.ObjectModel.GenericReadOnlyCollection", "generic"},
};

// Joins the simple wrapper name and the kind. The namespace is dropped, so two rows that agree in
// both would clash, and GoogleTest requires distinct names.
INSTANTIATE_TEST_SUITE_P(Rules, WrapperNames, ::testing::ValuesIn(kNames), [](const auto& info) {
    std::string name = info.param.wrapper.substr(info.param.wrapper.rfind('.') + 1) + "_" + info.param.kind;
    // Kinds such as generic-delegate contain a hyphen, which a test name may not, so GenericFunc2
    // ends up as GenericFunc2_generic_delegate. The cast is needed because std::isalnum is
    // undefined for negative char values.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(WrapperNames, EnumerationsHaveNoWrapperButATypedArray) {
    for (const char* enumeration :
         {"System.DayOfWeek", "System.Windows.Forms.DialogResult", "System.Environment/SpecialFolder"}) {
        // Adds the enumeration's name to any failure in this pass of the loop, as the checks
        // themselves do not print which one was being tested.
        SCOPED_TRACE(enumeration);
        EXPECT_EQ(Model().by_dot_net.count(enumeration), 0u);
        // Ends the test when an entry is missing, so the at() calls below, which would throw on an
        // unknown key, run only for keys that are present.
        ASSERT_EQ(Model().enum_arrays.count(enumeration), 1u);
    }
    // The array name follows the same mapping as a wrapper name, with Array appended: the
    // namespace is mirrored, and the nested SpecialFolder is joined to Environment by an
    // underscore.
    EXPECT_EQ(Model().enum_arrays.at("System.DayOfWeek"), "VURurOrodozi.DayOfWeekArray");
    EXPECT_EQ(Model().enum_arrays.at("System.Windows.Forms.DialogResult"),
              "VURurOrodozi.Windows.Forms.DialogResultArray");
    EXPECT_EQ(Model().enum_arrays.at("System.Environment/SpecialFolder"),
              "VURurOrodozi.Environment_SpecialFolderArray");
}

TEST(WrapperNames, ValueTypesOfTheHelperFamilyHaveNoClassOfTheirOwn) {
    for (const char* type :
         {"System.Int32", "System.String", "System.DateTime", "System.Boolean", "System.Object"}) {
        // by_dot_net covers wrappers of every kind, so a count of 0 rules out a helper for these
        // types as well as a class.
        EXPECT_EQ(Model().by_dot_net.count(type), 0u) << type;
    }
}

// Member signatures name the mapped types: value wrappers, typed arrays, generic wrappers, ClrObject for
// types outside the wrapped assemblies, and .NET enumerations unchanged.
TEST(WrapperNames, SignaturesUseTheMappedTypes) {
    // Returns the signature of the first member with that name in declaration order, so for an
    // overloaded method the result depends on that order. A failed lookup returns a text that says
    // what was missing, which then appears in the mismatch message instead of a null pointer being
    // dereferenced.
    auto signature_of = [](const std::string& cls, const std::string& member) -> std::string {
        const auto* c = Model().Find(cls);
        if (c == nullptr) return "no class " + cls;
        for (const auto& m : c->members) {
            if (m.name == member) return m.signature;
        }
        return "no member " + member;
    };
    EXPECT_EQ(signature_of("VURurOrodozi.Windows.Forms.Form", "MdiChildren"),
              "VURurOrodozi.Windows.Forms.FormArray MdiChildren { get; }");
    // The enumeration keeps its System name here, although a typed array exists for it; only an
    // array of its values would use the wrapper namespace.
    EXPECT_EQ(signature_of("VURurOrodozi.Windows.Forms.Form", "DialogResult"),
              "System.Windows.Forms.DialogResult DialogResult { get; set; }");
    EXPECT_EQ(signature_of("VURurOrodozi.Windows.Forms.Form", "Handle"),
              "VURurOrodozi.IntPtr Handle { get; }");
    EXPECT_EQ(signature_of("VURurOrodozi.TimeZoneInfo", "BaseUtcOffset"),
              "VURurOrodozi.TimeSpan BaseUtcOffset { get; }");
    // Combines two rules: the nested type is joined with an underscore, and the array of it
    // becomes a typed array class with the Array suffix.
    EXPECT_EQ(signature_of("VURurOrodozi.TimeZoneInfo", "GetAdjustmentRules"),
              "VURurOrodozi.TimeZoneInfo_AdjustmentRuleArray GetAdjustmentRules()");
    EXPECT_EQ(signature_of("VURurOrodozi.Collections.Generic.GenericDictionary", "Keys"),
              "VURurOrodozi.Collections.Generic.GenericDictionary_KeyCollection Keys { get; }");
    // An indexer is stored under the plain name Item, while its signature carries the index
    // parameter in brackets, so the lookup uses the name alone.
    EXPECT_EQ(signature_of("VURurOrodozi.Text.StringBuilder", "Item"),
              "VURurOrodozi.Char Item[int index] { get; set; }");
}

}  // namespace
