// The returning form (returnObj) and errors around a callback: a failing bridge call made by the callback
// ends that call only, an error after the callback returned reaches the code that raised the event.
#include <stdexcept>
#include <string>

#include <automation/hresult.h>

#include "event_session.h"

namespace velorin::test {
namespace {

IDispatch* g_result = nullptr;  // stored into returnObj (one reference handed over per call)
int g_returningCalls = 0;
void Answer(IDispatch*, IDispatch*, IDispatch** returnObj) {
    ++g_returningCalls;
    if (g_result != nullptr) {
        g_result->AddRef();
        *returnObj = g_result;
    }
}

HRESULT g_failure = S_OK;
void CallsSomethingMissing(IDispatch* sender, IDispatch*) {
    try {
        Dispatcher(sender).Call(clr_id::kInvokeMethodWithTypeNames, "NoSuchMethod", "", Variant::Null());
        g_failure = S_OK;
    } catch (const DispatchError& e) {
        g_failure = e.hresult();
    }
}

void Throws(IDispatch*, IDispatch*) {
    throw std::runtime_error("native failure");
}

class ReturningTest : public EventTest {
  protected:
    void SetUp() override {
        EventTest::SetUp();
        g_result = nullptr;
        g_returningCalls = 0;
    }
    void Answering(const Dispatcher& value) {
        result_ = value;
        g_result = value.Get();
    }
    void TearDown() override {
        g_result = nullptr;
        result_ = Dispatcher();
        EventTest::TearDown();
    }

  private:
    Dispatcher result_;
};

TEST_F(ReturningTest, TheStoredObjectIsTheEventsResult) {
    Dispatcher source = NewObject("EventFixture.Source");
    source.Call(clr_id::kRegister, "Valued", PointerTo(&Answer));
    EXPECT_EQ(Invoke(source, "RaiseValued", "System.Int32", {Variant(1)}).ToInt32(),
              0);  // left null: default
    Answering(Dispatcher(HostObject().Call(host_id::kAsClrObject, 37).ToDispatch()));
    EXPECT_EQ(Invoke(source, "RaiseValued", "System.Int32", {Variant(1)}).ToInt32(), 37);
    source.Call(clr_id::kRegister, "Asked", PointerTo(&Answer));
    Answering(Dispatcher(HostObject().Call(host_id::kAsClrObject, "told").ToDispatch()));
    EXPECT_EQ(Invoke(source, "RaiseAsked", "", {}).ToString(), "told");
    EXPECT_EQ(g_returningCalls, 3);
}

TEST_F(ReturningTest, AnErrorConvertingTheResultReachesTheRaiser) {
    Dispatcher source = NewObject("EventFixture.Source");
    source.Call(clr_id::kRegister, "Valued", PointerTo(&Answer));
    Answering(Dispatcher(HostObject().Call(host_id::kAsClrObject, "not a number").ToDispatch()));
    std::string message = ErrorOf([&] { Invoke(source, "RaiseValued", "System.Int32", {Variant(1)}); });
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(g_returningCalls, 1);
}

TEST_F(ReturningTest, AFailingBridgeCallInsideACallbackEndsThatCallOnly) {
    Dispatcher source = NewObject("EventFixture.Source");
    source.Call(clr_id::kRegister, "Changed", PointerTo(&CallsSomethingMissing));
    g_failure = S_OK;
    Invoke(source, "RaiseChanged", "", {});
    EXPECT_EQ(g_failure, DISP_E_EXCEPTION);
}

// A C++ exception stops at the trampoline and reaches the raising code as an error of the library.
TEST_F(ReturningTest, ACppExceptionFromTheCallbackBecomesAnErrorOfTheRaise) {
    Dispatcher source = NewObject("EventFixture.Source");
    source.Call(clr_id::kRegister, "Changed", PointerTo(&Throws));
    EXPECT_EQ(ErrorOf([&] { Invoke(source, "RaiseChanged", "", {}); }),
              "The native callback function raised an exception of its own.");
    source.Call(clr_id::kUnRegister, "Changed", PointerTo(&Throws));
}

// AssemblyResolve takes the returning form: the assembly the callback hands back is what Load returns.
TEST_F(ReturningTest, AssemblyResolveReturnsTheCallbacksAssembly) {
    Dispatcher domain(
        HostObject().Call(host_id::kAsClrObject, HostObject().Get(host_id::kAppDomain)).ToDispatch());
    domain.Call(clr_id::kRegister, "AssemblyResolve", PointerTo(&Answer));
    Dispatcher loader = StaticObject("EventFixture.Source");
    std::string missing =
        ErrorOf([&] { Invoke(loader, "LoadAssemblyName", "System.String", {Variant("No.Such.Thing")}); });
    EXPECT_FALSE(missing.empty());
    Variant assembly = TypeOf("EventFixture.Source").Get("Assembly");
    Answering(Dispatcher(HostObject().Call(host_id::kAsClrObject, assembly).ToDispatch()));
    EXPECT_EQ(Invoke(loader, "LoadAssemblyName", "System.String", {Variant("No.Such.Thing")}).ToString(),
              "EventFixture");
    domain.Call(clr_id::kUnRegister, "AssemblyResolve", PointerTo(&Answer));
    EXPECT_EQ(g_returningCalls, 2);
}

}  // namespace
}  // namespace velorin::test
