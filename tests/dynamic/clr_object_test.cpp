// ClrObject states, conversions, equality, arrays, disposal and interface pointers.
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

constexpr const char* kStaticRefused = "Operation is not allowed for static type object";

TEST_F(DynamicTest, AStaticTypeObjectRefusesInstanceOperations) {
    Dispatcher math = StaticObject("System.Math");
    EXPECT_TRUE(math.Get(clr_id::kIsStatic).ToBool());
    EXPECT_EQ(math.Call(clr_id::kToString).ToString(), "System.Math");
    for (DISPID id : {clr_id::kAsInt32, clr_id::kGetHashCode, clr_id::kAsString, clr_id::kAsPointer}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ErrorOf([&] { math.Call(id); }), kStaticRefused);
    }
    EXPECT_EQ(ErrorOf([&] { math.Call(clr_id::kCast, TypeOf("System.Int32").Get()); }), kStaticRefused);
    // Equal to its type, and to another static object of the type only as a ClrObject.
    Dispatcher other = StaticObject("System.Math");
    EXPECT_TRUE(math.Call(clr_id::kEqualsObject, TypeOf("System.Math").Get()).ToBool());
    EXPECT_FALSE(math.Call(clr_id::kEqualsObject, other.Get()).ToBool());
    EXPECT_TRUE(math.Call(clr_id::kEqualsClrObject, other.Get()).ToBool());
}

TEST_F(DynamicTest, ConversionsToPrimitiveValues) {
    Dispatcher five = ClrObjectOf(5);
    EXPECT_EQ(five.Call(clr_id::kAsString).ToString(), "5");
    EXPECT_EQ(five.Call(clr_id::kAsDouble).ToDouble(), 5.0);
    EXPECT_FALSE(five.Call(clr_id::kIsObject).ToBool());
    EXPECT_EQ(five.Get(clr_id::kTypeCode).ToInt32(), 9);  // TypeCode.Int32
    EXPECT_EQ(five.Call("asint64").ToInt64(), 5);

    Variant epoch = ClrObjectOf(0.0).Call(clr_id::kAsDateTime);
    ASSERT_EQ(epoch.Type(), VT_DATE);
    EXPECT_EQ(epoch.date, 0.0);  // 1899-12-30, the OLE Automation epoch
    Variant parsed = ClrObjectOf("2024-01-31").Call(clr_id::kAsDateTime);
    EXPECT_EQ(parsed.date, 45322.0);

    EXPECT_EQ(ErrorOf([&] { ClrObjectOf(300).Call("AsByte"); }),
              "Value was either too large or too small for an unsigned byte.");
    EXPECT_EQ(ClrObjectOf("x").Call("AsChar").ToInt32(), 'x');
}

TEST_F(DynamicTest, ArrayAccessNeedsAnArray) {
    Dispatcher text = ClrObjectOf("abc");
    EXPECT_EQ(text.Call(clr_id::kGetArrayLength).ToInt32(), 0);
    EXPECT_EQ(ErrorOf([&] { text.Call(clr_id::kGetArrayElement, 0); }), "Object is not an array");

    Dispatcher letters(NewObject("DynamicFixture.Widget").Call("GetFieldValue_", "Letters").ToDispatch());
    EXPECT_EQ(letters.Call(clr_id::kGetArrayLength).ToInt32(), 2);
    EXPECT_EQ(letters.Call(clr_id::kGetArrayElement, 1).ToString(), "b");
    letters.Call("SetArrayElement", 0, "z");
    EXPECT_EQ(letters.Call(clr_id::kGetArrayElement, 0).ToString(), "z");
}

TEST_F(DynamicTest, DisposeReleasesObjectsButKeepsValues) {
    Dispatcher builder = NewObject("System.Text.StringBuilder");
    builder.Call(clr_id::kDispose);
    EXPECT_EQ(builder.Call(clr_id::kUnwrap).Type(), VT_EMPTY);
    EXPECT_EQ(builder.Call(clr_id::kGetType).Type(), VT_EMPTY);

    Dispatcher seven = ClrObjectOf(7);
    seven.Call(clr_id::kDispose);
    EXPECT_EQ(seven.Call(clr_id::kUnwrap).ToInt32(), 7);
    EXPECT_EQ(seven.Call(clr_id::kGetType).Type(), VT_EMPTY);
    // Members that need the type now fail with a message instead of crashing.
    EXPECT_EQ(ErrorOf([&] { seven.Call(clr_id::kInvokeMethod, "ToString"); }), "Type is null");
    seven.Call(clr_id::kDispose);  // twice is harmless
}

