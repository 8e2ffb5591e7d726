// Calling members by name: overload choice with parameter type names, argument conversion in the
// caller's list, by-reference results, static members, generic methods, indexers, fields, events.
#include <atomic>
#include <string>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

// Drives .NET objects from native code by member name and checks what comes back. A test gets a
// Dispatcher for a type's static members, a new instance or a wrapped value, packs the arguments
// into a list object, and calls an id with the member name and, where overloads matter, the
// parameter type names. Results come back as a Variant or as a further object to wrap in a
// Dispatcher, while converted and by-reference arguments are read from the same list afterwards.
// Expected failures run inside ErrorOf, which yields the message text. The event test also relies
// on two global counters that its native callback fills, so they are zeroed before use.
struct CallCase {
    const char* target;  // a type name: a static object of it, or "new:" + name for an instance
    const char* method;
    // Parameter types of the wanted overload, separated by a semicolon or a comma. They pick the
    // overload, and the arguments are then converted to them.
    const char* typeNames;
    std::vector<Variant> arguments;
    const char* result;  // as text
};

TEST_F(DynamicTest, OverloadsAreChosenByParameterTypeNames) {
    // The three Describe rows pass the same integer 1 and differ only in the type name, so the
    // answers "object", "string" and "long" prove that the names decide. The Add row turns 2.0 and
    // "5" into 2 and 5, giving "7". For a System.Object parameter the value keeps its own type,
    // hence "System.Int32" from TypeOf.
    const std::vector<CallCase> cases = {
        {"System.Math", "Max", "System.Int32;System.Int32", {3, 9}, "9"},
        {"System.Math", "max", "System.Double;System.Double", {3, 9}, "9"},
        {"System.Math", "Abs", "System.Int64", {-4}, "4"},
        {"System.String", "Concat", "System.String;System.String", {"a", 1}, "a1"},
        {"new:DynamicFixture.Widget", "Add", "System.Int32, System.Int32", {2.0, "5"}, "7"},
        {"new:DynamicFixture.Widget", "Describe", "System.Object", {1}, "object"},
        {"new:DynamicFixture.Widget", "Describe", "System.String", {1}, "string"},
        {"new:DynamicFixture.Widget", "Describe", "System.Int64", {1}, "long"},
        {"new:DynamicFixture.Widget", "TypeOf", "System.Object", {1}, "System.Int32"},
        // A method with a variable argument list goes to its parameter-array twin.
        {"DynamicFixture.Widget", "Concat", "System.Object", {1, 2, 3}, "params:1+2+3"},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(std::string(c.target) + "." + c.method + "(" + c.typeNames + ")");
        std::string target = c.target;
        // rfind with position 0 matches only at the start, so it is a prefix test.
        // "new:DynamicFixture.Widget" loses its four prefix characters and is instantiated;
        // "System.Math" has no prefix and is used for its static members.
        Dispatcher object = target.rfind("new:", 0) == 0 ? NewObject(target.substr(4)) : StaticObject(target);
        Dispatcher arguments = NewArray(c.arguments);
        Variant result =
            object.Call(clr_id::kInvokeMethodWithTypeNames, c.method, c.typeNames, arguments.Get());
        // Comparing as text lets one table hold integer and string results alike.
        EXPECT_EQ(result.ToString(), c.result);
    }
}

