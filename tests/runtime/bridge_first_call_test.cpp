// A member's first call is served by reflection where that gives the same outcome, later calls by the
// compiled invoker: both calls of every case must give the same result, error and exception information.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

// Writes the raw bits through the 64-bit member, whatever the VARTYPE. On a little-endian machine
// a narrower type reads the low bytes: VT_I1 with 0xFB is -5.
VARIANT Typed(VARTYPE vt, ULONGLONG bits) {
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    v.ullVal = bits;
    return v;
}

VARIANT R4Bits(float value) {
    // Clears all 64 bits before the float fills the lower 32, so the rest of the value is known.
    VARIANT v = Typed(VT_R4, 0);
    v.fltVal = value;
    return v;
}

// The value a result holds, as text that tells two results apart.
std::string Shown(const CallResult& r) {
    std::string text = "hr=" + std::to_string(r.hr) + " vt=" + std::to_string(r.value->vt);
    const VARIANT& v = r.value.get();
    // Texts are shown by content, but objects only as null or present, because their addresses may
    // differ between two equal calls.
    switch (v.vt) {
        case VT_BSTR:
            text += v.bstrVal == nullptr ? " null" : " '" + Utf8(v.bstrVal) + "'";
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            text += v.punkVal == nullptr ? " null" : " object";
            break;
        // The raw bytes are listed because sign, scale and the 96-bit number all have to agree,
        // and no single integer member covers them.
        case VT_DECIMAL: {
            unsigned char bytes[sizeof(DECIMAL)];
            std::memcpy(bytes, &v.decVal, sizeof bytes);
            for (unsigned char b : bytes) text += " " + std::to_string(b);
            break;
        }
        default:
            // Shows all 64 bits even for a narrower type, so leftovers above a short value would
            // also count as a difference.
            text += " " + std::to_string(v.ullVal);
    }
    // Error details are part of the text, so failed calls are compared as strictly as successful
    // ones. The source is left out and checked separately by the test.
    text += " arg=" + std::to_string(r.argumentError) + " scode=" + std::to_string(r.scode) + " '" +
            r.description + "'";
    return text;
}

// A call with its expected HRESULT and result VARTYPE; failing rows expect VT_EMPTY.
struct FirstCallCase {
    const char* member;
    std::vector<VARIANT> (*arguments)();
    WORD flags;
    HRESULT hr;
    VARTYPE vt;
};

