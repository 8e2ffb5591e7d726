// The records are written by whichever thread raises: many threads raising through their own hosts at
// once must leave every host with one of the exceptions raised, never a torn or foreign record.
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"

namespace {

using automation::ComPtr;
using automation::Dispatcher;
using automation::DispatchError;
using velorin::test::ClrSessionTest;
using velorin::test::CreateClrHost;
namespace host_id = velorin::test::host_id;

constexpr int kThreads = 8;
constexpr int kRaisesPerThread = 50;

class RecordConcurrencyTest : public ClrSessionTest {};

std::string NameFor(int thread) {
    return "No.Such.Assembly.Thread" + std::to_string(thread);
}

TEST_F(RecordConcurrencyTest, ThreadsRaisingAtOnceLeaveEveryHostWithOneOfTheirExceptions) {
    // Hosts come from the host library one at a time; only the calls run in parallel.
    std::vector<ComPtr<IDispatch>> hosts;
    for (int i = 0; i < kThreads; ++i) {
        hosts.push_back(CreateClrHost());
        ASSERT_TRUE(hosts.back());
    }
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            Dispatcher host(hosts[t]);
            for (int i = 0; i < kRaisesPerThread; ++i) {
                try {
                    host.Call(host_id::kGetGACAssemblyPath, NameFor(t));
                } catch (const DispatchError& e) {
                    if (e.description() == "Assembly Info Cannot be found: " + NameFor(t)) ++failures[t];
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::set<std::string> raised;
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(failures[t], kRaisesPerThread) << "thread " << t << " got another thread's error";
        raised.insert("Assembly Info Cannot be found: " + NameFor(t));
    }
    hosts.push_back(Host());
    for (const ComPtr<IDispatch>& host : hosts) {
        Dispatcher last(Dispatcher(host).Call(host_id::kGetLastClrError).ToDispatch());
        EXPECT_TRUE(raised.count(last.Get(0).ToString())) << last.Get(0).ToString();
    }
}

}  // namespace