TEST_F(DynamicTest, RepeatedCallsByNameKeepTheirOwnTargetsAndErrors) {
    // The same name and type list on objects of different types, alternating: each call must reach its
    // own type's method, however the bindings of earlier calls are remembered.
    Dispatcher text = ClrObjectOf("abc");
    Dispatcher list = NewObject("System.Collections.Generic.List`1[[System.String]]");
    list.Call(clr_id::kInvokeMethodWithTypeNames, "Add", "System.String", NewArray({"b"}).Get());
    // From the second round on, both types have already been bound under this name and type list,
    // so a binding remembered by name alone would show up here.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // "b" is at index 1 in "abc" but at index 0 in the one-element list, so an answer from the
        // wrong type cannot pass by chance.
        EXPECT_EQ(text.Call(clr_id::kInvokeMethodWithTypeNames, "IndexOf", "System.String", NewArray({"b"}).Get())
                      .ToInt32(),
                  1);
        EXPECT_EQ(list.Call(clr_id::kInvokeMethodWithTypeNames, "IndexOf", "System.String", NewArray({"b"}).Get())
                      .ToInt32(),
                  0);
    }
    // A call that worked keeps failing the same way once its object is disposed.
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    // The call must succeed once before the disposal: 2 + 3 = 5 shows the method was bound, so the
    // later failure comes from the disposed object and not from the lookup.
    EXPECT_EQ(widget.Call(clr_id::kInvokeMethodWithTypeNames, "Add", "System.Int32;System.Int32", NewArray({2, 3}).Get())
                  .ToInt32(),
              5);
    widget.Call(clr_id::kDispose);
    std::string first = ErrorOf([&] {
        widget.Call(clr_id::kInvokeMethodWithTypeNames, "Add", "System.Int32;System.Int32", NewArray({2, 3}).Get());
    });
    EXPECT_FALSE(first.empty());
    // The repeated call is compared with the first message instead of a fixed text: the rule is
    // that the error stays the same from call to call, whatever its wording.
    EXPECT_EQ(ErrorOf([&] {
                  widget.Call(clr_id::kInvokeMethodWithTypeNames, "Add", "System.Int32;System.Int32",
                              NewArray({2, 3}).Get());
              }),
              first);
}

TEST_F(DynamicTest, ArgumentsAreConvertedInTheCallersList) {
    Dispatcher text = ClrObjectOf("hello world");
    // The list starts with a double. It is kept in a variable, not built inside the call, because
    // its element is inspected after the call.
    Dispatcher arguments = NewArray({2.0});
    EXPECT_EQ(text.Call(clr_id::kInvokeMethodWithTypeNames, "Substring", "System.Int32", arguments.Get())
                  .ToString(),
              "llo world");
    Variant converted = arguments.Call(array_id::kGetValue, 0);
    // lVal shares its storage with the other value members of the Variant, so it only means
    // something once the type is known to be VT_I4. A list left unconverted would still show VT_R8
    // here.
    EXPECT_EQ(converted.Type(), VT_I4);
    EXPECT_EQ(converted.lVal, 2);

    // The same by TypeArray, with the result as a ClrObject.
    Dispatcher types = TypeList("System.Int32;System.Int32");
    // Substring(6, 3) of "hello world" is "wor". This id returns even a string as an object, so
    // the text has to be read through kAsString.
    Dispatcher part(
        text.Call(clr_id::kInvokeMethodWithTypesAsClrObject, "Substring", types.Get(), NewArray({6, 3}).Get())
            .ToDispatch());
    EXPECT_EQ(part.Call(clr_id::kAsString).ToString(), "wor");
}

TEST_F(DynamicTest, ListsAreConvertedToTheParametersElementType) {
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    Dispatcher numbers = NewArray({1, "2", 3.0});
    // Two lists are nested: the outer one is the argument list and holds a single argument, the
    // inner one is that argument. Passing the numbers list directly would mean three arguments
    // instead of one array. Its elements become 1, 2 and 3, which sum to 6.
    EXPECT_EQ(widget
                  .Call(clr_id::kInvokeMethodWithTypeNames, "Sum", "System.Int32[]",
                        NewArray({numbers.Object()}).Get())
                  .ToInt32(),
              6);
    // Conversion to String goes element by element: "a" stays, 1 becomes "1" and 2.5 becomes
    // "2.5".
    Dispatcher parts = NewArray({"a", 1, 2.5});
    EXPECT_EQ(widget
                  .Call(clr_id::kInvokeMethodWithTypeNames, "Joined", "System.String[]",
                        NewArray({parts.Object()}).Get())
                  .ToString(),
              "a|1|2.5");
}

