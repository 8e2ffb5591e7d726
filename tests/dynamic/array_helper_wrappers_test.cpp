// The wrappers that the array members take and hand out: the comparer, enumerator, list, collection and
// cloneable views, the generic predicate and action, and the read-only collection. Their dispatch
// numbers by name, the wrapping check of the generic wrappers, and the predicate's own members.
#include <functional>
#include <string>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

// Drives the library's wrapper classes through late-bound dispatch calls and compares the results
// with fixed tables. Wrappers come either from an array member that hands out a view or from the
// host's create-by-name call, which builds one around a platform object such as a comparer or a
// delegate. The tables check which number a member name resolves to, which objects the generic
// wrappers accept, and what a predicate returns for known inputs. The fixture's helpers build on
// each other: a platform delegate is made first, then wrapped, then called. Dispatch numbers
// belong to one class, so the same number means different members on different wrappers.
class ArrayHelperWrappersTest : public DynamicTest {
  protected:
    // The check on the variant type is non-fatal because gtest's ASSERT macros cannot be used in a
    // function that returns a value. After a mismatch, which is reported with the type name, the
    // conversion below still runs.
    Dispatcher Create(const std::string& typeName, const Variant& argument) const {
        Variant created = HostObject().Call(host_id::kClrCreateInstanceByName + 1, typeName, argument);
        EXPECT_EQ(created.Type(), VT_DISPATCH) << typeName;
        return Dispatcher(created.ToDispatch());
    }

    // A platform delegate for a static method, by Delegate.CreateDelegate(Type, Type, String).
    Variant StaticDelegate(const std::string& delegateType, const std::string& staticType,
                           const std::string& method) const {
        // The order must match the signature string below position by position: delegate type,
        // type that holds the static method, method name.
        Dispatcher arguments = NewArray({TypeOf(delegateType).Get(), TypeOf(staticType).Get(), method});
        // CreateDelegate has several overloads with three parameters, among them one that takes an
        // Object target in second place. The signature string settles on the one for static
        // methods.
        return StaticObject("System.Delegate")
            .Call(clr_id::kInvokeMethodWithTypeNames, "CreateDelegate",
                  "System.Type;System.Type;System.String", arguments.Get());
    }

    // Convert.ToBoolean has many overloads; the delegate type picks the one that takes an Int32.
    // It gives false for 0 and true for other numbers, so 5 passes and 0 does not.
    Dispatcher NonZero() const {
        return Create("VURurOrodozi.GenericPredicate",
                      StaticDelegate("System.Predicate`1[System.Int32]", "System.Convert", "ToBoolean"));
    }

    static std::string TypeName(const Variant& type) {
        return Dispatcher(type.ToDispatch()).Call("ToString").ToString();
    }
};

