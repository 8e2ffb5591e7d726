// The cast-and-wrap chain from native code: numbers, text, OLE dates, enumerations by name, colours,
// conversion by constructor; instance creation with constructor selection; argument lists.
#include <string>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

struct CastCase {
    Variant value;
    const char* type;
    const char* expected;  // the result's text, or the error message
    bool fails;
};

// The text a cast's result shows: its own for values automation carries, else its ToString.
std::string ResultText(const Variant& result) {
    return result.Type() == VT_DISPATCH ? Dispatcher(result.ToDispatch()).Call("ToString").ToString()
                                        : result.ToString();
}

TEST_F(DynamicTest, CastTable) {
    const std::string textToInt = "Unable to cast object of type 'System.String' to type 'System.Int32'";
    const std::vector<CastCase> cases = {
        // The platform's change of type rounds half to even.
        {2.7, "System.Int32", "3", false},
        {2.5, "System.Int32", "2", false},
        {3.5, "System.Int32", "4", false},
        {-2.5, "System.Int32", "-2", false},
        {"12", "System.Int32", "12", false},
        {"abc", "System.Int32", textToInt.c_str(), true},
        {Variant::Null(), "System.Int32",
         "Unable to cast object of type 'System.DBNull' to type 'System.Int32'", true},
        {Variant(), "System.Int32", "0", false},
        {12, "System.String", "12", false},
        {300, "System.Byte", "Unable to cast object of type 'System.Int32' to type 'System.Byte'", true},
        // Conversion by constructor: StringBuilder(string).
        {"abc", "System.Text.StringBuilder", "abc", false},
        {12, "System.Text.StringBuilder", "", false},  // StringBuilder(int capacity)
        {2.7, "System.Text.StringBuilder",
         "Unable to cast object of type 'System.Double' to type 'System.Text.StringBuilder'", true},
        {1, "System.DayOfWeek", "1", false},
        {"Monday", "System.DayOfWeek", "1", false},
        {"Monday, Friday", "System.AttributeTargets",
         "Unable to cast object of type 'System.String' to type 'System.AttributeTargets'", true},
        {"Class, Method", "System.AttributeTargets", "68", false},
        {"monday", "System.DayOfWeek",
         "Unable to cast object of type 'System.String' to type 'System.DayOfWeek'", true},
        {255, "System.Drawing.Color", "Color [Red]", false},
        {"255", "System.Drawing.Color", "Color [A=0, R=0, G=0, B=255]", false},
        {4278190335u, "System.Drawing.Color", "Color [A=255, R=0, G=0, B=255]", false},
        {"4278190335", "System.Drawing.Color", "Color [A=255, R=0, G=0, B=255]", false},
        {"red", "System.Drawing.Color",
         "Unable to cast object of type 'System.String' to type 'System.Drawing.Color'", true},
        // Two library types whose constructors take each other: no endless recursion, a plain failure.
        {"x", "VURurOrodozi.DynamicFixture.Ping",
         "Unable to cast object of type 'System.String' to type 'VURurOrodozi.DynamicFixture.Ping'", true},
    };
    // Each case through ClrHost and through a ClrObject over the value, by number and by name.
    struct Route {
        const char* name;
        bool onClrObject;
        bool byName;
    };
    const Route routes[] = {{"ClrHost by DISPID", false, false},
                            {"ClrHost by name", false, true},
                            {"ClrObject by DISPID", true, false},
                            {"ClrObject by name", true, true}};
    for (const CastCase& c : cases) {
        Dispatcher type = TypeOf(c.type);
        for (const Route& route : routes) {
            SCOPED_TRACE(std::string(route.name) + ": " + c.type + " from variant type " +
                         std::to_string(c.value.Type()));
            // A ClrObject cannot stand for nothing: the empty value has no ClrObject route.
            if (route.onClrObject && c.value.Type() == VT_EMPTY) continue;
            auto cast = [&]() -> Variant {
                if (!route.onClrObject)
                    return route.byName ? HostObject().Call("Cast", c.value, type.Get())
                                        : HostObject().Call(host_id::kCast, c.value, type.Get());
                Dispatcher value = ClrObjectOf(c.value);
                return route.byName ? value.Call("Cast", type.Get()) : value.Call(clr_id::kCast, type.Get());
            };
            auto tryCast = [&](Variant& out) -> bool {
                if (!route.onClrObject)
                    return (route.byName
                                ? HostObject().Call("TryCast", c.value, type.Get(), automation::ByRef(out))
                                : HostObject().Call(host_id::kTryCast, c.value, type.Get(),
                                                    automation::ByRef(out)))
                        .ToBool();
                Dispatcher value = ClrObjectOf(c.value);
                return (route.byName ? value.Call("TryCast", type.Get(), automation::ByRef(out))
                                     : value.Call(clr_id::kTryCast, type.Get(), automation::ByRef(out)))
                    .ToBool();
            };
            Variant out;
            if (c.fails) {
                EXPECT_EQ(ErrorOf(cast), c.expected);
                EXPECT_FALSE(tryCast(out));
                continue;
            }
            EXPECT_EQ(ResultText(cast()), c.expected);
            ASSERT_TRUE(tryCast(out));
            // By name a ClrObject answers with its ClrObject-valued TryCast, whose result shows an
            // enumeration by its member name; the other routes check the value itself.
            if (!(route.onClrObject && route.byName)) {
                EXPECT_EQ(ResultText(out), c.expected);
            }
        }
    }
}

