// The other generic wrappers: tuples, Lazy, WeakReference, Progress (whose event goes through the
// registry) and the generic interfaces; their construction, the older wrapping check, forwarding.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "event_session.h"

namespace velorin::test {
namespace {

// Creates the remaining generic wrappers through the host, from type arguments or from an existing
// object, and checks that their members reach the wrapped object. Most results can be read at
// once, but the progress test has to wait, since its callback arrives on another thread. For that
// it shares a value with the callback under a lock and a condition variable.
class GenericWrappersTest : public EventTest {
  protected:
    template <class... Args>
    Dispatcher Create(const char* wrapper, Args&&... args) const {
        // The member number grows with the argument count: the tuple below passes two types and
        // two values and so calls kClrCreateInstanceByName + 4.
        return Dispatcher(HostObject()
                              .Call(host_id::kClrCreateInstanceByName + static_cast<DISPID>(sizeof...(Args)),
                                    wrapper, std::forward<Args>(args)...)
                              .ToDispatch());
    }
    Variant Made(const char* factory) const {
        return Invoke(StaticObject("EventFixture.Delegates"), factory, "", {});
    }
};

TEST_F(GenericWrappersTest, TuplesAreCreatedAndReadBack) {
    Dispatcher pair = Create("VURurOrodozi.GenericTuple2", TypeOf("System.Int32").Get(),
                             TypeOf("System.String").Get(), Variant(5), Variant("five"));
    EXPECT_EQ(pair.Get("Item1").ToInt32(), 5);
    EXPECT_EQ(pair.Get("Item2").ToString(), "five");
    EXPECT_EQ(pair.Call("ToString").ToString(), "(5, five)");
    EXPECT_EQ(pair.IdOf("AsClrObject"), 17);  // T1 T2, Item1 Item1_ Item2 Item2_, 8 methods, then 4
    // Unwrap gives the tuple itself, which a one-argument creation wraps again. Equals gets the
    // first wrapper, not its tuple, and must still answer true.
    Dispatcher again = Create("VURurOrodozi.GenericTuple2", pair.Call("Unwrap"));
    EXPECT_TRUE(again.Call("Equals", pair.Get()).ToBool());
}

TEST_F(GenericWrappersTest, TheOlderCheckCarriesNoParameterName) {
    EXPECT_EQ(ErrorOf([&] { Create("VURurOrodozi.GenericTuple", Variant("text")); }),
              "Object is not a generic type");
    // A delegate is generic and so passes the first check, but fails the second because its
    // definition is not the tuple's.
    EXPECT_EQ(ErrorOf([&] { Create("VURurOrodozi.GenericTuple", Made("Ignore")); }),
              "Object is not of generic type 'System.Tuple<>'");
    EXPECT_EQ(ErrorOf([&] { Create("VURurOrodozi.GenericLazy", Made("Ignore")); }),
              "Object is not of generic type 'System.Lazy<>'");
}

TEST_F(GenericWrappersTest, LazyAndWeakReferenceForwardToTheirObjects) {
    Dispatcher lazy = Create("VURurOrodozi.GenericLazy", TypeOf("System.Int32").Get());
    // IsValueCreated has to be read before Value, because reading Value creates the value. With
    // only a type given, an Int32 is made by default, hence 0.
    EXPECT_FALSE(lazy.Get("IsValueCreated").ToBool());
    EXPECT_EQ(lazy.Get("Value").ToInt32(), 0);
    EXPECT_TRUE(lazy.Get("IsValueCreated").ToBool());
    Dispatcher constant = Dispatcher(
        HostObject()
            .Call(host_id::kClrCreateInstanceByName + 1, "VURurOrodozi.GenericFunc", Made("Constant"))
            .ToDispatch());
    // The single argument may also be a function wrapper, in which case Value is what that
    // function returns.
    Dispatcher computed = Create("VURurOrodozi.GenericLazy", constant.Get());
    EXPECT_EQ(computed.Get("Value").ToString(), "constant");

    // target stays in scope until after TryGetTarget, since a weak reference does not keep its
    // object alive.
    Dispatcher target = NewObject("System.Text.StringBuilder");
    Dispatcher weak = Create("VURurOrodozi.GenericWeakReference", TypeOf("System.Text.StringBuilder").Get(),
                             target.Call(clr_id::kUnwrap));
    Variant found;
    EXPECT_TRUE(weak.Call("TryGetTarget", automation::ByRef(found)).ToBool());
    EXPECT_EQ(found.Type(), VT_DISPATCH);
}

std::mutex g_reportLock;
std::condition_variable g_reported;
int g_reportValue = -1;
// The handler's own parameters are (sender, value), so the reported number is at index 1. The
// value is stored under the lock before the waiting test is notified.
void OnProgress(IDispatch*, IDispatch* e) {
    std::lock_guard<std::mutex> guard(g_reportLock);
    g_reportValue = EventParamsOf(e).Call(array_id::kGetValue, 1).ToInt32();
    g_reported.notify_all();
}

// Progress reports on the thread pool: the callback arrives there, through the registry.
TEST_F(GenericWrappersTest, ProgressDeliversItsEventThroughTheRegistry) {
    Dispatcher progress = Create("VURurOrodozi.GenericProgress", TypeOf("System.Int32").Get());
    progress.Call("Add_ProgressChanged", PointerValue(9), PointerTo(&OnProgress));
    // Progress implements Report only through its interface, so the call has to go through the
    // interface wrapper.
    Dispatcher reporter(progress.Call("AsGenericIProgress").ToDispatch());
    {
        std::unique_lock<std::mutex> guard(g_reportLock);
        // The marker -1 must be set before Report: set afterwards, it could wipe out a value
        // already delivered. The block ends the lock so that the callback can take it.
        g_reportValue = -1;
    }
    reporter.Call("Report", 42);
    {
        std::unique_lock<std::mutex> guard(g_reportLock);
        // The condition is tested before waiting, so a callback that came first is not missed. The
        // 60 seconds only keep a lost event from hanging the run.
        EXPECT_TRUE(g_reported.wait_for(guard, std::chrono::seconds(60), [] { return g_reportValue != -1; }));
        EXPECT_EQ(g_reportValue, 42);
    }
    progress.Call("Remove_ProgressChanged", PointerTo(&OnProgress));
}

}  // namespace
}  // namespace velorin::test