TEST_F(DynamicTest, ByReferenceResultsComeBackInTheList) {
    Dispatcher int32 = StaticObject("System.Int32");
    // Each entry holds the text, then the expected return value and the expected by-reference
    // number. "99999999999" is all digits but exceeds the Int32 maximum of 2147483647, so it fails
    // just as "x" does.
    const std::vector<std::pair<const char*, std::pair<bool, int>>> cases = {
        {"42", {true, 42}}, {"-7", {true, -7}}, {"x", {false, 0}}, {"99999999999", {false, 0}}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // The second element is the slot for the by-reference parameter; it must be present in the
        // list even though TryParse only writes to it. A fresh list per case keeps an earlier
        // result out of the next one.
        Dispatcher arguments = NewArray({text, 0});
        EXPECT_EQ(int32
                      .Call(clr_id::kInvokeMethodWithTypeNames, "TryParse", "System.String;System.Int32&",
                            arguments.Get())
                      .ToBool(),
                  expected.first);
        EXPECT_EQ(arguments.Call(array_id::kGetValue, 1).ToInt32(), expected.second);
    }
    Dispatcher swap = NewArray({"a", "b"});
    // The widget is a temporary that ends with this statement. The swapped values outlive it
    // because they are stored in the caller's list.
    NewObject("DynamicFixture.Widget")
        .Call(clr_id::kInvokeMethodWithTypeNames, "Swap", "System.String&;System.String&", swap.Get());
    EXPECT_EQ(swap.Call(array_id::kGetValue, 0).ToString(), "b");
    EXPECT_EQ(swap.Call(array_id::kGetValue, 1).ToString(), "a");
}

TEST_F(DynamicTest, MissingOrAmbiguousMembersNameTheCandidates) {
    Dispatcher plain = NewObject("System.Object");
    // Object has an instance Equals with one parameter and a static one with two. Without type
    // names neither can be preferred, so the call fails and lists both.
    std::string message = ErrorOf([&] { plain.Call(clr_id::kInvokeMethod, "Equals"); });
    EXPECT_EQ(message.substr(0, message.find('\n')), "MethodInfo cannot be found: Equals");
    // The closing parenthesis right after the single parameter matters: without it this search
    // would also match the two-parameter candidate.
    EXPECT_NE(message.find("\n  Boolean Equals(System.Object)"), std::string::npos) << message;
    EXPECT_NE(message.find("\n  Boolean Equals(System.Object, System.Object)"), std::string::npos) << message;

    // With no member of that name there are no candidates to list, so the message is the bare
    // first line and can be compared whole.
    EXPECT_EQ(ErrorOf([&] { plain.Call(clr_id::kInvokeMethod, "NoSuchMethod"); }),
              "MethodInfo cannot be found: NoSuchMethod");
    EXPECT_EQ(ErrorOf([&] { plain.Call(clr_id::kGetPropertyValue, "Nothing"); }),
              "PropertyInfo cannot be found: Nothing");
    EXPECT_EQ(ErrorOf([&] { plain.Call(clr_id::kGetFieldValue, "Nothing"); }),
              "FieldInfo cannot be found: Nothing");
    EXPECT_EQ(ErrorOf([&] {
                  // The pointer value 1 is not a callable address. It does no harm because the
                  // call fails on the unknown event name before anything could invoke it.
                  plain.Call(clr_id::kRegisterEventCallBack, "Nothing",
                             HostObject().Call(host_id::kCreateManagedPointer, LONGLONG{1}));
              }),
              "EventInfo cannot be found: Nothing");
    // Names ignore case.
    EXPECT_EQ(ClrObjectOf(5).Call(clr_id::kInvokeMethod, "tostring").ToString(), "5");
}

