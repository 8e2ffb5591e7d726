// ObjectArray and TypeArray, the argument and type lists of dynamic calls, by dispatch identifier.
#include <string>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

TEST_F(DynamicTest, ObjectArrayStoresWhatWrappersHold) {
    Dispatcher list = NewArray({ClrObjectOf(42).Object(), "text", Variant()});
    Variant first = list.Call(array_id::kGetValue, 0);
    ASSERT_EQ(first.Type(), VT_I4);
    EXPECT_EQ(first.lVal, 42);
    // Item(object) takes a wrapped index and gives a ClrObject.
    Dispatcher second(list.Get(9, ClrObjectOf(1).Object()).ToDispatch());
    EXPECT_EQ(second.Call(clr_id::kAsString).ToString(), "text");
    EXPECT_EQ(list.Call(array_id::kGetValue, 2).Type(), VT_EMPTY);
    EXPECT_EQ(list.Call(36, 2).Type(), VT_EMPTY);  // GetValue_ of null is null

    const std::vector<std::pair<DISPID, int>> searches = {
        {51, 0},  // IndexOf(object)
        {58, 0},  // LastIndexOf(object)
    };
    for (const auto& [id, expected] : searches) {
        SCOPED_TRACE(id);
        EXPECT_EQ(list.Call(id, ClrObjectOf(42).Object()).ToInt32(), expected);
    }
    EXPECT_EQ(list.Call(53, "text", 1).ToInt32(), 1);  // IndexOf(object, start)

    list.Call(65);  // Reverse
    EXPECT_EQ(list.Call(array_id::kGetValue, 2).ToInt32(), 42);
    Dispatcher clone(list.Call(19).ToDispatch());  // Clone shares the array
    clone.Call(array_id::kSetValue, "changed", 0);
    EXPECT_EQ(list.Call(array_id::kGetValue, 0).ToString(), "changed");

    list.Call(64, TypeOf("System.Object").Get(), 5);  // Resize
    EXPECT_EQ(list.Get(array_id::kLength).ToInt32(), 5);
    EXPECT_EQ(ErrorOf([&] { list.Call(64, TypeOf("System.String").Get(), 2); }),
              "Object of type 'System.Object[]' cannot be converted to type 'System.String[]&'.");
    EXPECT_EQ(ErrorOf([&] { list.Call(array_id::kGetValue, 9); }),
              "Index was outside the bounds of the array.");
    EXPECT_EQ(Dispatcher(list.Call(97).ToDispatch()).Call("ToString").ToString(), "VURurOrodozi.ObjectArray");
}

TEST_F(DynamicTest, TypeArrayElementsAreTypeWrappers) {
    Dispatcher types = TypeList("System.Int32;System.String;System.Int32");
    EXPECT_EQ(types.Get(array_id::kLength).ToInt32(), 3);
    Dispatcher second(types.Call(30, 1).ToDispatch());  // GetValue(int)
    EXPECT_EQ(second.Call("ToString").ToString(), "System.String");
    EXPECT_EQ(types.Call(38, TypeOf("System.Int32").Get()).ToInt32(), 0);  // IndexOf
    EXPECT_EQ(types.Call(42, TypeOf("System.Int32").Get()).ToInt32(), 2);  // LastIndexOf
    types.Call(47, TypeOf("System.Double").Get(), 1);                      // SetValue
    EXPECT_EQ(Dispatcher(types.Get(8, 1).ToDispatch()).Call("ToString").ToString(), "System.Double");
    types.Call(68, 1);  // Resize
    EXPECT_EQ(types.Get(array_id::kLength).ToInt32(), 1);
    EXPECT_EQ(Dispatcher(types.Call(63).ToDispatch()).Call("ToString").ToString(), "System.Type[]");
    EXPECT_EQ(Dispatcher(types.Call(69).ToDispatch()).Call("ToString").ToString(), "VURurOrodozi.TypeArray");
    // A list given to a lookup is the caller's own: changing it must not change later lookups.
    Dispatcher again = TypeList("System.Int32;System.String;System.Int32");
    EXPECT_EQ(Dispatcher(again.Call(30, 1).ToDispatch()).Call("ToString").ToString(), "System.String");
}

}  // namespace
}  // namespace velorin::test
