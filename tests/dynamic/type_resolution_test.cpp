// Type names as the native caller writes them, resolved through ClrHost.GetType and GetTypes.
#include <string>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

// One name to look up and the text that its resolved type must print.
struct NameCase {
    const char* name;
    const char* resolved;  // the type as the platform prints it, or "null"
};

// Each name goes through ClrHost's lookup by name and the result is compared with the type's own
// ToString. That text leaves out assembly names and puts generic arguments in single brackets, so
// List`1[[System.Int32]] is expected back as List`1[System.Int32]. A name that must not resolve
// expects "null", the text ResolvedName gives for an empty result.
TEST_F(DynamicTest, EveryAcceptedNameFormResolves) {
    const std::vector<NameCase> cases = {
        {"System.Int32", "System.Int32"},
        {"system.int32", "System.Int32"},  // the core library is searched ignoring case
        {"System.Text.StringBuilder", "System.Text.StringBuilder"},
        {"System.Environment+SpecialFolder", "System.Environment+SpecialFolder"},
        {"System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089",
         "System.Int32"},
        {"DynamicFixture.Widget, NoSuchAssembly, Version=1.0.0.0, Culture=neutral", "DynamicFixture.Widget"},
        {"System.Int32[]", "System.Int32[]"},
        {"System.Byte[,]", "System.Byte[,]"},
        {"System.Int32&", "System.Int32&"},
        {"System.Collections.Generic.List`1[[System.Int32]]",
         "System.Collections.Generic.List`1[System.Int32]"},
        {"System.Collections.Generic.List`1[[System.Int32[]]]",
         "System.Collections.Generic.List`1[System.Int32[]]"},
        {"VURurOrodozi.ObjectArray", "VURurOrodozi.ObjectArray"},
        {"vururorodozi.objectarray", "VURurOrodozi.ObjectArray"},
        // Types of a user assembly loaded at run time, also as generic arguments the platform does not find.
        {"DynamicFixture.Widget", "DynamicFixture.Widget"},
        {"DynamicFixture.Outer+Inner", "DynamicFixture.Outer+Inner"},
        {"DynamicFixture.Outer+Pair`2[[System.Int32],[DynamicFixture.Widget]]",
         "DynamicFixture.Outer+Pair`2[System.Int32,DynamicFixture.Widget]"},
        {"System.Collections.Generic.List`1[[DynamicFixture.Widget]]",
         "System.Collections.Generic.List`1[DynamicFixture.Widget]"},
        {"System.Collections.Generic.List`1[[DynamicFixture.Outer+Inner]]",
         "System.Collections.Generic.List`1[DynamicFixture.Outer+Inner]"},
        {"System.Collections.Generic.List`1[[DynamicFixture.Widget]]&",
         "System.Collections.Generic.List`1[DynamicFixture.Widget]&"},
        {"System.Collections.Generic.Dictionary`2[[System.String],[System.Collections.Generic.List`1[["
         "DynamicFixture.Widget]]]]",
         "System.Collections.Generic.Dictionary`2[System.String,System.Collections.Generic.List`1["
         "DynamicFixture.Widget]]"},
        {"System.Collections.Generic.List`1[[ DynamicFixture.Widget ]]",
         "System.Collections.Generic.List`1[DynamicFixture.Widget]"},
        // An array suffix after the argument list is kept, never dropped.
        {"System.Collections.Generic.List`1[[DynamicFixture.Widget]][]",
         "System.Collections.Generic.List`1[DynamicFixture.Widget][]"},
        {"System.Collections.Generic.List`1[[DynamicFixture.Widget]][,]",
         "System.Collections.Generic.List`1[DynamicFixture.Widget][,]"},
        // Arguments in single brackets, split at their top-level commas, and mixed with double brackets;
        // the platform itself finds no constructed name outside the core library.
        {"System.Collections.Generic.SortedDictionary`2[System.String,System.Int32]",
         "System.Collections.Generic.SortedDictionary`2[System.String,System.Int32]"},
        {"System.Collections.Generic.List`1[DynamicFixture.Widget]",
         "System.Collections.Generic.List`1[DynamicFixture.Widget]"},
        {"System.Collections.Generic.Dictionary`2[ System.String , DynamicFixture.Widget ]",
         "System.Collections.Generic.Dictionary`2[System.String,DynamicFixture.Widget]"},
        {"System.Collections.Generic.Dictionary`2[System.String,System.Collections.Generic.List`1["
         "DynamicFixture."
         "Widget]]",
         "System.Collections.Generic.Dictionary`2[System.String,System.Collections.Generic.List`1["
         "DynamicFixture."
         "Widget]]"},
        {"System.Collections.Generic.Dictionary`2[System.String,[System.Int32, mscorlib]]",
         "System.Collections.Generic.Dictionary`2[System.String,System.Int32]"},
        {"System.Collections.Generic.SortedDictionary`2[[System.String, mscorlib],[DynamicFixture.Widget, "
         "DynamicFixture]]",
         "System.Collections.Generic.SortedDictionary`2[System.String,DynamicFixture.Widget]"},
        {"System.Collections.Generic.List`1[DynamicFixture.Widget[]][]",
         "System.Collections.Generic.List`1[DynamicFixture.Widget[]][]"},
        // A nested argument with two arguments of its own.
        {"System.Collections.Generic.Dictionary`2[[System.Collections.Generic.Dictionary`2[[System.String],["
         "DynamicFixture.Widget]]],[System.Int32]]",
         "System.Collections.Generic.Dictionary`2[System.Collections.Generic.Dictionary`2[System.String,"
         "DynamicFixture.Widget],System.Int32]"},
        // Malformed argument lists and wrong argument counts are not found.
        {"System.Collections.Generic.List`1[DynamicFixture.Widget", "null"},
        {"System.Collections.Generic.List`1[DynamicFixture.Widget,]", "null"},
        {"System.Collections.Generic.List`1[[DynamicFixture.Widget],]", "null"},
        {"System.Collections.Generic.Dictionary`2[DynamicFixture.Widget]", "null"},
        {"System.Collections.Generic.List`1[DynamicFixture.Widget,System.Int32]", "null"},
        // Names that exist nowhere, and user types only in their exact case.
        {"Foo.Bar", "null"},
        {"dynamicfixture.widget", "null"},
        {"System.Collections.Generic.List`1[[Foo.Bar]]", "null"},
        {"", "null"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolvedName(c.name), c.resolved);
    }
}