TEST_F(DynamicTest, OleDatesAreReadFromDoubles) {
    Variant date = HostObject().Call(host_id::kCast, 45000.5, TypeOf("System.DateTime").Get());
    ASSERT_EQ(date.Type(), VT_DATE);
    EXPECT_EQ(date.date, 45000.5);  // 2023-03-15 12:00
}

TEST_F(DynamicTest, WrappingByTypeName) {
    EXPECT_EQ(HostObject().Call(host_id::kWrapByName, "7", "System.Int32").ToInt32(), 7);
    EXPECT_EQ(ErrorOf([&] { HostObject().Call(host_id::kWrapByName, "7", "Foo.Bar"); }),
              "Type cannot be found: Foo.Bar");
    EXPECT_EQ(ErrorOf([&] { HostObject().Call(host_id::kWrapByName, "seven", "System.Int32"); }),
              "Unable to wrap object of type 'System.String' with type 'System.Int32'");
    EXPECT_EQ(HostObject().Call(host_id::kWrapOrDefault, "seven", "System.Int32").Type(), VT_EMPTY);
    // Unknown names and failed casts give the value itself as a ClrObject, without an error.
    for (const char* name : {"Foo.Bar", "System.Int32"}) {
        Dispatcher same(HostObject().Call(host_id::kGetObjectTypeAsClrObject, "seven", name).ToDispatch());
        EXPECT_EQ(same.Call(clr_id::kAsString).ToString(), "seven");
    }
    Dispatcher number(
        HostObject().Call(host_id::kGetObjectTypeAsClrObject, "8", "System.Int32").ToDispatch());
    EXPECT_EQ(number.Get(clr_id::kTypeCode).ToInt32(), 9);
}

TEST_F(DynamicTest, InstancesAreCreatedWithConstructorSelection) {
    // A ClrObject argument is unwrapped for the constructor.
    Variant builder = HostObject().Call(host_id::kCreateByNameWithList, "System.Text.StringBuilder",
                                        NewArray({ClrObjectOf("x").Object()}).Get());
    EXPECT_EQ(Dispatcher(builder.ToDispatch()).Call("ToString").ToString(), "x");
    // An array argument: a native array of 4-byte integers in the list, and an Array wrapper.
    SAFEARRAY* native = SafeArrayCreateVector(VT_I4, 0, 3);
    ASSERT_NE(native, nullptr);
    Variant numbers = Variant::AdoptArray(native, VT_I4);
    Variant fromList =
        HostObject().Call(host_id::kCreateByNameWithList, "DynamicFixture.Holder", NewArray({numbers}).Get());
    EXPECT_EQ(Dispatcher(fromList.ToDispatch()).Call("ToString").ToString(), "ints:3");
    SAFEARRAY* two = SafeArrayCreateVector(VT_I4, 0, 2);
    ASSERT_NE(two, nullptr);
    Dispatcher intArray(ClrObjectOf(Variant::AdoptArray(two, VT_I4)).Call("AsArray").ToDispatch());
    Variant fromArray = HostObject().Call(host_id::kCreateByTypeWithArray,
                                          TypeOf("DynamicFixture.Holder").Get(), intArray.Get());
    EXPECT_EQ(Dispatcher(fromArray.ToDispatch()).Call("ToString").ToString(), "ints:2");
    // No fitting constructor: the platform's missing-constructor error.
    std::string message = ErrorOf([&] {
        HostObject().Call(host_id::kCreateByNameWithList, "DynamicFixture.Holder", NewArray({"text"}).Get());
    });
    EXPECT_NE(message.find("DynamicFixture.Holder"), std::string::npos) << message;
}

