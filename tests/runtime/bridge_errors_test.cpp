// Managed exceptions end the call with DISP_E_EXCEPTION and exception information; none ends the process.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

// A failing call and the exception information it has to leave behind.
struct FailureCase {
    const char* member;
    std::vector<VARIANT> (*arguments)();
    WORD flags;
    const char* description;
    // The HRESULT carried by the exception. The call itself returns DISP_E_EXCEPTION in every row.
    SCODE scode;
};

// With the top bit set, these literals are unsigned; the cast turns them into the negative values
// a signed SCODE holds.
constexpr SCODE kInvalidOperation = static_cast<SCODE>(0x80131509);
constexpr SCODE kArgument = static_cast<SCODE>(0x80070057);
constexpr SCODE kNotSupported = static_cast<SCODE>(0x80131515);
constexpr SCODE kCustom = static_cast<SCODE>(0x80041234);

TEST_F(BridgeTest, ManagedExceptionsFillTheExceptionInformation) {
    auto failures = Fixture("Failures");
    ASSERT_TRUE(failures);
    const std::vector<FailureCase> cases = {
        {"Throw", [] { return std::vector<VARIANT>{Str("plain failure")}; }, DISPATCH_METHOD, "plain failure",
         kInvalidOperation},
        // The reflection invocation wrapper is removed: the caller sees what it wraps.
        {"ThrowWrapped", [] { return std::vector<VARIANT>{Str("inner failure")}; }, DISPATCH_METHOD,
         "inner failure", kArgument},
        {"ThrowDoubleWrapped", [] { return std::vector<VARIANT>{Str("innermost failure")}; }, DISPATCH_METHOD,
         "innermost failure", kArgument},
        {"ThrowWithHResult",
         [] {
             // The code travels to the fixture as an ordinary integer argument and has to come
             // back as the exception's SCODE, so a fixed code per exception type would not pass.
             return std::vector<VARIANT>{Str("custom"), I4(kCustom)};
         },
         DISPATCH_METHOD, "custom", kCustom},
        {"ThrowProperty", [] { return std::vector<VARIANT>{}; }, DISPATCH_PROPERTYGET, "no property",
         kNotSupported},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.member);
        CallResult r = CallByName(failures.Get(), c.member, c.arguments(), c.flags);
        EXPECT_EQ(r.hr, DISP_E_EXCEPTION);
        EXPECT_EQ(r.description, c.description);
        EXPECT_EQ(r.scode, c.scode);
        // Only its presence is checked, since the text of the source is not what this table is
        // about.
        EXPECT_FALSE(r.source.empty());
        // A failed call must leave the result empty, so that a caller has nothing to read or free
        // by mistake.
        EXPECT_EQ(r.value->vt, VT_EMPTY);
    }
    // The object keeps working after its failures.
    EXPECT_EQ(CallByName(failures.Get(), "CatchInside").value->lVal, 1);
}

// Calls Invoke directly because the result, exception and argument-error slots all have to be
// null. The failure is still reported through the HRESULT, and none of the three slots may be
// written.
TEST_F(BridgeTest, AFailedCallWithoutExceptionSlotStillReportsTheFailure) {
    auto failures = Fixture("Failures");
    ASSERT_TRUE(failures);
    VARIANT argument = Str("unseen");
    // One positional argument and no named ones: the counts come last, in that order.
    DISPPARAMS parameters{&argument, nullptr, 1, 0};
    EXPECT_EQ(failures->Invoke(IdOf(failures.Get(), "Throw"), IID_NULL, 0, DISPATCH_METHOD, &parameters,
                               nullptr, nullptr, nullptr),
              DISP_E_EXCEPTION);
    // Invoke leaves its arguments to the caller, so the string is freed here.
    VariantClear(&argument);
}

TEST_F(BridgeTest, ExceptionsCaughtInsideACallReachTheFirstChanceRecord) {
    auto failures = Fixture("Failures");
    ASSERT_TRUE(failures);
    // Has to run before the host is asked below, as it puts the exception on record. It succeeds,
    // so the exception never reaches the caller as an error.
    ASSERT_EQ(CallByName(failures.Get(), "CatchInside").hr, S_OK);
    // GetLastClrError (74) holds the exception thrown and caught inside the call.
    CallResult last = Invoke(Host().Get(), 74, DISPATCH_METHOD);
    ASSERT_EQ(last.hr, S_OK) << last.description;
    auto error = DispatchOf(last);
    ASSERT_TRUE(error);
    // The text identifies the exception as the one from CatchInside and not one left by an earlier
    // call.
    EXPECT_EQ(TextOf(CallByName(error.Get(), "Message", {}, DISPATCH_PROPERTYGET)), "caught inside");
}

}  // namespace
}  // namespace velorin::test
