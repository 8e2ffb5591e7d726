// The last-exception records: every host sees each exception raised in the process, also one that is
// caught inside a call; ClearLastClrException clears the host's own record and the shared one; the shared
// record is what GetClrLastErrorMessage falls back on.
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"
#include "support/last_error_export.h"
#include "support/null_object.h"

namespace {

using automation::Bstr;
using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;
using velorin::test::ClrSessionTest;
using velorin::test::CreateClrHost;
using velorin::test::IsNullObject;
using velorin::test::LastErrorMessageExport;
using velorin::test::MessageExport;
using namespace velorin::test::host_id;

// Raises exceptions through one or two hosts and reads them back from two places: each host's own
// record through kGetLastClrError, and the shared record through the message export. The fixture
// clears the first host's record and the shared one before each test, so nothing raised earlier
// can pass for a result. Tests with a second host create it before raising, so that it is alive to
// record the exception. The constant is the dispatch identifier under which a recorded exception
// gives its message.
constexpr DISPID kExceptionMessage = 0;

// The shared record as the export reports it for a code that is not a failure.
std::string SharedRecordMessage() {
    MessageExport message = LastErrorMessageExport();
    if (message == nullptr) {
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns a string; the failure is noted and an empty text returned.
        ADD_FAILURE() << "GetClrLastErrorMessage is not exported";
        return {};
    }
    BSTR text = nullptr;
    EXPECT_EQ(message(S_OK, &text), 0) << "S_OK is not a failure code";
    return Bstr::Adopt(text).ToUtf8();
}

std::string LastErrorMessage(const Dispatcher& host) {
    Variant last = host.Call(kGetLastClrError);
    // The marker keeps a missing record apart from an exception whose message is empty, and the
    // null check must come before the result is used as an object.
    if (IsNullObject(last)) return "<none>";
    return Dispatcher(last.ToDispatch()).Get(kExceptionMessage).ToString();
}

// Raises inside the call and lets the call fail.
void FailAGacLookup(const Dispatcher& host, const std::string& name) {
    try {
        host.Call(kGetGACAssemblyPath, name);
        // Reached only if the call returned, so a lookup that succeeds is reported here and not
        // just as a puzzling record later on.
        ADD_FAILURE() << name << " was found";
    } catch (const DispatchError&) {
    }
}

class LastExceptionRecordTest : public ClrSessionTest {
  protected:
    void SetUp() override {
        ClrSessionTest::SetUp();
        // Clearing through Host() empties that host's record and the shared one. It leaves the
        // records of other hosts alone, as the two-host test below shows.
        Dispatcher(Host()).Call(kClearLastClrException);
    }
};

TEST_F(LastExceptionRecordTest, IsEmptyAfterClear) {
    Dispatcher host(Host());
    EXPECT_TRUE(IsNullObject(host.Call(kGetLastClrError)));
    // The two readers show emptiness differently: a null object from the host, an empty string
    // from the export.
    EXPECT_EQ(SharedRecordMessage(), "");
}

TEST_F(LastExceptionRecordTest, HoldsTheExceptionOfAFailedCall) {
    Dispatcher host(Host());
    FailAGacLookup(host, "No.Such.Assembly.A");
    EXPECT_EQ(LastErrorMessage(host), "Assembly Info Cannot be found: No.Such.Assembly.A");
    EXPECT_EQ(SharedRecordMessage(), "Assembly Info Cannot be found: No.Such.Assembly.A");
}

TEST_F(LastExceptionRecordTest, SeesAnExceptionThrownAndCaughtInsideACall) {
    Dispatcher host(Host());
    // The type lookup raises inside the call and the member turns that into a null result, so the
    // record is the one place where the native caller can still see the error.
    Variant result = host.Call(kWrapOrDefault, "some value", "No.Such.Namespace.NoSuchType");
    EXPECT_TRUE(IsNullObject(result)) << "WrapOrDefault raises nothing for an unknown type";
    EXPECT_EQ(LastErrorMessage(host), "Type cannot be found: No.Such.Namespace.NoSuchType");
}

TEST_F(LastExceptionRecordTest, ASuccessfulCallDoesNotClearIt) {
    Dispatcher host(Host());
    FailAGacLookup(host, "No.Such.Assembly.B");
    // Any call that succeeds would do here; what matters is that it comes between the failure and
    // the reading of the record.
    EXPECT_TRUE(host.Call(kValidateFileVersion, 6, 0, 7, 5).ToBool());
    EXPECT_EQ(LastErrorMessage(host), "Assembly Info Cannot be found: No.Such.Assembly.B");
}

TEST_F(LastExceptionRecordTest, EveryLiveHostSeesEachExceptionAndClearsOnlyItsOwnRecord) {
    // The second host has to exist before the first lookup fails, or it could not have recorded
    // that exception.
    automation::ComPtr<IDispatch> secondHost = CreateClrHost();
    ASSERT_TRUE(secondHost);
    Dispatcher first(Host());
    Dispatcher second(secondHost);

    FailAGacLookup(first, "No.Such.Assembly.C");
    EXPECT_EQ(LastErrorMessage(first), "Assembly Info Cannot be found: No.Such.Assembly.C");
    EXPECT_EQ(LastErrorMessage(second), "Assembly Info Cannot be found: No.Such.Assembly.C")
        << "an exception raised through one host is recorded by every host";

    // Up to here both hosts hold error C. This clear takes it from the first host and from the
    // shared record, while the second host still holds C.
    first.Call(kClearLastClrException);
    EXPECT_EQ(LastErrorMessage(first), "<none>");
    EXPECT_EQ(SharedRecordMessage(), "") << "clearing on any host clears the shared record";
    EXPECT_EQ(LastErrorMessage(second), "Assembly Info Cannot be found: No.Such.Assembly.C")
        << "the other host keeps its own record";

    // Raising through the second host checks the other direction, and also that a host whose
    // record was cleared goes on recording: D appears in both.
    FailAGacLookup(second, "No.Such.Assembly.D");
    EXPECT_EQ(LastErrorMessage(first), "Assembly Info Cannot be found: No.Such.Assembly.D");
    EXPECT_EQ(LastErrorMessage(second), "Assembly Info Cannot be found: No.Such.Assembly.D");
}

TEST_F(LastExceptionRecordTest, OneExceptionIsWrappedOnceForAllHosts) {
    automation::ComPtr<IDispatch> secondHost = CreateClrHost();
    ASSERT_TRUE(secondHost);
    Dispatcher first(Host());
    Dispatcher second(secondHost);
    FailAGacLookup(first, "No.Such.Assembly.Once");
    automation::ComPtr<IDispatch> seenByFirst = first.Call(kGetLastClrError).ToDispatch();
    automation::ComPtr<IDispatch> seenBySecond = second.Call(kGetLastClrError).ToDispatch();
    // Without this check two null pointers would compare equal below and the test would pass with
    // no record at all.
    ASSERT_TRUE(seenByFirst && seenBySecond);
    // Both references are held at the same time, so equal addresses mean one object and not an
    // address used twice.
    EXPECT_EQ(seenByFirst.Get(), seenBySecond.Get()) << "both records hold the very same wrapper object";
}

TEST_F(LastExceptionRecordTest, ARecordedExceptionIsAWrapperWithMessageAndStackTrace) {
    Dispatcher host(Host());
    FailAGacLookup(host, "No.Such.Assembly.E");
    Dispatcher last(host.Call(kGetLastClrError).ToDispatch());
    EXPECT_EQ(last.Get("Message").ToString(), "Assembly Info Cannot be found: No.Such.Assembly.E");
    EXPECT_FALSE(last.Get("StackTrace").ToString().empty());
    // Message comes from the held exception, but GetWrappedType names the class of the wrapper,
    // which shows that the record holds a wrapper and not the bare platform exception.
    EXPECT_EQ(Dispatcher(last.Call("GetWrappedType").ToDispatch()).Get("FullName").ToString(),
              "VURurOrodozi.Exception");
}

TEST_F(LastExceptionRecordTest, DisposeLeavesTheRecordsAndTheHook) {
    Dispatcher host(Host());
    FailAGacLookup(host, "No.Such.Assembly.F");
    host.Call(79);  // Dispose; the runtime may record exceptions of its own while it collects
    EXPECT_NE(LastErrorMessage(host), "<none>") << "Dispose cleared the record";
    // A new name is used so that a match below cannot come from the record left by the first
    // lookup.
    FailAGacLookup(host, "No.Such.Assembly.G");
    EXPECT_EQ(LastErrorMessage(host), "Assembly Info Cannot be found: No.Such.Assembly.G")
        << "the hook stays after Dispose";
}

}  // namespace
