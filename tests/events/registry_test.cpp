// The event-callback registry: registrations by .NET object (or type, for static events) share one
// entry per source, which carries the native object pointer of the first registration.
#include <mutex>
#include <string>
#include <vector>

#include "event_session.h"

namespace velorin::test {
namespace {

// Registers native callbacks for events of a .NET fixture object through the registry, raises
// those events by reflection-like Invoke calls and checks what the callbacks saw. The callbacks
// append a record to the global g_calls, holding the pointer given at registration as read back
// from the sender, the static flag and the event name. Tests then compare that log with the
// pointers they registered, such as 1001 or 77. Because the log is shared by the tests, the
// fixture empties it before each one.
struct Call {
    LONGLONG owner;
    bool isStatic;
    std::string name;
};
std::vector<Call> g_calls;

void Remember(IDispatch* sender, IDispatch* e) {
    Dispatcher s(sender);
    Variant owner = s.Get(clr_id::kUnManagedObject);
    // The pointer comes back as a .NET object, so its number is read through ToInt64. A value that
    // is not an object, or a null one, is logged as 0, which no test here registers.
    LONGLONG value = owner.Type() == VT_DISPATCH && owner.pdispVal != nullptr
                         ? Dispatcher(owner.ToDispatch()).Call("ToInt64").ToInt64()
                         : 0;
    g_calls.push_back({value, s.Get(clr_id::kIsStatic).ToBool(), EventNameOf(e)});
}

// Behaves like Remember but has its own address, so the two events in the sharing test are
// registered with different callbacks.
void RememberToo(IDispatch* sender, IDispatch* e) {
    Remember(sender, e);
}

class RegistryTest : public EventTest {
  protected:
    void SetUp() override {
        EventTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(RegistryTest, RegistrationsOnOneObjectShareOneEntry) {
    Dispatcher registry = Registry();
    Dispatcher source = NewObject("EventFixture.Source");
    Variant raw = source.Call(clr_id::kUnwrap);
    // The two registrations pass different pointers on purpose: if each kept its own, the second
    // record below would show 2002 instead of 1001.
    registry.Call(registry_id::kRegister, "Changed", raw, PointerValue(1001), PointerTo(&Remember));
    registry.Call(registry_id::kRegister, "Named", raw, PointerValue(2002), PointerTo(&RememberToo));
    Invoke(source, "RaiseChanged", "", {});
    Invoke(source, "RaiseNamed", "System.String", {Variant("x")});
    // Stops the test on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].owner, 1001);
    EXPECT_EQ(g_calls[1].owner, 1001);  // the first registration's pointer
    EXPECT_EQ(g_calls[1].name, "Named");

    // Once the last proxy hook is gone the entry is too: a new registration starts a new one.
    registry.Call(registry_id::kUnRegister, "Changed", raw, PointerTo(&Remember));
    registry.Call(registry_id::kUnRegister, "Named", raw, PointerTo(&RememberToo));
    registry.Call(registry_id::kUnRegister, "Named", raw, PointerTo(&RememberToo));  // nothing left: no error
    g_calls.clear();
    Invoke(source, "RaiseChanged", "", {});
    EXPECT_TRUE(g_calls.empty());
    // The new pointer tells a fresh entry from a leftover one, which would still report 1001.
    registry.Call(registry_id::kRegister, "Changed", raw, PointerValue(3003), PointerTo(&Remember));
    Invoke(source, "RaiseChanged", "", {});
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].owner, 3003);
    registry.Call(registry_id::kUnRegister, "Changed", raw, PointerTo(&Remember));
}

TEST_F(RegistryTest, StaticEventsRegisterByType) {
    Dispatcher registry = Registry();
    registry.Call(registry_id::kRegisterStatic, "Shared", TypeOf("EventFixture.Source").Get(),
                  PointerValue(77), PointerTo(&Remember));
    Invoke(StaticObject("EventFixture.Source"), "RaiseShared", "", {});
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_TRUE(g_calls[0].isStatic);
    EXPECT_EQ(g_calls[0].owner, 77);
    registry.Call(registry_id::kUnRegisterStatic, "Shared", TypeOf("EventFixture.Source").Get(),
                  PointerTo(&Remember));
    Invoke(StaticObject("EventFixture.Source"), "RaiseShared", "", {});
    // The log was not cleared after the first raise, so a count still at 1 means the second raise
    // reached no callback.
    EXPECT_EQ(g_calls.size(), 1u);

    // Console.CancelKeyPress is reachable the same way (it is not raised here).
    registry.Call(registry_id::kRegisterStatic, "CancelKeyPress", TypeOf("System.Console").Get(),
                  PointerValue(1), PointerTo(&Remember));
    registry.Call(registry_id::kUnRegisterStatic, "CancelKeyPress", TypeOf("System.Console").Get(),
                  PointerTo(&Remember));
}

TEST_F(RegistryTest, FunctionPointersArePointerSizedAndBadTargetsAreClearErrors) {
    Dispatcher registry = Registry();
    // The value is 0x1234567800000, which needs 49 bits; cut to 32 bits it would come back as
    // 0x67800000 and the comparison would fail.
    const LONGLONG wide = LONGLONG{0x12345678} << 20;
    Dispatcher pointer(registry.Call(registry_id::kCreateFunctionPointer, wide).ToDispatch());
    EXPECT_EQ(pointer.Call("ToInt64").ToInt64(), wide);
    // Covers both an empty variant and an explicit Null, which are different variant types but
    // must give the same message.
    for (const Variant& target : {Variant(), Variant::Null()}) {
        EXPECT_EQ(ErrorOf([&] {
                      registry.Call(registry_id::kRegister, "Changed", target, PointerValue(1),
                                    PointerTo(&Remember));
                  }),
                  "Runtime Object is null");
    }
}

// After ClrHost.Dispose the registry refuses work until a new host.
TEST_F(RegistryTest, AfterHostDisposeRegistryOperationsFailUntilANewHost) {
    Dispatcher registry = Registry();
    Dispatcher source = NewObject("EventFixture.Source");
    Variant raw = source.Call(clr_id::kUnwrap);
    // Must come before Dispose: this is the hook whose survival is checked after the failed
    // registration.
    registry.Call(registry_id::kRegister, "Changed", raw, PointerValue(5), PointerTo(&Remember));
    HostObject().Call("Dispose");
    EXPECT_EQ(ErrorOf([&] {
                  registry.Call(registry_id::kRegister, "Named", raw, PointerValue(5), PointerTo(&Remember));
              }),
              "The event callback registry was cleared by ClrHost.Dispose; create a new ClrHost to register "
              "callbacks again.");
    Invoke(source, "RaiseChanged", "", {});  // the hook attached before keeps working
    EXPECT_EQ(g_calls.size(), 1u);
    // Removed through the source object itself, as the registry has been cleared by now.
    source.Call(clr_id::kUnRegister, "Changed", PointerTo(&Remember));
    Dispatcher next(CreateClrHost());
    Dispatcher registryAgain =
        Dispatcher(next.Call(host_id::kCreateByNameWithList, "VURurOrodozi.ClrEventCallbacks",
                             Dispatcher(next.Call(host_id::kCreateObjectArray, 0).ToDispatch()).Get())
                       .ToDispatch());
    // The object unwrapped under the disposed host is used again here, with the registry created
    // by the new one.
    registryAgain.Call(registry_id::kRegister, "Named", raw, PointerValue(6), PointerTo(&Remember));
    registryAgain.Call(registry_id::kUnRegister, "Named", raw, PointerTo(&Remember));
}

}  // namespace
}  // namespace velorin::test