TEST_F(DynamicTest, ErrorsOfTheCalledMethodArriveUnwrapped) {
    Dispatcher widget = StaticObject("DynamicFixture.Widget");
    // Reflection by default reports an exception of the invoked method inside a
    // TargetInvocationException with a message of its own. Exact equality with "boom" shows that
    // the inner exception is the one that arrives.
    EXPECT_EQ(ErrorOf([&] {
                  widget.Call(clr_id::kInvokeMethodWithTypeNames, "Fail", "System.String",
                              NewArray({"boom"}).Get());
              }),
              "boom");
}

TEST_F(DynamicTest, StaticMembersOfStaticTypes) {
    Dispatcher path = StaticObject("System.IO.Path");
    // The expected "a/b" holds where the directory separator is a slash, which the field check
    // below also requires.
    EXPECT_EQ(path.Call(clr_id::kInvokeMethodWithTypeNames, "Combine", "System.String;System.String",
                        NewArray({"a", "b"}).Get())
                  .ToString(),
              "a/b");
    EXPECT_EQ(path.Call(clr_id::kGetFieldValue, "DirectorySeparatorChar").ToInt32(), '/');
    Dispatcher environment = StaticObject("System.Environment");
    EXPECT_GT(environment.Call(clr_id::kGetPropertyValue, "ProcessorCount").ToInt32(), 0);

    Dispatcher widgets = StaticObject("DynamicFixture.Widget");
    // Total is static, so the value written here stays after the test ends; a test that reads it
    // should set it first, as this one does.
    widgets.Call(clr_id::kSetFieldValue, "Total", 12.0);  // the field rule converts to Int32
    EXPECT_EQ(widgets.Call(clr_id::kGetFieldValue, "total").ToInt32(), 12);
}

TEST_F(DynamicTest, GenericMethods) {
    Dispatcher enumerable = StaticObject("System.Linq.Enumerable");
    // The id one above kInvokeGenericMethod hands the result back as an object, which is needed
    // here to ask for its runtime type.
    Dispatcher empty(
        enumerable.Call(clr_id::kInvokeGenericMethod + 1, "Empty", TypeList("System.Int32").Get())
            .ToDispatch());
    EXPECT_EQ(Dispatcher(empty.Call(clr_id::kGetType).ToDispatch()).Call("ToString").ToString(),
              "System.Int32[]");
    // An empty Variant in place of the type list is reported as an error of its own, not as a
    // method that cannot be found.
    EXPECT_EQ(ErrorOf([&] { enumerable.Call(clr_id::kInvokeGenericMethod, "Empty", Variant()); }),
              "Generic Type has not been supplied.");

    Dispatcher repeated(enumerable
                            .Call(112, "Repeat", TypeList("System.Int32").Get(), "System.Int32;System.Int32",
                                  NewArray({7, 3}).Get())
                            .ToDispatch());
    // Repeat(7, 3) yields the value 7 three times, so the length is 3. The sequence is turned into
    // an array first because kGetArrayLength asks for an array's length.
    EXPECT_EQ(Dispatcher(repeated.Call(clr_id::kInvokeMethod + 1, "ToArray").ToDispatch())
                  .Call(clr_id::kGetArrayLength)
                  .ToInt32(),
              3);

    Dispatcher widget = NewObject("DynamicFixture.Widget");
    // The type list fills the method's generic parameters, while the type names separately
    // describe its ordinary parameters. With both Int32, the double 4.0 is converted and comes
    // back as 4.
    EXPECT_EQ(widget
                  .Call(clr_id::kInvokeGenericMethodWithTypeNames, "Echo", TypeList("System.Int32").Get(),
                        "System.Int32", NewArray({4.0}).Get())
                  .ToInt32(),
              4);
    EXPECT_EQ(widget
                  .Call(clr_id::kInvokeGenericMethodWithTypeNames, "Pair",
                        TypeList("System.Int32;System.String").Get(), "System.Int32;System.String",
                        NewArray({1, "x"}).Get())
                  .ToString(),
              "Int32,String:1,x");
}