TEST_F(DynamicTest, InterfacePointersGiveTheObjectBack) {
    EXPECT_EQ(HostObject().Call(host_id::kGetObject, 0).Type(), VT_EMPTY);

    Dispatcher list = NewObject("System.Collections.Generic.List`1[[System.Int32]]");
    // The pointer comes back pointer-sized (VT_I8): a 64-bit address must arrive whole.
    Variant pointer = list.Call(clr_id::kAsDispatch);
    ASSERT_EQ(pointer.Type(), VT_I8);
    Dispatcher again(HostObject().Call(host_id::kGetObject, pointer).ToDispatch());
    EXPECT_TRUE(again.Call(clr_id::kEqualsClrObject, list.Get()).ToBool());
    // The pointer carried one reference for us.
    reinterpret_cast<IUnknown*>(static_cast<intptr_t>(pointer.llVal))->Release();

    // The pointer of a wrapper gives a new ClrObject around what the wrapper holds.
    Dispatcher types = TypeList("System.Int32;System.String");
    Dispatcher held(
        HostObject()
            .Call(host_id::kGetObject, static_cast<LONGLONG>(reinterpret_cast<intptr_t>(types.Get())))
            .ToDispatch());
    EXPECT_EQ(Dispatcher(held.Call(clr_id::kGetType).ToDispatch()).Call("ToString").ToString(),
              "System.Type[]");

    // The interface pointer of a ClrObject handed out earlier gives that very ClrObject.
    IDispatch* raw = list.Get();
    Dispatcher same(HostObject()
                        .Call(host_id::kGetObject, static_cast<LONGLONG>(reinterpret_cast<intptr_t>(raw)))
                        .ToDispatch());
    EXPECT_EQ(same.Get(), raw);
}

TEST_F(DynamicTest, PointersOfObjectsAreHandlesThatDoNotLeak) {
    Dispatcher tracked = StaticObject("DynamicFixture.Tracked");
    tracked.Call(clr_id::kInvokeMethod, "CollectFully");
    int before = tracked.Call(clr_id::kGetPropertyValue, "Finalized").ToInt32();
    // On a thread of its own, so that no stale reference on this thread's stack keeps an object alive.
    constexpr int kObjects = 5;
    std::thread([&] {
        CoInitialize(nullptr);
        for (int i = 0; i < kObjects; ++i) {
            Dispatcher object = NewObject("DynamicFixture.Tracked");
            Dispatcher first(object.Call(clr_id::kAsPointer).ToDispatch());
            Dispatcher second(object.Call(clr_id::kAsPointer).ToDispatch());
            EXPECT_NE(first.Call("ToInt64").ToInt64(), second.Call("ToInt64").ToInt64());
            EXPECT_NE(first.Call("ToInt64").ToInt64(), 0);
        }
        CoUninitialize();
    }).join();
    // Once the native side lets the pointers go, their handles no longer keep the objects alive.
    tracked.Call(clr_id::kInvokeMethod, "CollectFully");
    EXPECT_EQ(tracked.Call(clr_id::kGetPropertyValue, "Finalized").ToInt32(), before + kObjects);

    // A number stays a number.
    Dispatcher number(ClrObjectOf(static_cast<LONGLONG>(0x123456789)).Call(clr_id::kAsPointer).ToDispatch());
    EXPECT_EQ(number.Call("ToInt64").ToInt64(), 0x123456789);
}

TEST_F(DynamicTest, HandleValuesAreNeverTakenForInterfacePointers) {
    Dispatcher text = ClrObjectOf("held");
    Dispatcher pointer(text.Call(clr_id::kAsPointer).ToDispatch());
    LONGLONG handle = pointer.Call("ToInt64").ToInt64();
    // A live handle of ours gives its object; small values that are no handle of ours are refused.
    Dispatcher back(HostObject().Call(host_id::kGetObject, handle).ToDispatch());
    EXPECT_EQ(back.Call(clr_id::kAsString).ToString(), "held");
    for (LONGLONG value : {LONGLONG{8}, LONGLONG{0x1234}, LONGLONG{-16}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ErrorOf([&] { HostObject().Call(host_id::kGetObject, value); }),
                  "Invalid Object Handle: " + std::to_string(value));
    }
}

TEST_F(DynamicTest, CastsOfAClrObject) {
    Dispatcher number = ClrObjectOf(2.7);
    EXPECT_EQ(number.Call(clr_id::kCast, TypeOf("System.Int32").Get()).ToInt32(), 3);
    Dispatcher asClr(number.Call(clr_id::kCastAsClrObject, TypeOf("System.String").Get()).ToDispatch());
    EXPECT_EQ(asClr.Call(clr_id::kAsString).ToString(), "2.7");
    Variant out;
    EXPECT_FALSE(ClrObjectOf("abc")
                     .Call(clr_id::kTryCast, TypeOf("System.Int32").Get(), automation::ByRef(out))
                     .ToBool());
    EXPECT_TRUE(ClrObjectOf("12")
                    .Call(clr_id::kTryCast, TypeOf("System.Int32").Get(), automation::ByRef(out))
                    .ToBool());
    EXPECT_EQ(out.ToInt32(), 12);
    EXPECT_TRUE(ClrObjectOf("12").Call("IsType", TypeOf("System.Int32").Get()).ToBool());
}

}  // namespace
}  // namespace velorin::test
