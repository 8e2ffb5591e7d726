// A type's dispatch table is built on the first call that needs it, outside the bridge's identity lock:
// threads meeting a large type at once all get its numbers, and a build held up halfway stalls no call
// on other objects, no new wrapper and no other type's first table.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

// An object of the gate fixture (TableGateFixture.dll), reached like the bridge fixture's.
automation::ComPtr<IDispatch> GateFixtureObject(IDispatch* host, const std::string& typeName) {
    auto helper = DispatchOf(CallByName(host, "AssemblyHelper", {}, DISPATCH_PROPERTYGET));
    if (!helper) return nullptr;
    auto assembly =
        DispatchOf(CallByName(helper.Get(), "LoadFrom", {Str(VELORIN_TABLE_GATE_FIXTURE)}, DISPATCH_METHOD));
    if (!assembly) return nullptr;
    return DispatchOf(
        CallByName(assembly.Get(), "CreateInstance", {Str("TableGateFixture." + typeName)}, DISPATCH_METHOD));
}

// The members of the thousand-member fixtures: Mn(int) returning value + n, every fourth one a property Pn.
std::string ThousandMemberName(int n) {
    return (n % 4 == 0 ? "P" : "M") + std::to_string(n);
}

TEST_F(BridgeTest, EightThreadsMeetingALargeTypeFirstAllGetItsNumbers) {
    constexpr int kThreads = 8;
    constexpr int kMembers = 1000;
    // The numbered class, one that inherits all of its members, and one whose members the bridge numbers.
    for (const std::string type : {"ThousandMembers", "ThousandMembersFresh1", "ThousandUnnumberedMembers"}) {
        SCOPED_TRACE(type);
        // Creating the objects builds no table; the threads' first calls do, all at once.
        std::vector<automation::ComPtr<IDispatch>> objects;
        for (int t = 0; t < kThreads; ++t) objects.push_back(Fixture(type));
        for (const auto& object : objects) ASSERT_TRUE(object);
        std::atomic<int> ready{0};
        std::vector<std::vector<DISPID>> ids(kThreads);
        std::vector<int> wrongResults(kThreads, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                ready.fetch_add(1);
                while (ready.load() < kThreads) std::this_thread::yield();
                for (int n = 1; n <= kMembers; ++n) {
                    DISPID id = IdOf(objects[t].Get(), ThousandMemberName(n));
                    ids[t].push_back(id);
                    if (n % 4 == 0) continue;
                    CallResult r = Invoke(objects[t].Get(), id, DISPATCH_METHOD, {I4(1000)});
                    if (r.hr != S_OK || r.value->vt != VT_I4 || r.value->lVal != 1000 + n) ++wrongResults[t];
                }
            });
        }
        for (auto& thread : threads) thread.join();
        for (int t = 0; t < kThreads; ++t) {
            EXPECT_EQ(wrongResults[t], 0) << "thread " << t;
            EXPECT_EQ(ids[t], ids[0]) << "thread " << t;
        }
        ASSERT_EQ(ids[0].size(), static_cast<size_t>(kMembers));
        int unexpected = 0;
        for (int n = 1; n <= kMembers; ++n) {
            DISPID id = ids[0][n - 1];
            // Declared numbers are kept; the others are given from 0x60020000 upward.
            if (type == "ThousandUnnumberedMembers" ? id < 0x60020000 : id != n) ++unexpected;
        }
        EXPECT_EQ(unexpected, 0);
    }
}

TEST_F(BridgeTest, ATableHeldUpInItsBuildStallsNoOtherCall) {
    auto counter = Fixture("Counter");
    auto lifetime = Fixture("Lifetime");
    auto values = Fixture("Values");
    auto gate = GateFixtureObject(Host().Get(), "TableGate");
    auto gated = GateFixtureObject(Host().Get(), "GatedTable");
    ASSERT_TRUE(counter && lifetime && values && gate && gated);
    ASSERT_EQ(CallByName(gate.Get(), "Close", {Str(VELORIN_TABLE_GATE_DEPENDENCY)}).hr, S_OK);

    std::atomic<DISPID> answer{DISPID_UNKNOWN};
    std::thread builder([&] { answer = IdOf(gated.Get(), "Answer"); });
    // Polls a condition for up to a minute: long enough for any machine, short of a hung test.
    auto eventually = [](auto condition) {
        for (int attempt = 0; attempt < 60000; ++attempt) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    };
    bool atGate = eventually([&] { return CallByName(gate.Get(), "Waiting").value->lVal > 0; });

    // While that build waits, on another thread: calls on other objects, other types' first tables
    // (Counter's and Values'), a new wrapper. Were any of them to wait for the gated build, it would
    // still be running when the gate opens.
    std::atomic<bool> othersDone{false};
    LONGLONG sum = 0;
    LONG number = 0;
    HRESULT madeNew = E_FAIL;
    std::thread others([&] {
        sum = CallByName(counter.Get(), "Add", {I4(20), I4(22)}).value->llVal;
        number = CallByName(values.Get(), "ReturnInt32").value->lVal;
        CallResult created = CallByName(lifetime.Get(), "Create");
        if (created.value->vt == VT_DISPATCH) madeNew = PutByName(created.value->pdispVal, "Value", I4(7)).hr;
        othersDone = true;
    });
    bool othersFinishedFirst = atGate && eventually([&] { return othersDone.load(); });
    bool buildStillWaiting = answer.load() == DISPID_UNKNOWN;
    CallByName(gate.Get(), "Open");
    builder.join();
    others.join();

    ASSERT_TRUE(atGate) << "the table build never reached the gate";
    EXPECT_TRUE(othersFinishedFirst) << "calls on other objects waited for another type's table";
    EXPECT_TRUE(buildStillWaiting) << "the gated build finished before the gate opened";
    EXPECT_EQ(sum, 42);
    EXPECT_EQ(number, -70000);
    EXPECT_EQ(madeNew, S_OK);
    ASSERT_NE(answer.load(), DISPID_UNKNOWN);
    CallResult r = Invoke(gated.Get(), answer.load(), DISPATCH_METHOD);
    EXPECT_EQ(r.value->vt, VT_I4);
    EXPECT_EQ(r.value->lVal, 42);
}

}  // namespace
}  // namespace velorin::test