// The name is resolved once before the load and again after it, so the second answer has to be
// worked out afresh and still agree. Its argument is a type from the fixture assembly, which makes
// it depend on the search through loaded assemblies.
TEST_F(DynamicTest, ARepeatedNameGivesTheSameTypeAfterAnAssemblyLoads) {
    const std::string name = "System.Collections.Generic.List`1[[DynamicFixture.Widget]]";
    std::string before = ResolvedName(name);
    // Loading an assembly invalidates remembered names; the answer must stay the same.
    Dispatcher helper(HostObject().Get(host_id::kAssemblyHelper).ToDispatch());
    helper.Call("Load", "System.Data, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
    EXPECT_EQ(ResolvedName(name), before);
    // A name found nowhere must stay not found when there is one more assembly to search.
    EXPECT_EQ(ResolvedName("Foo.Bar"), "null");
}

TEST_F(DynamicTest, NamesNestedBeyondAnyRealTypeAreNotSearched) {
    // Every generic argument costs a full search, so a name nested without end must not take without end.
    std::string nested = "DynamicFixture.Widget";
    // Each level adds 37 characters, so the finished name is about 185,000 characters long.
    for (int level = 0; level < 5000; ++level) nested = "System.Collections.Generic.List`1[[" + nested + "]]";
    EXPECT_EQ(ResolvedName(nested), "null");
    std::string shallow = "DynamicFixture.Widget";
    // Four levels are well inside the limit and must still resolve, which shows that the refusal
    // above comes from the depth and not from nesting as such.
    for (int level = 0; level < 4; ++level) shallow = "System.Collections.Generic.List`1[[" + shallow + "]]";
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // text begins with this prefix. The same idiom is used for the other prefix checks here.
    EXPECT_EQ(ResolvedName(shallow).rfind(
                  "System.Collections.Generic.List`1[System.Collections.Generic.List`1[", 0),
              0u);
}

// DynamicFixture.Widget inside as many lists, with double- or single-bracket arguments.
std::string NestedLists(int levels, bool doubleBrackets) {
    std::string name = "DynamicFixture.Widget";
    // The name grows from the inside out: two levels with single brackets give
    // List`1[List`1[DynamicFixture.Widget]], with the namespace before each List, and zero levels
    // give the bare widget name.
    for (int level = 0; level < levels; ++level)
        name = doubleBrackets ? "System.Collections.Generic.List`1[[" + name + "]]"
                              : "System.Collections.Generic.List`1[" + name + "]";
    return name;
}

// The limit is checked from both sides, 32 levels found and 33 not, and for both bracket styles,
// since each style must count one level per argument list. A change of the limit has to be made in
// these numbers and in the message text together.
TEST_F(DynamicTest, GenericArgumentsNestUpToTheLimit) {
    for (bool doubleBrackets : {true, false}) {
        SCOPED_TRACE(doubleBrackets ? "double brackets" : "single brackets");
        EXPECT_EQ(
            ResolvedName(NestedLists(32, doubleBrackets)).rfind("System.Collections.Generic.List`1[", 0), 0u);
        // A plain lookup reports a name that is too deep like any other miss, with an empty result
        // and no error.
        EXPECT_EQ(ResolvedName(NestedLists(33, doubleBrackets)), "null");
        // Where a miss is an error, the error names the limit.
        const std::string tooDeep = NestedLists(33, doubleBrackets);
        // The message quotes only the first 120 characters of the name and then three dots. At 33
        // levels the name has more than 1,100 characters in either style, so it is cut in both
        // rounds.
        EXPECT_EQ(ErrorOf([&] { TypeList(tooDeep); }),
                  "Type cannot be found: its generic arguments nest deeper than 32 levels: " +
                      tooDeep.substr(0, 120) + "...");
        // Wrapping a value by type name is a second path on which a miss is an error, and it must
        // give the same reason. Only the start of the message is compared.
        EXPECT_EQ(ErrorOf([&] {
                      HostObject().Call(host_id::kWrapByName, 1, tooDeep);
                  }).rfind("Type cannot be found: its generic arguments nest deeper than 32 levels: ", 0),
                  0u);
    }
    // Array brackets and the brackets around one argument are no nesting.
    EXPECT_NE(ResolvedName(NestedLists(31, true) + "[]"), "null");
}

// The strings are built with explicit lengths, because construction from a plain literal would
// stop at the first NUL and leave a valid name. The NUL is tried before another character, at the
// very end, and inside a generic argument.
TEST_F(DynamicTest, TypeNamesWithAnEmbeddedNulAreNotFound) {
    // The platform's resolvers would stop reading at the NUL and find System.Int32.
    for (const std::string& name : {std::string("System.Int32\0X", 14), std::string("System.Int32\0", 13),
                                    std::string("System.Collections.Generic.List`1[System.Int32\0X]", 49)}) {
        // The length tells the cases apart (14, 13 and 49), where printed text could break off at
        // the NUL.
        SCOPED_TRACE(name.size());
        EXPECT_EQ(ResolvedName(name), "null");
        // The list lookup turns the same miss into an error. The comparison stops at "System.",
        // ahead of the NUL in the quoted name.
        EXPECT_EQ(ErrorOf([&] { TypeList(name); }).rfind("Type cannot be found: System.", 0), 0u);
    }
}

// ErrorOf returns only the message, and this test also needs the error code, so it catches the
// exception itself.
TEST_F(DynamicTest, AnEmptyAssemblyNameIsAPlainError) {
    try {
        HostObject().Call(host_id::kGetGACAssemblyPath, "");
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below does not see it.
        FAIL() << "an empty name gave a path";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.description(), "partialAssemblyName is empty");
        // The code is a signed number and negative for errors, so it is cast to unsigned to
        // compare with the hexadecimal form.
        EXPECT_EQ(static_cast<uint32_t>(e.scode()), 0x80131500u);  // System.Exception, not an argument error
    }
}

