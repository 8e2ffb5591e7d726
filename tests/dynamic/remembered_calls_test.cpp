// What dynamic calls remember between calls (constructors per argument types, constructed generic
// methods, the bindings of recent calls by name) must never change a result: each case is called
// several times in a row and interleaved with others, and must give its own answer every time.
#include <string>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

// ClrHost.ClrCreateInstance overloads by their numbers.
constexpr DISPID kCreateByNameWithOne = 59;
constexpr DISPID kCreateByTypeWithOne = 67;
constexpr DISPID kCreateByTypeWithTwo = 68;

constexpr int kRepeats = 4;  // enough to pass the first call, the compiled path and a repeat of it

std::string TextOf(const Variant& value) {
    return value.Type() == VT_DISPATCH ? Dispatcher(value.ToDispatch()).Call("ToString").ToString()
                                       : value.ToString();
}

struct CreationCase {
    std::vector<Variant> arguments;
    const char* expected;  // the new object's text, or the error
    bool fails = false;
};

TEST_F(DynamicTest, EachArgumentListCreatesWithItsOwnConstructor) {
    const Dispatcher made = TypeOf("DynamicFixture.Made");
    const std::vector<CreationCase> cases = {
        {{7}, "int:7"},
        {{LONGLONG{7}}, "long:7"},
        {{"seven"}, "string:seven"},
        {{7.5}, "object:7.5"},  // no constructor takes a double: the platform's choice
        {{Variant()}, "Ambiguous match found.", true},  // null fits several: the platform refuses
        {{7, "x"}, "int,string:7,x"},
        {{short{7}, "x"}, "int,string:7,x"},  // widened by the platform
    };
    for (int round = 0; round < kRepeats; ++round) {
        for (const CreationCase& c : cases) {
            SCOPED_TRACE(std::string(c.expected) + ", round " + std::to_string(round));
            auto create = [&] {
                return c.arguments.size() == 1
                           ? HostObject().Call(kCreateByTypeWithOne, made.Get(), c.arguments[0])
                           : HostObject().Call(kCreateByTypeWithTwo, made.Get(), c.arguments[0],
                                               c.arguments[1]);
            };
            EXPECT_EQ(c.fails ? ErrorOf(create) : TextOf(create()), c.expected);
        }
        // By name, and a structure by its constructor.
        EXPECT_EQ(TextOf(HostObject().Call(kCreateByNameWithOne, "DynamicFixture.Made", 3)), "int:3");
        Dispatcher measure(HostObject()
                               .Call(host_id::kAsClrObject,
                                     HostObject().Call(kCreateByNameWithOne, "DynamicFixture.Measure", 9))
                               .ToDispatch());
        EXPECT_EQ(measure.Call(clr_id::kToString).ToString(), "measure:9");
    }
}

TEST_F(DynamicTest, ConstructorErrorsArriveEveryTime) {
    const Dispatcher refusing = TypeOf("DynamicFixture.Refusing");
    for (int round = 0; round < kRepeats; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(ErrorOf([&] { HostObject().Call(kCreateByTypeWithOne, refusing.Get(), 5); }), "refused 5");
        // A constructor's own missing-member error is its error, not a reason to try other constructors.
        EXPECT_EQ(ErrorOf([&] { HostObject().Call(kCreateByTypeWithOne, refusing.Get(), "x"); }),
                  "missing inside the constructor: x");
    }
}

TEST_F(DynamicTest, GenericCallsFollowTheirTypeArguments) {
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    Dispatcher int32 = TypeList("System.Int32");
    Dispatcher text = TypeList("System.String");
    Dispatcher changing = TypeList("System.Int32");
    for (int round = 0; round < kRepeats; ++round) {
        SCOPED_TRACE(round);
        Variant asNumber = widget.Call(clr_id::kInvokeGenericMethodWithTypeNames, "Echo", int32.Get(),
                                       "System.Int32", NewArray({"4"}).Get());
        EXPECT_EQ(asNumber.Type(), VT_I4);
        Variant asText = widget.Call(clr_id::kInvokeGenericMethodWithTypeNames, "Echo", text.Get(),
                                     "System.String", NewArray({4}).Get());
        EXPECT_EQ(asText.Type(), VT_BSTR);
        // The same type list object, changed in place between two calls that follow each other.
        for (const char* typeName : {"System.Int32", "System.String"}) {
            changing.Put(8, 0, TypeOf(typeName).Object());  // the indexer
            Variant followed = widget.Call(clr_id::kInvokeGenericMethodWithTypeNames, "Echo", changing.Get(),
                                           typeName, NewArray({"5"}).Get());
            EXPECT_EQ(followed.Type(), std::string(typeName) == "System.Int32" ? VT_I4 : VT_BSTR) << typeName;
        }
        // A lookup that finds nothing keeps finding nothing.
        EXPECT_EQ(ErrorOf([&] {
                      widget.Call(clr_id::kInvokeGenericMethodWithTypeNames, "Echo", int32.Get(),
                                  "System.Int32;System.Int32", NewArray({1, 2}).Get());
                  }).rfind("MethodInfo cannot be found: Echo", 0),
                  0u);
    }
}

struct NamedCall {
    const char* method;
    const char* types;
    std::vector<Variant> arguments;
    const char* expected;
};

TEST_F(DynamicTest, ManyMethodsCalledInTurnOnOneObjectEachGiveTheirOwnResult) {
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    // More different calls than an object remembers, in turn, so that remembered ones are replaced.
    const std::vector<NamedCall> calls = {
        {"Add", "System.Int32;System.Int32", {2, 3}, "5"},
        {"Describe", "System.Object", {1}, "object"},
        {"Describe", "System.String", {"a"}, "string"},
        {"Describe", "System.Int64", {LONGLONG{1}}, "long"},
        {"TypeOf", "System.Object", {2.5}, "System.Double"},
        {"Apply", "System.Int32;System.String", {4, "abc"}, "-1"},
    };
    for (int round = 0; round < kRepeats; ++round) {
        for (const NamedCall& call : calls) {
            SCOPED_TRACE(std::string(call.method) + "(" + call.types + "), round " + std::to_string(round));
            EXPECT_EQ(TextOf(widget.Call(clr_id::kInvokeMethodWithTypeNames, call.method, call.types,
                                         NewArray(call.arguments).Get())),
                      call.expected);
        }
    }
}

}  // namespace
}  // namespace velorin::test