// Names with one number answer it; the numbers follow the order of the members in each class.
TEST_F(ArrayHelperWrappersTest, EachNameAnswersItsNumber) {
    // The view text is both the trace label and the expected last part of the wrapped type's name,
    // so it must match the class name exactly. Construction waits in a function until the loop
    // runs it under that label.
    struct Case {
        const char* view;
        std::function<Dispatcher()> make;
        std::vector<std::pair<const char*, DISPID>> names;
    };
    // Each call makes a new array, so no two views share one.
    auto array = [this] { return NewArray({1, 2}); };
    // On the array, 27 to 30 hand out the enumerator, cloneable, list and collection views, and 98
    // the read-only collection for the element type passed in. Gaps in a number list, such as 7 to
    // 10 of IList, are members this table does not check.
    const std::vector<Case> cases = {
        {"IComparer",
         [&] {
             return Create("VURurOrodozi.Collections.IComparer",
                           StaticObject("System.StringComparer").Call(clr_id::kGetPropertyValue, "Ordinal"));
         },
         {{"GetType", 2}, {"GetWrappedType", 3}, {"Unwrap", 4}, {"AsPointer", 5}, {"AsClrObject", 6}}},
        {"ICloneable",
         [&] { return Dispatcher(array().Call(28).ToDispatch()); },
         {{"Clone", 0},
          {"Clone_", 1},
          {"GetType", 2},
          {"GetWrappedType", 3},
          {"Unwrap", 4},
          {"AsPointer", 5},
          {"AsClrObject", 6}}},
        {"IEnumerator",
         [&] { return Dispatcher(array().Call(27).ToDispatch()); },
         {{"Current", 0},
          {"Current_", 1},
          {"MoveNext", 2},
          {"Reset", 3},
          {"GetType", 4},
          {"GetWrappedType", 5},
          {"Unwrap", 6},
          {"AsPointer", 7},
          {"AsClrObject", 8}}},
        {"IList",
         [&] { return Dispatcher(array().Call(29).ToDispatch()); },
         {{"Item", 0},
          {"IsReadOnly", 1},
          {"IsFixedSize", 2},
          {"Count", 3},
          {"SyncRoot", 4},
          {"SyncRoot_", 5},
          {"IsSynchronized", 6},
          {"Clear", 11},
          {"RemoveAt", 18},
          {"GetEnumerator", 19},
          {"CopyTo", 20},
          {"AsIEnumerable", 21},
          {"AsICollection", 22},
          {"GetType", 23},
          {"GetWrappedType", 24},
          {"Unwrap", 25},
          {"AsPointer", 26},
          {"AsClrObject", 27}}},
        {"ICollection",
         [&] { return Dispatcher(array().Call(30).ToDispatch()); },
         {{"Count", 0},
          {"SyncRoot", 1},
          {"SyncRoot_", 2},
          {"IsSynchronized", 3},
          {"CopyTo", 4},
          {"GetEnumerator", 5},
          {"AsIEnumerable", 6},
          {"GetType", 7},
          {"GetWrappedType", 8},
          {"Unwrap", 9},
          {"AsPointer", 10},
          {"AsClrObject", 11}}},
        {"GenericPredicate",
         [&] { return NonZero(); },
         {{"T", 0},
          {"Method", 1},
          {"Target", 2},
          {"Target_", 3},
          {"GetHashCode", 13},
          {"DynamicInvoke", 14},
          {"DynamicInvoke_", 15},
          {"Clone", 16},
          {"Clone_", 17},
          {"ToString", 18},
          {"GetType", 19},
          {"AsICloneable", 21},
          {"GetWrappedType", 23},
          {"Unwrap", 24},
          {"AsPointer", 25},
          {"AsClrObject", 26}}},
        {"GenericReadOnlyCollection",
         [&] { return Dispatcher(array().Call(98, TypeOf("System.Object").Get()).ToDispatch()); },
         {{"T", 0},
          {"Count", 1},
          {"Item", 2},
          {"GetHashCode", 9},
          {"ToString", 10},
          {"AsIList", 11},
          {"AsICollection", 12},
          {"AsIEnumerable", 13},
          {"GetType", 14},
          {"GetWrappedType", 15},
          {"Unwrap", 16},
          {"AsPointer", 17},
          {"AsClrObject", 18}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Dispatcher view = c.make();
        std::string wrapped = TypeName(view.Call("GetWrappedType"));
        // Keeps what follows the last dot: "VURurOrodozi.ICloneable" becomes "ICloneable". Without
        // a dot, rfind gives npos, adding 1 wraps to 0, and the whole name is compared.
        EXPECT_EQ(wrapped.substr(wrapped.rfind('.') + 1), c.view);
        for (const auto& [name, id] : c.names) EXPECT_EQ(view.IdOf(name), id) << name;
    }
}

// The generic wrappers accept only instances of their definition, with the texts of the wrapping check.
TEST_F(ArrayHelperWrappersTest, GenericWrappersCheckWhatTheyWrap) {
    // The accepted field is null in rejected cases and is read only when error is empty.
    struct Case {
        const char* wrapper;
        std::function<Variant()> value;
        std::string error;  // empty: accepted, then T is `accepted`
        const char* accepted;
    };
    // Rejections come in two kinds: a value that is not generic at all, and a generic one of
    // another definition. The second message names the open type, as in 'System.Action<>',
    // whatever the type argument was.
    const std::vector<Case> cases = {
        {"VURurOrodozi.GenericAction",
         [&] { return StaticDelegate("System.Action`1[System.Object]", "System.GC", "KeepAlive"); }, "",
         "System.Object"},
        {"VURurOrodozi.GenericPredicate", [&] { return Variant("text"); },
         "genericObject is not a generic type", nullptr},
        {"VURurOrodozi.GenericPredicate",
         [&] { return StaticDelegate("System.Action`1[System.Object]", "System.GC", "KeepAlive"); },
         "genericObject object is not of generic type 'System.Predicate<>'", nullptr},
        {"VURurOrodozi.GenericAction",
         [&] { return StaticDelegate("System.Predicate`1[System.Int32]", "System.Convert", "ToBoolean"); },
         "genericObject object is not of generic type 'System.Action<>'", nullptr},
        {"VURurOrodozi.Collections.ObjectModel.GenericReadOnlyCollection",
         [&] { return NewObject("System.Collections.Generic.List`1[System.Int32]").Call(clr_id::kUnwrap); },
         "genericObject object is not of generic type 'System.Collections.ObjectModel.ReadOnlyCollection<>'",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wrapper) + " / " + c.error);
        // Made outside the ErrorOf call, so a failure while building the value cannot pass for the
        // wrapping error.
        Variant value = c.value();
        if (c.error.empty()) {
            EXPECT_EQ(TypeName(Create(c.wrapper, value).Get("T")), c.accepted);
        } else {
            EXPECT_EQ(
                ErrorOf([&] { HostObject().Call(host_id::kClrCreateInstanceByName + 1, c.wrapper, value); }),
                c.error);
        }
    }
}

// The predicate's members forward to the platform delegate it holds.
TEST_F(ArrayHelperWrappersTest, PredicateForwardsToItsDelegate) {
    Dispatcher nonZero = NonZero();
    struct Case {
        const char* member;
        int argument;
        bool expected;
    };
    // Each input takes three routes to the delegate: Invoke by number, Invoke by name with the
    // argument inside a ClrObject, and DynamicInvoke, which expects its arguments as an array.
    const std::vector<Case> invocations = {{"Invoke", 0, false}, {"Invoke", 5, true}};
    for (const Case& c : invocations) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(nonZero.Call(4, c.argument).ToBool(), c.expected);
        EXPECT_EQ(nonZero.Call(c.member, ClrObjectOf(c.argument).Get()).ToBool(), c.expected);
        EXPECT_EQ(nonZero.Call(14, NewArray({c.argument}).Get()).ToBool(), c.expected);  // DynamicInvoke
    }
    EXPECT_EQ(nonZero.Get(2).Type(), VT_EMPTY);  // Target of a static method
    EXPECT_EQ(Dispatcher(nonZero.Get(1).ToDispatch()).Call("ToString").ToString(),
              "Boolean ToBoolean(Int32)");
    // Both the text and GetType describe the platform delegate, not the wrapper class around it.
    EXPECT_EQ(nonZero.Call(18).ToString(), "System.Predicate`1[System.Int32]");
    EXPECT_EQ(TypeName(nonZero.Call(19)), "System.Predicate`1[System.Int32]");
    // Equals unwraps its argument: another wrapper of an equal delegate is equal, other values are not.
    EXPECT_TRUE(nonZero.Call(10, NonZero().Get()).ToBool());
    // Member 24 is Unwrap, so here the argument is the bare delegate of a second predicate.
    // Delegates compare by type, target and method, which is why a separately made one is equal.
    EXPECT_TRUE(nonZero.Call(11, ClrObjectOf(NonZero().Call(24)).Get()).ToBool());
    EXPECT_FALSE(nonZero.Call(10, "text").ToBool());
    Dispatcher clone(nonZero.Call(21).ToDispatch());  // AsICloneable
    EXPECT_EQ(TypeName(clone.Call("GetWrappedType")), "VURurOrodozi.ICloneable");

    // A new predicate made from a method entry pointer on no target.
    Variant method = StaticObject("System.Convert").Call(98, "ToBoolean", "System.Int32");  // GetMethod
    Dispatcher handle(ClrObjectOf(method).Call(clr_id::kGetPropertyValue + 1, "MethodHandle").ToDispatch());
    long long entry = handle.Call(clr_id::kInvokeMethod, "GetFunctionPointer").ToInt64();
    // Fatal, because a delegate built on a null entry must not be invoked below.
    ASSERT_NE(entry, 0);
    Variant pointer = HostObject().Call(host_id::kCreateManagedPointer, entry);
    Variant created =
        HostObject().Call(host_id::kClrCreateInstanceByName + 3, "VURurOrodozi.GenericPredicate",
                          TypeOf("System.Int32").Get(), Variant(), pointer);
    Dispatcher made(created.ToDispatch());
    // Answers for 3 and 0 that match ToBoolean show that the pointer led to the intended method.
    EXPECT_TRUE(made.Call(4, 3).ToBool());
    EXPECT_FALSE(made.Call(4, 0).ToBool());
    EXPECT_EQ(TypeName(made.Call(19)), "System.Predicate`1[System.Int32]");
}

}  // namespace
}  // namespace velorin::test