TEST_F(DynamicTest, TypeCodesMapToTypes) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "System.Object"},  {1, "System.Object"},  {2, "System.Object"},   {3, "System.Boolean"},
        {4, "System.Char"},    {9, "System.Int32"},   {15, "System.Decimal"}, {16, "System.DateTime"},
        {17, "System.Object"}, {18, "System.String"}, {99, "System.Object"},
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        Dispatcher type(HostObject().Call(27, code).ToDispatch());
        EXPECT_EQ(type.Call("ToString").ToString(), expected);
    }
}

struct ListCase {
    const char* list;
    std::vector<const char*> types;  // empty: the list is refused
};

TEST_F(DynamicTest, TypeNameListsSplitOnlyBetweenNames) {
    const std::vector<ListCase> cases = {
        {"System.Int32;System.String", {"System.Int32", "System.String"}},
        {"System.Int32, System.String", {"System.Int32", "System.String"}},
        {" System.Int32 ;  System.String ", {"System.Int32", "System.String"}},
        {"System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral", {"System.Int32"}},
        // A generic name with two arguments keeps its own comma.
        {"System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]], System.Int32",
         {"System.Collections.Generic.Dictionary`2[System.String,System.Int32]", "System.Int32"}},
        {"System.Collections.Generic.Dictionary`2[[System.String],[DynamicFixture.Widget]]",
         {"System.Collections.Generic.Dictionary`2[System.String,DynamicFixture.Widget]"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.list);
        Dispatcher list = TypeList(c.list);
        // A wrong count ends the test here, because the loop below indexes the returned list by
        // the expected types and could read past its end.
        ASSERT_EQ(list.Get(array_id::kLength).ToInt32(), static_cast<int>(c.types.size()));
        for (size_t i = 0; i < c.types.size(); ++i) {
            Dispatcher type(list.Call("GetValue", static_cast<int>(i)).ToDispatch());
            EXPECT_EQ(type.Call("ToString").ToString(), c.types[i]);
        }
    }
}

// One bad element refuses the whole list, even when the others resolve. An empty element is
// reported with the full list in quotes, since it has no name to show, and an unknown type with
// its own name only.
TEST_F(DynamicTest, BadTypeNameListsAreRefusedWithTheirName) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"System.Int32;", "Type name list has an empty element: \"System.Int32;\""},
        {"System.Int32,,System.String",
         "Type name list has an empty element: \"System.Int32,,System.String\""},
        {"System.Int32;Foo.Bar", "Type cannot be found: Foo.Bar"},
    };
    for (const auto& [list, message] : cases) {
        SCOPED_TRACE(list);
        EXPECT_EQ(ErrorOf([&] { TypeList(list); }), message);
    }
    // An entirely empty list is no error and gives an empty result, unlike the trailing semicolon
    // above. The host is called directly because TypeList would try to turn that result into an
    // object.
    EXPECT_EQ(HostObject().Call(host_id::kGetTypes, "").Type(), VT_EMPTY);
}

TEST_F(DynamicTest, AssemblyOfATypeByName) {
    Dispatcher assembly(HostObject().Call(31, "DynamicFixture.Widget").ToDispatch());
    // The comma in the prefix ends the assembly's simple name, so a longer name such as
    // DynamicFixtureX would not pass. The version and the rest are left open.
    EXPECT_EQ(assembly.Get("FullName").ToString().rfind("DynamicFixture,", 0), 0u);
    // An unknown type gives an empty result on this path, not an error.
    EXPECT_EQ(HostObject().Call(31, "Foo.Bar").Type(), VT_EMPTY);
}

}  // namespace
}  // namespace velorin::test