TEST_F(BridgeTest, FirstAndSecondCallOfAMemberGiveTheSameOutcome) {
    auto calls = Fixture("FirstCalls");
    ASSERT_TRUE(calls);
    // Each member appears in one row only. A second row for the same member would no longer start
    // with a first call, which is why variants of Add have names of their own.
    const std::vector<FirstCallCase> cases = {
        {"Add",
         [] {
             return std::vector<VARIANT>{I4(2), I4(40)};
         },
         DISPATCH_METHOD, S_OK, VT_I4},
        // Not of the parameter's own VARTYPE: converted as compiled calls convert.
        {"AddConverted",
         [] {
             // A string and a 16-bit integer for two integer parameters, so both need converting
             // before the call.
             return std::vector<VARIANT>{Str("2"), I2(40)};
         },
         DISPATCH_METHOD, S_OK, VT_I4},
        {"AddMissing", [] { return std::vector<VARIANT>{I4(2)}; }, DISPATCH_METHOD, DISP_E_BADPARAMCOUNT,
         VT_EMPTY},
        {"AddTooMany",
         [] {
             return std::vector<VARIANT>{I4(1), I4(2), I4(3)};
         },
         DISPATCH_METHOD, DISP_E_BADPARAMCOUNT, VT_EMPTY},
        {"Both",
         [] {
             // The second true is stored as 1, not as VARIANT_TRUE, which is -1. Any value but
             // zero has to count as true.
             return std::vector<VARIANT>{Bool(true), Typed(VT_BOOL, 1)};
         },
         DISPATCH_METHOD, S_OK, VT_BOOL},
        {"Mix",
         [] {
             // Most values lie where a wrong width or sign would show: 200 is beyond a signed
             // byte, 60000 beyond a signed 16-bit number, 4000000000 beyond a signed 32-bit one
             // and 10000000000000000000 beyond a signed 64-bit one.
             return std::vector<VARIANT>{Typed(VT_I1, 0xFB),
                                         UI1(200),
                                         I2(-300),
                                         UI2(60000),
                                         UI4(4000000000u),
                                         I8(-5000000000LL),
                                         Typed(VT_UI8, 10000000000000000000ULL),
                                         R4Bits(1.5f),
                                         R8(2.25)};
         },
         DISPATCH_METHOD, S_OK, VT_BSTR},
        {"Wide", [] { return std::vector<VARIANT>{I8(-7)}; }, DISPATCH_METHOD, S_OK, VT_I8},
        {"WideUnsigned", [] { return std::vector<VARIANT>{Typed(VT_UI8, 18000000000000000000ULL)}; },
         DISPATCH_METHOD, S_OK, VT_UI8},
        {"Half", [] { return std::vector<VARIANT>{R4Bits(3.0f)}; }, DISPATCH_METHOD, S_OK, VT_R4},
        {"Letter", [] { return std::vector<VARIANT>{I2(90)}; }, DISPATCH_METHOD, S_OK, VT_UI2},
        {"When", [] { return std::vector<VARIANT>{I4(29)}; }, DISPATCH_METHOD, S_OK, VT_DATE},
        {"Money", [] { return std::vector<VARIANT>{I4(-123456)}; }, DISPATCH_METHOD, S_OK, VT_DECIMAL},
        {"Handle", [] { return std::vector<VARIANT>{I8(0x123456789A)}; }, DISPATCH_METHOD, S_OK, VT_I8},
        {"UnsignedHandle", [] { return std::vector<VARIANT>{Typed(VT_UI8, 0xFEDCBA9876)}; }, DISPATCH_METHOD,
         S_OK, VT_UI8},
        {"Boxed", [] { return std::vector<VARIANT>{I4(42)}; }, DISPATCH_METHOD, S_OK, VT_I4},
        {"Nothing", [] { return std::vector<VARIANT>{}; }, DISPATCH_METHOD, S_OK, VT_EMPTY},
        {"NoText", [] { return std::vector<VARIANT>{}; }, DISPATCH_METHOD, S_OK, VT_EMPTY},
        {"Text", [] { return std::vector<VARIANT>{I4(3)}; }, DISPATCH_METHOD, S_OK, VT_BSTR},
        {"Self", [] { return std::vector<VARIANT>{}; }, DISPATCH_METHOD, S_OK, VT_DISPATCH},
        {"Day", [] { return std::vector<VARIANT>{I4(3)}; }, DISPATCH_METHOD, S_OK, VT_I4},
        {"Identity", [] { return std::vector<VARIANT>{UI1(1)}; }, DISPATCH_METHOD, S_OK, VT_DISPATCH},
        {"Maybe", [] { return std::vector<VARIANT>{Bool(false)}; }, DISPATCH_METHOD, S_OK, VT_EMPTY},
        {"Fail", [] { return std::vector<VARIANT>{I4(7)}; }, DISPATCH_METHOD, DISP_E_EXCEPTION, VT_EMPTY},
        {"FailWrapped", [] { return std::vector<VARIANT>{I4(8)}; }, DISPATCH_METHOD, DISP_E_EXCEPTION,
         VT_EMPTY},
        {"FailingProperty", [] { return std::vector<VARIANT>{}; }, DISPATCH_PROPERTYGET, DISP_E_EXCEPTION,
         VT_EMPTY},
    };
    for (const FirstCallCase& c : cases) {
        SCOPED_TRACE(c.member);
        // Arguments are built separately for the two calls, so neither can see what the other did
        // to them.
        CallResult first = CallByName(calls.Get(), c.member, c.arguments(), c.flags);
        CallResult second = CallByName(calls.Get(), c.member, c.arguments(), c.flags);
        // The first call is held to the table and the second to the first, so both are held to the
        // table. Without the table, two calls that are wrong in the same way would pass.
        EXPECT_EQ(first.hr, c.hr) << Shown(first);
        EXPECT_EQ(first.value->vt, c.vt) << Shown(first);
        EXPECT_EQ(Shown(first), Shown(second));
        // Where the JIT inlines a member into its compiled invoker, the source a later failure names
        // may differ from the first; a failure always names one.
        EXPECT_EQ(first.source.empty(), second.source.empty());
    }
}