TEST_F(DynamicTest, IndexersAndProperties) {
    Dispatcher list = NewObject("System.Collections.Generic.List`1[[System.Int32]]");
    list.Call(clr_id::kInvokeMethodWithTypeNames, "Add", "System.Int32", NewArray({10}).Get());
    list.Call(clr_id::kInvokeMethodWithTypeNames, "Add", "System.Int32", NewArray({20}).Get());
    // Indices count from zero, so index 1 is the second added value, 20.
    EXPECT_EQ(list.Call(clr_id::kGetPropertyValueIndexed, "Item", 1).ToInt32(), 20);
    // Count takes no index. A null Variant here and an empty one in the next call both stand for
    // "no index".
    EXPECT_EQ(list.Call(clr_id::kGetPropertyValueIndexed, "Count", Variant::Null()).ToInt32(), 2);
    EXPECT_EQ(list.Call(clr_id::kGetPropertyValueByTypeNames, "Count", "", Variant()).ToInt32(), 2);

    // Two indexers: chosen by index type names.
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    // The value comes before the index: this stores 9 under "k", and the next line stores 4 under
    // 2. Swapping the two would write to a different entry.
    widget.Call(clr_id::kSetPropertyValueByTypeNames, "Item", "System.String", 9, "k");
    widget.Call(clr_id::kSetPropertyValueByTypeNames, "Item", "System.Int32", 4, 2);
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValueByTypeNames, "Item", "System.String", "k").ToInt32(), 9);
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValueByTypeNames, "Item", "System.Int32", 2).ToInt32(), 4);

    // Values are wrapped to the property type: a number to text, a name to an enumeration member.
    widget.Call(clr_id::kSetPropertyValue, "name", 5);
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValue, "Name").ToString(), "5");
    widget.Call(clr_id::kSetPropertyValue, "Day", "Friday");
    // DayOfWeek counts from Sunday as 0, so Friday is 5.
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValue, "Day").ToInt32(), 5);
}

TEST_F(DynamicTest, Fields) {
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    // Field values are converted as well: the text "41" is stored as the number 41. Text that is
    // no number, such as "many" below, raises the wrap error.
    widget.Call(clr_id::kSetFieldValue, "count", "41");
    EXPECT_EQ(widget.Call(clr_id::kGetFieldValue, "Count").ToInt32(), 41);
    Dispatcher letters(widget.Call(clr_id::kGetFieldValue + 1, "Letters").ToDispatch());
    EXPECT_EQ(letters.Call(clr_id::kGetArrayLength).ToInt32(), 2);
    EXPECT_EQ(ErrorOf([&] { widget.Call(clr_id::kSetFieldValue, "Count", "many"); }),
              "Unable to wrap object of type 'System.String' with type 'System.Int32'");
}

// Sum of the values passed to OnChanged. The callback is a plain function known only by its
// address, so it reports through globals; they keep their values until a test resets them.
std::atomic<int> g_changedSum{0};
std::atomic<int> g_changedCalls{0};
// A callback of the proxy shape: the event's value is the first element of e.EventParams (DispId 2).
void OnChanged(IDispatch*, IDispatch* e) {
    // Element 2 of the event object is itself an object, the parameter list, so it needs its own
    // Dispatcher before its first element can be read.
    Dispatcher params(Dispatcher(e).Get(2).ToDispatch());
    g_changedSum += params.Call(array_id::kGetValue, 0).ToInt32();
    ++g_changedCalls;
}

