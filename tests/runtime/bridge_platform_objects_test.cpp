// Platform objects without dispatch identifiers of their own, driven by name as the platform's COM
// interop exposes them: public members numbered per type, the default member as DISPID_VALUE.
#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

constexpr DISPID kClrCreateInstanceByName = 58;

TEST_F(BridgeTest, APlainStringBuilderIsDrivenByName) {
    CallResult created =
        Invoke(Host().Get(), kClrCreateInstanceByName, DISPATCH_METHOD, {Str("System.Text.StringBuilder")});
    ASSERT_EQ(created.hr, S_OK) << created.description;
    auto builder = DispatchOf(created);
    ASSERT_TRUE(builder);
    IDispatch* b = builder.Get();

    // Append has many overloads; the text one is chosen, and it returns the builder itself.
    CallResult appended = CallByName(b, "Append", {Str("ab")}, DISPATCH_METHOD);
    ASSERT_EQ(appended.hr, S_OK) << appended.description;
    EXPECT_EQ(DispatchOf(appended).Get(), b);
    ASSERT_EQ(CallByName(b, "append", {I4(42)}, DISPATCH_METHOD).hr, S_OK);
    ASSERT_EQ(CallByName(b, "Append", {UI2(u'!')}, DISPATCH_METHOD).hr, S_OK);
    EXPECT_EQ(TextOf(CallByName(b, "ToString", {}, DISPATCH_METHOD)), "ab42!");
    EXPECT_EQ(CallByName(b, "Length", {}, DISPATCH_PROPERTYGET).value->lVal, 5);
    ASSERT_EQ(PutByName(b, "Length", I4(1)).hr, S_OK);
    EXPECT_EQ(TextOf(CallByName(b, "ToString", {}, DISPATCH_METHOD)), "a");
    // Chars is the default member: DISPID_VALUE with an index gives a character as VT_UI2.
    CallResult first = Invoke(b, DISPID_VALUE, DISPATCH_PROPERTYGET, {I4(0)});
    ASSERT_EQ(first.hr, S_OK) << first.description;
    EXPECT_EQ(first.value->vt, VT_UI2);
    EXPECT_EQ(first.value->uiVal, u'a');
    // The platform's own failure travels as exception information.
    CallResult outOfRange = Invoke(b, DISPID_VALUE, DISPATCH_PROPERTYGET, {I4(10)});
    EXPECT_EQ(outOfRange.hr, DISP_E_EXCEPTION);
    EXPECT_LT(outOfRange.scode, 0);
    EXPECT_NE(outOfRange.scode, DISP_E_EXCEPTION);
    EXPECT_FALSE(outOfRange.description.empty());
}

TEST_F(BridgeTest, DecimalPartsKeepTheirPlaces) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    CallResult parts = CallByName(values.Get(), "ReturnDecimalParts");
    ASSERT_EQ(parts.value->vt, VT_DECIMAL);
    EXPECT_EQ(parts.value->decVal.Lo32, 1u);
    EXPECT_EQ(parts.value->decVal.Mid32, 2u);
    EXPECT_EQ(parts.value->decVal.Hi32, 3u);
    EXPECT_EQ(parts.value->decVal.scale, 5);
    EXPECT_EQ(parts.value->decVal.sign, 0);
    VARIANT back = Dec((2ULL << 32) | 1, 5, false);
    back.decVal.Hi32 = 3;
    EXPECT_EQ(TextOf(CallByName(values.Get(), "Describe", {back})), "System.Decimal:553402322297185.89441");
}

}  // namespace
}  // namespace velorin::test
