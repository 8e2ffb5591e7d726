// The proxy route: one native function of the fixed (sender, e) shape serves every event; e carries the
// event's name and arguments, sender is the registering ClrObject.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "event_session.h"

namespace velorin::test {
namespace {

// Attaches native functions of the one (sender, e) shape to events with different signatures and
// checks what they were told. Each callback goes through Record, which reads the arguments and
// appends one entry to every list in g_seen, so equal positions belong to the same call. The
// fixture empties these lists before each test, and some tests do so again between cases. Handler
// counts read from the source show what is attached.
struct Seen {
    std::mutex lock;
    std::vector<std::string> names;
    std::vector<int> counts;         // EventParams length per call
    std::vector<bool> withArgs;      // EventArgs set
    std::vector<LONGLONG> owners;    // sender.UnManagedObject
    std::vector<std::string> first;  // EventParams[0] as text ("" when none)
    void Clear() {
        std::lock_guard<std::mutex> guard(lock);
        names.clear();
        counts.clear();
        withArgs.clear();
        owners.clear();
        first.clear();
    }
};
Seen g_seen;

// Reads the sender's owner, the event name and the parameters through the bridge while the
// callback is running. An owner that is missing or null is stored as 0.
void Record(IDispatch* sender, IDispatch* e) {
    Dispatcher args(e);
    Dispatcher params = EventParamsOf(e);
    int count = params.Get(array_id::kLength).ToInt32();
    Variant owner = Dispatcher(sender).Get(clr_id::kUnManagedObject);
    LONGLONG ownerValue = owner.Type() == VT_DISPATCH && owner.pdispVal != nullptr
                              ? Dispatcher(owner.ToDispatch()).Call("ToInt64").ToInt64()
                              : 0;
    std::string first;
    if (count > 0) {
        Variant value = params.Call(array_id::kGetValue, 0);
        // Objects are noted only as "object", so the tests need not depend on their text.
        first = value.Type() == VT_DISPATCH ? "object" : value.ToString();
    }
    // One lock covers all five appends, so that entries from callbacks on different threads cannot
    // mix.
    std::lock_guard<std::mutex> guard(g_seen.lock);
    g_seen.names.push_back(args.Get(args_id::kEventName).ToString());
    g_seen.counts.push_back(count);
    g_seen.withArgs.push_back(args.Get(args_id::kEventArgs).Type() == VT_DISPATCH);
    g_seen.owners.push_back(ownerValue);
    g_seen.first.push_back(first);
}

void OnEvent(IDispatch* sender, IDispatch* e) {
    Record(sender, e);
}

// Does the same as OnEvent but is a separate function, so that the tests can tell registrations
// apart by their pointer.
void OnOtherEvent(IDispatch* sender, IDispatch* e) {
    Record(sender, e);
}

class ProxyRouteTest : public EventTest {
  protected:
    void SetUp() override {
        EventTest::SetUp();
        // g_seen is global and outlives each test, so records of an earlier one must go.
        g_seen.Clear();
    }
};

// Each handler shape reaches the one native function with its arguments packed the same way.
TEST_F(ProxyRouteTest, EveryHandlerShapeReachesTheOneFunction) {
    Dispatcher source = NewObject("EventFixture.Source");
    struct Case {
        const char* event;
        const char* raise;
        const char* types;
        Variant argument;
        int params;
        bool withArgs;
        const char* first;
    };
    // The two (sender, e) events give two parameters, the first an object, and set EventArgs. The
    // others hand over their bare values with EventArgs unset: Tick raised with 9 gives one
    // parameter, "9", and Nothing gives none.
    const Case cases[] = {
        {"Changed", "RaiseChanged", "", Variant(), 2, true, "object"},
        {"Named", "RaiseNamed", "System.String", Variant("Size"), 2, true, "object"},
        {"Nothing", "RaiseNothing", "", Variant(), 0, false, ""},
        {"Counted", "RaiseCounted", "System.Int32", Variant(7), 1, false, "7"},
        {"Tick", "RaiseTick", "System.Int32", Variant(9), 1, false, "9"},
        {"Ten", "RaiseTen", "", Variant(), 10, false, "a"},
    };
    for (const Case& c : cases) {
        g_seen.Clear();
        source.Call(clr_id::kRegister, c.event, PointerTo(&OnEvent));
        // An empty type list needs an empty value list too; passing c.argument would send one
        // empty value to a method without parameters.
        if (std::string(c.types).empty())
            Invoke(source, c.raise, "", {});
        else
            Invoke(source, c.raise, c.types, {c.argument});
        // Stops the test here if the count is wrong, because the lines below read element 0.
        ASSERT_EQ(g_seen.names.size(), 1u) << c.event;
        EXPECT_EQ(g_seen.names[0], c.event);
        EXPECT_EQ(g_seen.counts[0], c.params) << c.event;
        EXPECT_EQ(g_seen.withArgs[0], c.withArgs) << c.event;
        EXPECT_EQ(g_seen.first[0], c.first) << c.event;
        source.Call(clr_id::kUnRegister, c.event, PointerTo(&OnEvent));
    }
}

// The registration keeps the declared name: spellings that differ in case find the same record.
TEST_F(ProxyRouteTest, RegistrationsAreMatchedByTheDeclaredName) {
    Dispatcher source = NewObject("EventFixture.Source");
    source.Call(clr_id::kRegister, "changed", PointerTo(&OnEvent));
    source.Call(clr_id::kRegister, "CHANGED", PointerTo(&OnEvent));
    source.Call(clr_id::kRegister, "Changed", PointerTo(&OnOtherEvent));
    // Three registrations leave two handlers: "changed" and "CHANGED" with the same function are
    // one record, and the other function is the second. The direct route differs, as it counts
    // every attachment.
    EXPECT_EQ(source.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 2);
    Invoke(source, "RaiseChanged", "", {});
    // Both calls report the declared spelling, whichever one was used to register.
    EXPECT_EQ(g_seen.names, (std::vector<std::string>{"Changed", "Changed"}));
    // A fourth spelling still finds the record of OnEvent and leaves that of OnOtherEvent in
    // place.
    source.Call(clr_id::kUnRegister, "cHaNgEd", PointerTo(&OnEvent));
    EXPECT_EQ(source.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 1);
    source.Call(clr_id::kUnRegister, "Changed", PointerTo(&OnEvent));  // gone already: nothing happens
    source.Call(clr_id::kUnRegister, "Changed", PointerTo(&OnOtherEvent));
    EXPECT_EQ(source.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 0);
}

TEST_F(ProxyRouteTest, RefusalsAreClearAndLeaveNothingAttached) {
    Dispatcher source = NewObject("EventFixture.Source");
    const std::string invalid =
        "Invalid function pointer.\nRequired:\tprocedure(sender: OleVariant; e: "
        "_CorEventArgs) of Object;\n\nHint: Use RegisterEventCallBackDirect/"
        "UnRegisterEventCallBackDirect routine to add/remove functions directly on the "
        "object without creating proxy eventhandlers for the callbacks.";
    struct Case {
        const char* event;
        Variant pointer;
        std::string message;
    };
    // Eleven and Twelve must both be refused with the same text, while the shapes test shows that
    // ten parameters are still delivered.
    const Case cases[] = {
        {"Changed", PointerValue(0), invalid},
        {"Twelve", PointerTo(&OnEvent), "Function pointer with more than 11 parameters is not allowed."},
        {"Eleven", PointerTo(&OnEvent), "Function pointer with more than 11 parameters is not allowed."},
        {"NoSuchEvent", PointerTo(&OnEvent), "EventInfo cannot be found: NoSuchEvent"},
    };
    for (const Case& c : cases) {
        std::string message = ErrorOf([&] { source.Call(clr_id::kRegister, c.event, c.pointer); });
        // Compares only as many characters as are expected, so a message may go on after that.
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.event;
    }
    // The zero pointer was tried on Changed, so this shows that the refusal came before anything
    // was attached.
    EXPECT_EQ(source.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 0);
}

// A handler whose parameters the bridge cannot marshal (a list's ListChanged) is served like any
// other, and the list keeps working.
TEST_F(ProxyRouteTest, CollectionChangesReachTheCallbackAndTheCollectionKeepsWorking) {
    for (const char* type : {"System.ComponentModel.BindingList`1[[System.String]]",
                             "System.Collections.ObjectModel.ObservableCollection`1[[System.String]]"}) {
        g_seen.Clear();
        Dispatcher list = NewObject(type);
        // The two collection types announce changes under different event names, chosen here by
        // the type's name.
        const char* event =
            std::string(type).find("Binding") != std::string::npos ? "ListChanged" : "CollectionChanged";
        list.Call(clr_id::kRegister, event, PointerTo(&OnEvent));
        Invoke(list, "Add", "System.String", {Variant("one")});
        Invoke(list, "Add", "System.String", {Variant("two")});
        // A count of 2 shows that both additions completed although the callback ran during each.
        EXPECT_EQ(list.Call(clr_id::kGetPropertyValue, "Count").ToInt32(), 2) << type;
        ASSERT_EQ(g_seen.names.size(), 2u) << type;
        EXPECT_EQ(g_seen.names[0], event);
        EXPECT_TRUE(g_seen.withArgs[0]);
        list.Call(clr_id::kUnRegister, event, PointerTo(&OnEvent));
        // The third addition comes after the removal, so the number of records has to stay at 2.
        Invoke(list, "Add", "System.String", {Variant("three")});
        EXPECT_EQ(g_seen.names.size(), 2u) << type;
    }
}

}  // namespace
}  // namespace velorin::test
