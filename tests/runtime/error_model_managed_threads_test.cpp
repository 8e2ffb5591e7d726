// The last-exception records see every exception of the domain on whichever thread raised it, also on
// threads that managed code started itself and that never entered the bridge.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"
#include "support/null_object.h"

namespace {

using automation::Dispatcher;
using automation::Variant;
using velorin::test::ClrSessionTest;
using velorin::test::IsNullObject;
using namespace velorin::test::host_id;

constexpr DISPID kExceptionMessage = 0;

// A fixture member that raises and catches on a thread of its own, and what the records must show.
struct ThreadCase {
    const char* member;
    const char* recorded;
};

class ManagedThreadRecordTest : public ClrSessionTest, public ::testing::WithParamInterface<ThreadCase> {
  protected:
    Dispatcher ManagedThreads() {
        Dispatcher host(Host());
        Dispatcher helper(host.Get(kAssemblyHelper).ToDispatch());
        Dispatcher assembly(helper.Call("LoadFrom", VELORIN_THREAD_FIXTURE).ToDispatch());
        return Dispatcher(assembly.Call("CreateInstance", "ThreadFixture.ManagedThreads").ToDispatch());
    }
    std::string LastErrorMessage() {
        Variant last = Dispatcher(Host()).Call(kGetLastClrError);
        if (IsNullObject(last)) return "<none>";
        return Dispatcher(last.ToDispatch()).Get(kExceptionMessage).ToString();
    }
};

TEST_P(ManagedThreadRecordTest, AnExceptionCaughtOnTheThreadIsRecorded) {
    const ThreadCase& c = GetParam();
    Dispatcher threads = ManagedThreads();
    // The thread caught its own exception: the call itself succeeds.
    EXPECT_EQ(threads.Call(c.member, "caught on its thread").ToString(), "caught on its thread");
    EXPECT_EQ(LastErrorMessage(), c.recorded);
}

TEST_F(ManagedThreadRecordTest, AnExceptionRaisedWhileNoCallRunsIsRecorded) {
    Dispatcher threads = ManagedThreads();
    threads.Call("StartBackground", "raised between calls");
    // Native code stays out of the runtime, but for a short look now and then, until the thread has raised.
    bool raised = false;
    for (int look = 0; look < 1000 && !raised; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        raised = threads.Get("HasRaised").ToBool();
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(threads.Call("WaitForBackground").ToString(), "raised between calls");
    EXPECT_EQ(LastErrorMessage(), "raised between calls");
}

INSTANTIATE_TEST_SUITE_P(
    Threads, ManagedThreadRecordTest,
    ::testing::Values(ThreadCase{"OnNewThread", "caught on its thread"},
                      ThreadCase{"OnThreadPool", "caught on its thread"},
                      ThreadCase{"OnTimer", "caught on its thread"},
                      ThreadCase{"NullOnNewThread", "Object reference not set to an instance of an object"}),
    [](const ::testing::TestParamInfo<ThreadCase>& info) { return std::string(info.param.member); });

}  // namespace