// The test above only proves that two calls agree; this one pins down the actual values.
TEST_F(BridgeTest, FirstCallsGiveTheValuesTheMembersReturn) {
    auto calls = Fixture("FirstCalls");
    ASSERT_TRUE(calls);
    EXPECT_EQ(CallByName(calls.Get(), "Add", {I4(2), I4(40)}).value->lVal, 42);
    // The joined text shows each argument in its place and with its sign: the byte 0xFB arrives as
    // -5, and the largest number stays positive.
    EXPECT_EQ(TextOf(CallByName(
                  calls.Get(), "Mix",
                  {Typed(VT_I1, 0xFB), UI1(200), I2(-300), UI2(60000), UI4(4000000000u), I8(-5000000000LL),
                   Typed(VT_UI8, 10000000000000000000ULL), R4Bits(1.5f), R8(2.25)})),
              "-5|200|-300|60000|4000000000|-5000000000|10000000000000000000|1.5|2.25");
    // The 1 passed as a boolean counts as true, and the result comes back in the standard form.
    EXPECT_EQ(CallByName(calls.Get(), "Both", {Bool(true), Typed(VT_BOOL, 1)}).value->boolVal, VARIANT_TRUE);
    CallResult failed = CallByName(calls.Get(), "Fail", {I4(7)});
    // The number in the message is the argument, which shows that it reached the member before the
    // failure.
    EXPECT_EQ(failed.description, "failed 7");
    EXPECT_EQ(failed.source, "BridgeFixture");
    EXPECT_EQ(failed.scode, static_cast<SCODE>(0x80131509));
    CallResult wrapped = CallByName(calls.Get(), "FailWrapped", {I4(8)});
    EXPECT_EQ(wrapped.description, "wrapped 8");
    // Differs from the code Fail gives, so it belongs to the exception inside the wrapper.
    EXPECT_EQ(wrapped.scode, static_cast<SCODE>(0x80070057));
}

// Touch has a side effect, so a member run twice for one call, once by each way of calling, would
// show in Count.
TEST_F(BridgeTest, AMemberCalledOnceRunsOnceAndLaterCallsSeeItsEffect) {
    auto calls = Fixture("FirstCalls");
    ASSERT_TRUE(calls);
    // The counter has to start at 0 for the sums below to hold.
    ASSERT_EQ(CallByName(calls.Get(), "Count", {}, DISPATCH_PROPERTYGET).value->lVal, 0);
    EXPECT_EQ(CallByName(calls.Get(), "Touch", {I4(2)}).hr, S_OK);
    // Running Touch(2) twice would give 4 here.
    EXPECT_EQ(CallByName(calls.Get(), "Count", {}, DISPATCH_PROPERTYGET).value->lVal, 2);
    EXPECT_EQ(CallByName(calls.Get(), "Touch", {I4(3)}).hr, S_OK);
    // 2 + 3 = 5: the second call adds to the state the first one left, on the same object.
    EXPECT_EQ(CallByName(calls.Get(), "Count", {}, DISPATCH_PROPERTYGET).value->lVal, 5);
}

}  // namespace
}  // namespace velorin::test
