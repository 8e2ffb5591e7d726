// Callbacks from other threads: every raise from any number of threads is delivered exactly once, on
// the raising thread, and a callback that blocks in native code does not hold up a collection.
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "event_session.h"

namespace velorin::test {
namespace {

std::atomic<long> g_proxyCalls{0};
void CountProxy(IDispatch*, IDispatch*) {
    ++g_proxyCalls;
}

std::atomic<long> g_directCalls{0};
std::atomic<long> g_directSum{0};
void CountDirect(int value) {
    ++g_directCalls;
    g_directSum += value;
}

class ThreadsTest : public EventTest {};

TEST_F(ThreadsTest, EightRaisingThreadsDeliverEveryCallExactlyOnce) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 100000;
    Dispatcher source = NewObject("EventFixture.Source");
    g_proxyCalls = 0;
    g_directCalls = 0;
    g_directSum = 0;
    source.Call(clr_id::kRegister, "Tick", PointerTo(&CountProxy));
    source.Call(clr_id::kRegisterDirect, "Tick", PointerTo(&CountDirect));
    Invoke(source, "RaiseTickFromThreads", "System.Int32;System.Int32",
           {Variant(kThreads), Variant(kPerThread)});
    EXPECT_EQ(g_proxyCalls.load(), long{kThreads} * kPerThread);
    EXPECT_EQ(g_directCalls.load(), long{kThreads} * kPerThread);
    EXPECT_EQ(g_directSum.load(), long{kThreads} * kPerThread);
    source.Call(clr_id::kUnRegister, "Tick", PointerTo(&CountProxy));
    source.Call(clr_id::kUnRegisterDirect, "Tick", PointerTo(&CountDirect));
}

// The callback runs on the timer's thread and waits there, in native code, until the test thread has
// run a full collection; a collection that needed the waiting thread's cooperation would never end.
struct TimerRendezvous {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool collected = false;
    bool sawCollection = false;
    bool done = false;
    pthread_t thread{};
};
TimerRendezvous* g_rendezvous = nullptr;

void WaitInCallback(IDispatch*, IDispatch*) {
    TimerRendezvous& r = *g_rendezvous;
    std::unique_lock<std::mutex> guard(r.lock);
    r.thread = pthread_self();
    r.entered = true;
    r.changed.notify_all();
    r.sawCollection = r.changed.wait_for(guard, std::chrono::seconds(60), [&] { return r.collected; });
    r.done = true;
    r.changed.notify_all();
}

TEST_F(ThreadsTest, ACallbackWaitingOnATimerThreadDoesNotStopACollection) {
    TimerRendezvous rendezvous;
    g_rendezvous = &rendezvous;
    Dispatcher source = NewObject("EventFixture.Source");
    source.Call(clr_id::kRegister, "Tick", PointerTo(&WaitInCallback));
    Invoke(source, "RaiseTickOnTimer", "System.Int32", {Variant(1)});
    {
        std::unique_lock<std::mutex> guard(rendezvous.lock);
        ASSERT_TRUE(
            rendezvous.changed.wait_for(guard, std::chrono::seconds(60), [&] { return rendezvous.entered; }));
        EXPECT_FALSE(pthread_equal(rendezvous.thread, pthread_self()));
    }
    Dispatcher gc(HostObject().Get(host_id::kGC).ToDispatch());
    gc.Call("Collect");
    {
        std::unique_lock<std::mutex> guard(rendezvous.lock);
        rendezvous.collected = true;
        rendezvous.changed.notify_all();
        ASSERT_TRUE(
            rendezvous.changed.wait_for(guard, std::chrono::seconds(60), [&] { return rendezvous.done; }));
    }
    EXPECT_TRUE(rendezvous.sawCollection);
    source.Call(clr_id::kUnRegister, "Tick", PointerTo(&WaitInCallback));
    g_rendezvous = nullptr;
}

}  // namespace
}  // namespace velorin::test
