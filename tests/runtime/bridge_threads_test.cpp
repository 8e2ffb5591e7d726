// Calls from threads the runtime never saw, and many threads on one object at once.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

TEST_F(BridgeTest, AThreadMonoNeverSawCanCall) {
    auto counter = Fixture("Counter");
    ASSERT_TRUE(counter);
    CallResult fromThread;
    // The object is created on the test's thread and called on another. Joining at once makes
    // fromThread complete before it is read below.
    std::thread([&] { fromThread = CallByName(counter.Get(), "Add", {I4(20), I4(22)}); }).join();
    ASSERT_EQ(fromThread.hr, S_OK) << fromThread.description;
    EXPECT_EQ(fromThread.value->vt, VT_I8);
    EXPECT_EQ(fromThread.value->llVal, 42);
    // A new thread also gets a new ClrHost that works.
    std::thread([] {
        auto host = CreateClrHost();
        // A fatal assertion here returns from the lambda only, which is enough to keep the null
        // host from being used.
        ASSERT_TRUE(host);
        CallResult version = Invoke(host.Get(), 201, DISPATCH_METHOD, {I4(6), I4(0), I4(7), I4(5)});
        EXPECT_EQ(version.value->boolVal, VARIANT_TRUE);
    }).join();
}

// The 20 rounds of 4 threads make 80 increments. The results of the single calls are dropped, so
// the final count is what shows a lost one.
TEST_F(BridgeTest, ThreadsThatCalledAndEndedDoNotHoldUpCollections) {
    auto counter = Fixture("Counter");
    auto lifetime = Fixture("Lifetime");
    ASSERT_TRUE(counter && lifetime);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) threads.emplace_back([&] { CallByName(counter.Get(), "Increment"); });
        // All four threads must have ended before Collect runs, or the round would test live
        // threads instead.
        for (auto& thread : threads) thread.join();
        // A full collection suspends every attached thread; ended ones must be gone from that list.
        ASSERT_EQ(CallByName(lifetime.Get(), "Collect").hr, S_OK);
    }
    EXPECT_EQ(CallByName(counter.Get(), "Count").value->llVal, 80);
}

TEST_F(BridgeTest, EightThreadsShareOneObject) {
    auto counter = Fixture("Counter");
    auto keeper = Fixture("Keeper");
    auto values = Fixture("Values");
    ASSERT_TRUE(counter && keeper && values);
    ASSERT_EQ(CallByName(keeper.Get(), "Keep", {Disp(values.Get())}).hr, S_OK);
    constexpr int kThreads = 8;
    constexpr int kCallsPerThread = 2000;
    // Both numbers are looked up once, so the threads' loops consist of Invoke calls alone.
    DISPID increment = IdOf(counter.Get(), "Increment");
    DISPID kept = IdOf(keeper.Get(), "Kept");
    std::vector<std::thread> threads;
    // The vector has its full size before any thread starts and each thread writes only its own
    // element, so no lock is needed.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCallsPerThread; ++i) {
                if (Invoke(counter.Get(), increment, DISPATCH_METHOD).hr != S_OK) ++failures[t];
                // Wrapper lookups and releases race with each other on the same object.
                CallResult r = Invoke(keeper.Get(), kept, DISPATCH_METHOD);
                // The test holds values throughout, so its wrapper stays alive and each lookup
                // must return that same pointer.
                if (r.value->vt != VT_DISPATCH || r.value->pdispVal != values.Get()) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
    // 8 threads with 2000 calls each give 16000; an increment lost between threads would leave the
    // count lower.
    EXPECT_EQ(CallByName(counter.Get(), "Count").value->llVal, kThreads * kCallsPerThread);
}

TEST_F(BridgeTest, ObjectsReleasedOnManyThreadsAreWrappedAfresh) {
    auto keeper = Fixture("Keeper");
    ASSERT_TRUE(keeper);
    {
        // The scope ends the test's own reference to the object, leaving the keeper to hold it on
        // the managed side.
        auto values = Fixture("Values");
        ASSERT_EQ(CallByName(keeper.Get(), "Keep", {Disp(values.Get())}).hr, S_OK);
    }
    // No native reference outlives a round: each lookup may race with the previous wrapper's last Release.
    DISPID kept = IdOf(keeper.Get(), "Kept");
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                // r is destroyed at the end of each iteration, after the call made through it. The
                // pointer is not compared between rounds, since a new wrapper may have another
                // address.
                CallResult r = Invoke(keeper.Get(), kept, DISPATCH_METHOD);
                if (r.value->vt != VT_DISPATCH) {
                    ++failures[t];
                    // Without a VT_DISPATCH result pdispVal is not a valid pointer, so the call
                    // below must be skipped.
                    continue;
                }
                // Calling through the pointer shows that the lookup returned a working wrapper and
                // not one already being torn down.
                CallResult call = CallByName(r.value->pdispVal, "ReturnInt32");
                if (call.value->lVal != -70000) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace velorin::test