TEST_F(DynamicTest, ObjectArraysHoldExactlyObjectArrays) {
    // A string[] given as the list: storing other values and by-reference results must work, so the
    // list copies it into a fresh object[] and the caller's string[] stays as it was.
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    Dispatcher letters(widget.Call(clr_id::kGetFieldValue + 1, "Letters").ToDispatch());
    auto listOfLetters = [&] {
        return Dispatcher(HostObject()
                              .Call(host_id::kCreateByNameWithList, "VURurOrodozi.ObjectArray",
                                    NewArray({letters.Object()}).Get())
                              .ToDispatch());
    };
    Dispatcher arguments = listOfLetters();
    arguments.Call(array_id::kSetValue, 5, 0);
    EXPECT_EQ(arguments.Call(array_id::kGetValue, 0).ToInt32(), 5);
    Dispatcher stored(
        HostObject().Call(host_id::kAsClrObject, arguments.Call(array_id::kUnwrap)).ToDispatch());
    EXPECT_EQ(Dispatcher(stored.Call(clr_id::kGetType).ToDispatch()).Call("ToString").ToString(),
              "System.Object[]");
    EXPECT_EQ(letters.Call(clr_id::kGetArrayElement, 0).ToString(), "a");

    Dispatcher swap = listOfLetters();
    widget.Call(clr_id::kInvokeMethodWithTypeNames, "Swap", "System.String&;System.String&", swap.Get());
    EXPECT_EQ(swap.Call(array_id::kGetValue, 0).ToString(), "b");
    EXPECT_EQ(swap.Call(array_id::kGetValue, 1).ToString(), "a");
}

TEST_F(DynamicTest, ListsFromArraysThatAreNotZeroBased) {
    SAFEARRAYBOUND bound{2, 1};  // two elements, indices 1 and 2
    SAFEARRAY* native = SafeArrayCreate(VT_VARIANT, 1, &bound);
    ASSERT_NE(native, nullptr);
    for (LONG index : {1, 2}) {
        Variant text(index == 1 ? "x" : "y");
        ASSERT_EQ(SafeArrayPutElement(native, &index, &text), S_OK);
    }
    Variant oneBased = Variant::AdoptArray(native, VT_VARIANT);
    Dispatcher list(
        HostObject()
            .Call(host_id::kCreateByNameWithList, "VURurOrodozi.ObjectArray", NewArray({oneBased}).Get())
            .ToDispatch());
    EXPECT_EQ(list.Get(array_id::kLength).ToInt32(), 2);
    EXPECT_EQ(list.Call(array_id::kGetValue, 0).ToString(), "x");
    list.Call(array_id::kSetValue, 7, 1);
    EXPECT_EQ(list.Call(array_id::kGetValue, 1).ToInt32(), 7);
    Dispatcher stored(HostObject().Call(host_id::kAsClrObject, list.Call(array_id::kUnwrap)).ToDispatch());
    EXPECT_EQ(Dispatcher(stored.Call(clr_id::kGetType).ToDispatch()).Call("ToString").ToString(),
              "System.Object[]");
}

TEST_F(DynamicTest, ArraysOfWrappersUnwrapToTheirDeclaredTypeKeepingNulls) {
    // An array of Type wrappers whose first item is null: unwrapping gives the types, null stays null.
    Dispatcher types(HostObject()
                         .Call(host_id::kCreateByNameWithList, "VURurOrodozi.Array",
                               NewArray({TypeOf("VURurOrodozi.Type").Object(), 3}).Get())
                         .ToDispatch());
    types.Call(array_id::kSetValue + 1, ClrObjectOf(TypeOf("System.Int32").Object()).Object(), 1);
    Dispatcher unwrapped(types.Call("UnwrapArray").ToDispatch());
    ASSERT_EQ(unwrapped.Get(array_id::kLength).ToInt32(), 3);
    EXPECT_EQ(unwrapped.Call(array_id::kGetValue, 0).Type(), VT_EMPTY);
    Dispatcher second(unwrapped.Call(array_id::kGetValue + 1, 1).ToDispatch());
    EXPECT_EQ(second.Call(clr_id::kAsString).ToString(), "System.Int32");
    EXPECT_EQ(unwrapped.Call(array_id::kGetValue, 2).Type(), VT_EMPTY);
}

TEST_F(DynamicTest, HexadecimalTextToBytes) {
    Dispatcher bytes(HostObject().Call(host_id::kStringToByteArray, "0AfF10").ToDispatch());
    EXPECT_EQ(bytes.Get(3).ToInt32(), 3);
    EXPECT_EQ(bytes.Get(8, 1).ToInt32(), 0xFF);
    EXPECT_EQ(ErrorOf([&] { HostObject().Call(host_id::kStringToByteArray, "0AF"); }),
              "The hexadecimal string has an odd number of digits: \"0AF\"");
    EXPECT_EQ(ErrorOf([&] { HostObject().Call(host_id::kStringToByteArray, "0G"); }),
              "The text is not hexadecimal at position 0: \"0G\"");
}

}  // namespace
}  // namespace velorin::test