TEST_F(DynamicTest, EventCallbacksAreFoundAgainWhateverTheNameCase) {
    g_changedSum = 0;
    g_changedCalls = 0;
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    // The function's address travels as a 64-bit integer and is turned into a managed pointer by
    // the host. The same Variant is reused for every registration and removal below, so the calls
    // differ only in the spelling of the name.
    Variant pointer = HostObject().Call(host_id::kCreateManagedPointer,
                                        static_cast<LONGLONG>(reinterpret_cast<intptr_t>(&OnChanged)));
    widget.Call(clr_id::kRegisterEventCallBack, "changed", pointer);
    widget.Call(clr_id::kRegisterEventCallBack, "CHANGED", pointer);  // the same registration: one handler
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 1);
    widget.Call(clr_id::kInvokeMethodWithTypeNames, "RaiseChanged", "System.Int32", NewArray({5}).Get());
    // With a second handler attached, one raise of 5 would have added up to 10.
    EXPECT_EQ(g_changedSum.load(), 5);
    // Removal with yet another spelling finds what registration added.
    widget.Call(clr_id::kUnRegisterEventCallBack, "Changed", pointer);
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 0);
    widget.Call(clr_id::kUnRegisterEventCallBack, "Changed",
                pointer);  // never registered now: nothing happens
    widget.Call(clr_id::kInvokeMethodWithTypeNames, "RaiseChanged", "System.Int32", NewArray({5}).Get());
    // The second raise found no handler, so the count stays at 1 from the first.
    EXPECT_EQ(g_changedCalls.load(), 1);

    // A clone shares the callback list: what it registers, the original finds and removes.
    Dispatcher clone(widget.Call(21).ToDispatch());
    clone.Call(clr_id::kRegisterEventCallBack, "Changed", pointer);
    widget.Call(clr_id::kRegisterEventCallBack, "Changed", pointer);
    // The clone's registration and the original's count as the same one, so there is a single
    // handler, and one removal through the original brings it to 0.
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 1);
    widget.Call(clr_id::kUnRegisterEventCallBack, "changed", pointer);
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 0);

    // A delegate parameter given as a generic delegate name that does not resolve still selects the
    // overload with the delegate; the function pointer becomes a delegate that calls it.
    g_changedSum = 0;
    Variant result = widget.Call(clr_id::kInvokeMethodWithTypeNames, "Apply",
                                 "System.Int32;System.Action`1[[Foo.Bar]]", NewArray({4, pointer}).Get());
    EXPECT_EQ(result.ToInt32(), 4);
    // The sum was 5 after the raise above and was reset before this call, so 4 comes from the
    // delegate alone.
    EXPECT_EQ(g_changedSum.load(), 4);
    EXPECT_EQ(ErrorOf([&] {
                  // With a type list the unresolved name is an error, unlike with type names. The
                  // list is built inside the lambda so that the error is caught whether it arises
                  // there or in the call.
                  widget.Call(clr_id::kInvokeMethodWithTypeNames + 2, "Apply",
                              TypeList("System.Int32;System.Action`1[[Foo.Bar]]").Get(),
                              NewArray({4, pointer}).Get());
              }),
              "Type cannot be found: System.Action`1[[Foo.Bar]]");

    // Direct attachment with a zero pointer is an argument error naming the parameter.
    EXPECT_NE(ErrorOf([&] {
                  widget.Call(clr_id::kRegisterEventCallBackDirect, "Changed",
                              HostObject().Call(host_id::kCreateManagedPointer, LONGLONG{0}));
              }).find("FunctionPointer"),
              std::string::npos);
    // A missing delegate is a clear argument error, in both directions, not a null dereference.
    for (DISPID direct : {clr_id::kRegisterEventCallBackDirect + 2, clr_id::kRegisterEventCallBackDirect + 3}) {
        std::string error = ErrorOf([&] { widget.Call(direct, "Changed", Variant::Null()); });
        EXPECT_NE(error.find("EventHandler"), std::string::npos) << error;
        // "Object reference not set" is the start of the platform's null reference message. Its
        // absence shows that the missing delegate was checked before use.
        EXPECT_EQ(error.find("Object reference not set"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace velorin::test
