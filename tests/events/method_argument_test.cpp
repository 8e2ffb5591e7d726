// The method-argument route: a function pointer given where a method takes a delegate becomes a proxy
// delegate of the parameter's type, named after the invoked method.
#include <string>
#include <vector>

#include "event_session.h"

namespace velorin::test {
namespace {

// Passes native functions to list methods that expect delegates, and checks that they are called
// with the elements and can answer. Collect writes what it sees to the globals here, while IsTwo
// answers through an object the test provides. The list methods call back before they return, so
// the globals are used without a lock.
std::vector<int> g_values;
std::vector<std::string> g_names;
bool g_eventInfoNull = false;
void Collect(IDispatch*, IDispatch* e) {
    g_values.push_back(EventParamsOf(e).Call(array_id::kGetValue, 0).ToInt32());
    g_names.push_back(EventNameOf(e));
    Variant info = Dispatcher(e).Get(args_id::kEventInfo);
    // A method argument belongs to no event, so EventInfo has to be absent; an empty and a null
    // variant both count as that.
    g_eventInfoNull = info.Type() == VT_EMPTY || info.Type() == VT_NULL;
}

// Borrowed: the test owns the object, sets this before the searches and clears it afterwards.
IDispatch* g_yes = nullptr;
// The result is handed over with a reference of its own, hence the AddRef. For other elements
// returnObj is left as it came, which has to count as false: the search passes over 1 and stops at
// 2.
void IsTwo(IDispatch*, IDispatch* e, IDispatch** returnObj) {
    if (EventParamsOf(e).Call(array_id::kGetValue, 0).ToInt32() == 2) {
        g_yes->AddRef();
        *returnObj = g_yes;
    }
}

class MethodArgumentTest : public EventTest {
  protected:
    Dispatcher ListOf(std::initializer_list<int> values) {
        Dispatcher list = NewObject("System.Collections.Generic.List`1[[System.Int32]]");
        for (int v : values) Invoke(list, "Add", "System.Int32", {Variant(v)});
        return list;
    }
};

TEST_F(MethodArgumentTest, ForEachAndFindCallTheNativeFunction) {
    g_values.clear();
    g_names.clear();
    Dispatcher list = ListOf({1, 2, 3});
    Invoke(list, "ForEach", "System.Action`1[[System.Int32]]", {PointerTo(&Collect)});
    EXPECT_EQ(g_values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g_names, (std::vector<std::string>{"ForEach", "ForEach", "ForEach"}));
    EXPECT_TRUE(g_eventInfoNull);

    // The callback can return only an IDispatch pointer, so true is wrapped as a ClrObject in
    // advance.
    Dispatcher yes(HostObject().Call(host_id::kAsClrObject, true).ToDispatch());
    g_yes = yes.Get();
    // Find gives the matching element, 2; FindIndex gives its position, 1.
    EXPECT_EQ(Invoke(list, "Find", "System.Predicate`1[[System.Int32]]", {PointerTo(&IsTwo)}).ToInt32(), 2);
    EXPECT_EQ(Invoke(list, "FindIndex", "System.Predicate`1[[System.Int32]]", {PointerTo(&IsTwo)}).ToInt32(),
              1);
    g_yes = nullptr;
}

// The two refusals differ: a string fails when it is converted to a pointer, while a real pointer
// of zero passes that step and is refused as a function.
TEST_F(MethodArgumentTest, AValueThatIsNeitherDelegateNorPointerIsAnArgumentError) {
    Dispatcher list = ListOf({1});
    std::string message = ErrorOf(
        [&] { Invoke(list, "ForEach", "System.Action`1[[System.Int32]]", {Variant("not a function")}); });
    EXPECT_EQ(message, "Unable to wrap object of type 'System.String' with type 'System.IntPtr'");
    // A zero pointer is no function either.
    message = ErrorOf([&] { Invoke(list, "ForEach", "System.Action`1[[System.Int32]]", {PointerValue(0)}); });
    EXPECT_NE(message.find("Invalid function pointer."), std::string::npos) << message;
}

}  // namespace
}  // namespace velorin::test
