// The array members that take comparers, index lists, predicates and actions, and the read-only and
// interface views, driven from native code by dispatch identifier and by name. Comparers, predicates and
// actions are made from the platform's own objects and methods, the way a native client makes them.
#include <string>
#include <variant>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

// Dispatch identifiers of the typed array template (Int32Array, TypeArray ...).
namespace typed_id {
inline constexpr DISPID kLength = 3;
inline constexpr DISPID kBinarySearch = 9;
inline constexpr DISPID kBinarySearchWithComparer = 10;
inline constexpr DISPID kBinarySearchRangeWithComparer = 12;
inline constexpr DISPID kAsIList = 24;
inline constexpr DISPID kGetValue = 30;
inline constexpr DISPID kGetValueByIndexList = 32;
inline constexpr DISPID kGetValueByLongIndexList = 33;
inline constexpr DISPID kSetValue = 47;
inline constexpr DISPID kSetValueByIndexList = 49;
inline constexpr DISPID kSortWithComparer = 57;
inline constexpr DISPID kAsReadOnly = 70;
inline constexpr DISPID kExists = 71;
inline constexpr DISPID kFind = 72;
inline constexpr DISPID kFindAll = 73;
inline constexpr DISPID kFindIndex = 74;
inline constexpr DISPID kFindIndexFrom = 75;
inline constexpr DISPID kFindIndexInRange = 76;
inline constexpr DISPID kFindLast = 77;
inline constexpr DISPID kFindLastIndex = 78;
inline constexpr DISPID kForEach = 81;
inline constexpr DISPID kTrueForAll = 82;
}  // namespace typed_id

// Dispatch identifiers of ObjectArray members beyond those of dynamic_session.h.
namespace object_id {
inline constexpr DISPID kBinarySearchWithComparer = 12;
inline constexpr DISPID kBinarySearchRangeWithComparer = 16;
inline constexpr DISPID kAsIEnumerator = 27;
inline constexpr DISPID kGetValueByIndexList = 39;
inline constexpr DISPID kGetValueByIndexListAsClrObject = 40;
inline constexpr DISPID kGetValueByLongIndexList = 41;
inline constexpr DISPID kSetValueByIndexList = 71;
inline constexpr DISPID kSortWithComparer = 85;
inline constexpr DISPID kSortRangeWithComparer = 89;
inline constexpr DISPID kAsReadOnly = 98;
inline constexpr DISPID kFind = 99;
inline constexpr DISPID kFindAll = 101;
inline constexpr DISPID kFindIndex = 102;
inline constexpr DISPID kFindLastIndex = 107;
inline constexpr DISPID kForEach = 110;
inline constexpr DISPID kTrueForAll = 111;
}  // namespace object_id

// The read-only view (GenericReadOnlyCollection) and the enumerator and list views.
namespace view_id {
inline constexpr DISPID kPredicateT = 0;
inline constexpr DISPID kReadOnlyT = 0;
inline constexpr DISPID kReadOnlyCount = 1;
inline constexpr DISPID kReadOnlyItem = 2;
inline constexpr DISPID kReadOnlyContains = 3;
inline constexpr DISPID kReadOnlyIndexOf = 5;
inline constexpr DISPID kReadOnlyAsIList = 11;
inline constexpr DISPID kEnumeratorCurrent = 0;
inline constexpr DISPID kEnumeratorMoveNext = 2;
inline constexpr DISPID kListIsReadOnly = 1;
inline constexpr DISPID kListAdd = 7;
}  // namespace view_id

// A member is reached by its number or by its name (then the overload is chosen by the arguments).
using Member = std::variant<DISPID, const char*>;

std::string MemberText(const Member& member) {
    if (!std::holds_alternative<DISPID>(member)) return std::string(std::get<const char*>(member));
    std::string text = "#";
    text += std::to_string(std::get<DISPID>(member));
    return text;
}

class ArrayMembersTest : public DynamicTest {
  protected:
    template <class... Args>
    static Variant CallMember(const Dispatcher& target, const Member& member, Args&&... args) {
        if (std::holds_alternative<DISPID>(member))
            return target.Call(std::get<DISPID>(member), std::forward<Args>(args)...);
        return target.Call(std::get<const char*>(member), std::forward<Args>(args)...);
    }

    // ClrCreateInstance(string, object): a library class built from one argument.
    Dispatcher Create(const std::string& typeName, const Variant& argument) const {
        Variant created = HostObject().Call(host_id::kClrCreateInstanceByName + 1, typeName, argument);
        EXPECT_EQ(created.Type(), VT_DISPATCH) << typeName;
        return Dispatcher(created.ToDispatch());
    }

    Dispatcher Int32s(const std::vector<int>& values) const {
        Dispatcher array = Create("VURurOrodozi.Int32Array", static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            array.Call(typed_id::kSetValue, values[i], static_cast<int>(i));
        return array;
    }

    Dispatcher Int64s(const std::vector<long long>& values) const {
        Dispatcher array = Create("VURurOrodozi.Int64Array", static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            array.Call(typed_id::kSetValue, values[i], static_cast<int>(i));
        return array;
    }

    std::vector<int> ElementsOf(const Dispatcher& array) const {
        std::vector<int> out;
        int length = array.Get(typed_id::kLength).ToInt32();
        for (int i = 0; i < length; ++i) out.push_back(array.Call(typed_id::kGetValue, i).ToInt32());
        return out;
    }

    std::vector<std::string> TextsOf(const Dispatcher& array) const {
        std::vector<std::string> out;
        int length = array.Get(array_id::kLength).ToInt32();
        for (int i = 0; i < length; ++i) out.push_back(array.Call(array_id::kGetValue, i).ToString());
        return out;
    }

    // A comparer wrapper around the platform's comparer in System.StringComparer's static property.
    Dispatcher StringComparer(const std::string& property) const {
        Variant comparer = StaticObject("System.StringComparer").Call(clr_id::kGetPropertyValue, property);
        return Create("VURurOrodozi.Collections.IComparer", comparer);
    }

    // Delegate.CreateDelegate(delegateType, target, methodName), wrapped by the given generic delegate
    // wrapper; the target is a type wrapper (a static method) or an object (an instance method).
    Dispatcher Delegate(const std::string& wrapper, const std::string& delegateType, const Variant& target,
                        bool staticMethod, const std::string& method) const {
        Dispatcher arguments = NewArray({TypeOf(delegateType).Get(), target, method});
        Variant created = StaticObject("System.Delegate")
                              .Call(clr_id::kInvokeMethodWithTypeNames, "CreateDelegate",
                                    staticMethod ? "System.Type;System.Type;System.String"
                                                 : "System.Type;System.Object;System.String",
                                    arguments.Get());
        return Create(wrapper, created);
    }

    Dispatcher Predicate(const std::string& elementType, const std::string& staticType,
                         const std::string& method) const {
        return Delegate("VURurOrodozi.GenericPredicate", "System.Predicate`1[" + elementType + "]",
                        TypeOf(staticType).Get(), true, method);
    }
};

// BinarySearch hands the comparer's platform object to the search: only the case-blind comparer finds
// "b" in an array that is sorted case-blind; the ordinal comparer and the default one miss it.
TEST_F(ArrayMembersTest, BinarySearchUsesTheGivenComparer) {
    struct Case {
        Member member;
        const char* comparer;  // nullptr: a null comparer, the platform's default
        std::vector<Variant> range;
        int expected;  // a negative expected value: any negative result
    };
    const std::vector<Case> cases = {
        {object_id::kBinarySearchWithComparer, "OrdinalIgnoreCase", {}, 1},
        {object_id::kBinarySearchWithComparer, "Ordinal", {}, -3},
        {object_id::kBinarySearchWithComparer, nullptr, {}, -1},
        {object_id::kBinarySearchRangeWithComparer, "OrdinalIgnoreCase", {1, 2}, 1},
        {object_id::kBinarySearchRangeWithComparer, "OrdinalIgnoreCase", {2, 1}, -3},
        {"BinarySearch", "OrdinalIgnoreCase", {}, 1},
        {"BinarySearch", "Ordinal", {}, -3},
        {"BinarySearch", "OrdinalIgnoreCase", {0, 1}, -2},
    };
    Dispatcher list = NewArray({"a", "B", "c"});
    for (const Case& c : cases) {
        SCOPED_TRACE(MemberText(c.member) + " " + (c.comparer ? c.comparer : "null"));
        Variant comparer = c.comparer ? Variant(StringComparer(c.comparer).Get())
                                      : Variant(static_cast<IDispatch*>(nullptr));
        int found = c.range.empty()
                        ? CallMember(list, c.member, "b", comparer).ToInt32()
                        : CallMember(list, c.member, c.range[0], c.range[1], "b", comparer).ToInt32();
        if (c.expected >= 0 || c.comparer)
            EXPECT_EQ(found, c.expected);
        else
            EXPECT_LT(found, 0);
    }
    EXPECT_EQ(TextsOf(list), (std::vector<std::string>{"a", "B", "c"}));  // a search changes nothing

    // The typed template: the comparer form on an Int32Array.
    Dispatcher numbers = Int32s({1, 3, 5, 7});
    EXPECT_EQ(
        numbers.Call(typed_id::kBinarySearchWithComparer, 5, static_cast<IDispatch*>(nullptr)).ToInt32(), 2);
    EXPECT_EQ(
        numbers.Call(typed_id::kBinarySearchRangeWithComparer, 0, 2, 5, static_cast<IDispatch*>(nullptr))
            .ToInt32(),
        -3);
}

TEST_F(ArrayMembersTest, SortOrdersByTheGivenComparer) {
    struct Case {
        Member member;
        const char* comparer;
        std::vector<Variant> range;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {object_id::kSortWithComparer, "Ordinal", {}, {"C", "a", "b"}},
        {object_id::kSortWithComparer, "OrdinalIgnoreCase", {}, {"a", "b", "C"}},
        {object_id::kSortRangeWithComparer, "Ordinal", {1, 2}, {"b", "C", "a"}},
        {"Sort", "Ordinal", {}, {"C", "a", "b"}},
        {"Sort", "OrdinalIgnoreCase", {0, 2}, {"a", "b", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MemberText(c.member) + " " + c.comparer);
        Dispatcher list = NewArray({"b", "a", "C"});
        Dispatcher comparer = StringComparer(c.comparer);
        if (c.range.empty())
            CallMember(list, c.member, comparer.Get());
        else
            CallMember(list, c.member, c.range[0], c.range[1], comparer.Get());
        EXPECT_EQ(TextsOf(list), c.expected);
    }

    // The forms with keys and items sort those two arrays together and leave the called array alone.
    struct PairCase {
        Member member;
        std::vector<Variant> range;
        std::vector<std::string> keys;
        std::vector<std::string> items;
    };
    const std::vector<PairCase> pairs = {
        {object_id::kSortWithComparer + 1, {}, {"C", "a", "b"}, {"3", "2", "1"}},
        {object_id::kSortRangeWithComparer + 1, {0, 2}, {"a", "b", "C"}, {"2", "1", "3"}},
        {"Sort", {}, {"C", "a", "b"}, {"3", "2", "1"}},
    };
    for (const PairCase& c : pairs) {
        SCOPED_TRACE(MemberText(c.member) + " keys and items");
        Dispatcher called = NewArray({"z", "y"});
        Dispatcher keys = NewArray({"b", "a", "C"});
        Dispatcher items = NewArray({"1", "2", "3"});
        Variant keyArray = keys.Call("AsArray"), itemArray = items.Call("AsArray");
        Dispatcher comparer = StringComparer("Ordinal");
        if (c.range.empty())
            CallMember(called, c.member, keyArray, itemArray, comparer.Get());
        else
            CallMember(called, c.member, keyArray, itemArray, c.range[0], c.range[1], comparer.Get());
        EXPECT_EQ(TextsOf(keys), c.keys);
        EXPECT_EQ(TextsOf(items), c.items);
        EXPECT_EQ(TextsOf(called), (std::vector<std::string>{"z", "y"}));
    }
}

// Index lists address elements; the list must have one index per dimension.
TEST_F(ArrayMembersTest, GetValueAndSetValueTakeIndexLists) {
    Dispatcher list = NewArray({10, 20, 30});
    struct Case {
        Member member;
        bool longIndices;
        int index;
        int expected;
    };
    const std::vector<Case> reads = {
        {object_id::kGetValueByIndexList, false, 2, 30},
        {object_id::kGetValueByLongIndexList, true, 1, 20},
        {"GetValue", false, 0, 10},
        {"GetValue", true, 2, 30},
    };
    for (const Case& c : reads) {
        SCOPED_TRACE(MemberText(c.member) + (c.longIndices ? " Int64Array" : " Int32Array"));
        Dispatcher indices = c.longIndices ? Int64s({c.index}) : Int32s({c.index});
        EXPECT_EQ(CallMember(list, c.member, indices.Get()).ToInt32(), c.expected);
    }
    Dispatcher asClrObject(
        list.Call(object_id::kGetValueByIndexListAsClrObject, Int32s({1}).Get()).ToDispatch());
    EXPECT_EQ(asClrObject.Call(clr_id::kAsInt32).ToInt32(), 20);

    list.Call(object_id::kSetValueByIndexList, ClrObjectOf("changed").Get(), Int32s({1}).Get());
    EXPECT_EQ(list.Call(array_id::kGetValue, 1).ToString(), "changed");  // the ClrObject's value, unwrapped
    list.Call("SetValue", 99, Int64s({0}).Get());
    EXPECT_EQ(list.Call(array_id::kGetValue, 0).ToInt32(), 99);

    // The typed template: an Int32Array read and written through an index list.
    Dispatcher numbers = Int32s({4, 5, 6});
    EXPECT_EQ(numbers.Call(typed_id::kGetValueByIndexList, Int32s({2}).Get()).ToInt32(), 6);
    EXPECT_EQ(numbers.Call(typed_id::kGetValueByLongIndexList, Int64s({0}).Get()).ToInt32(), 4);
    numbers.Call(typed_id::kSetValueByIndexList, 50, Int32s({1}).Get());
    EXPECT_EQ(ElementsOf(numbers), (std::vector<int>{4, 50, 6}));
    Dispatcher types = TypeList("System.Int32;System.String");
    EXPECT_EQ(Dispatcher(types.Call(typed_id::kGetValueByIndexList, Int32s({1}).Get()).ToDispatch())
                  .Call("ToString")
                  .ToString(),
              "System.String");

    // Platform errors pass unchanged: a wrong number of indices, an index outside the bounds.
    EXPECT_FALSE(ErrorOf([&] { list.Call(object_id::kGetValueByIndexList, Int32s({0, 0}).Get()); }).empty());
    EXPECT_EQ(ErrorOf([&] { list.Call(object_id::kGetValueByIndexList, Int32s({3}).Get()); }),
              "Index was outside the bounds of the array.");
}

// Predicates made from platform methods: Convert.ToBoolean(Int32) holds for every non-zero element.
TEST_F(ArrayMembersTest, PredicateMembersOfTheTypedTemplate) {
    Dispatcher nonZero = Predicate("System.Int32", "System.Convert", "ToBoolean");
    EXPECT_EQ(Dispatcher(nonZero.Get(view_id::kPredicateT).ToDispatch()).Call("ToString").ToString(),
              "System.Int32");  // the predicate's T
    Dispatcher numbers = Int32s({0, 0, 7, 0, 9});
    struct Case {
        Member member;
        std::vector<Variant> range;
        int expected;  // booleans as 0 and 1
    };
    const std::vector<Case> cases = {
        {typed_id::kExists, {}, 1},
        {typed_id::kFind, {}, 7},
        {typed_id::kFindIndex, {}, 2},
        {typed_id::kFindIndexFrom, {3}, 4},
        {typed_id::kFindIndexInRange, {0, 2}, -1},
        {typed_id::kFindLast, {}, 9},
        {typed_id::kFindLastIndex, {}, 4},
        {typed_id::kTrueForAll, {}, 0},
        {"Exists", {}, 1},
        {"FindIndex", {3}, 4},
        {"FindIndex", {1, 2}, 2},
        {"FindLastIndex", {3}, 2},
        {"TrueForAll", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MemberText(c.member));
        Variant result = c.range.empty() ? CallMember(numbers, c.member, nonZero.Get())
                         : c.range.size() == 1
                             ? CallMember(numbers, c.member, c.range[0], nonZero.Get())
                             : CallMember(numbers, c.member, c.range[0], c.range[1], nonZero.Get());
        EXPECT_EQ(result.Type() == VT_BOOL ? (result.ToBool() ? 1 : 0) : result.ToInt32(), c.expected);
    }

    // FindAll gives a new array of the same class; changing it leaves the first one unchanged.
    Dispatcher matches(numbers.Call(typed_id::kFindAll, nonZero.Get()).ToDispatch());
    EXPECT_EQ(Dispatcher(matches.Call("GetWrappedType").ToDispatch()).Call("ToString").ToString(),
              "VURurOrodozi.Int32Array");
    EXPECT_EQ(ElementsOf(matches), (std::vector<int>{7, 9}));
    matches.Call(typed_id::kSetValue, 1, 0);
    EXPECT_EQ(ElementsOf(numbers), (std::vector<int>{0, 0, 7, 0, 9}));
    EXPECT_EQ(numbers.Call(typed_id::kTrueForAll, nonZero.Get()).ToBool(), false);
    EXPECT_EQ(matches.Call(typed_id::kTrueForAll, nonZero.Get()).ToBool(), true);
    // Find without a match gives T's default value.
    EXPECT_EQ(Int32s({0, 0}).Call(typed_id::kFind, nonZero.Get()).ToInt32(), 0);
}

// A predicate must be over exactly the element type: another one fails at the first element tested,
// also one that the platform's variance would accept (Predicate<Object> for an array of types), and on
// an empty array it is never looked at.
TEST_F(ArrayMembersTest, PredicateOfAnotherElementTypeFailsAtTheFirstElement) {
    Dispatcher isEmptyText = Predicate("System.String", "System.String", "IsNullOrEmpty");
    Dispatcher isNull = Predicate("System.Object", "System.Convert", "IsDBNull");
    struct Case {
        const char* label;
        Dispatcher array;
        Dispatcher predicate;
        std::string error;  // empty: succeeds with false
    };
    const std::vector<Case> cases = {
        {"Predicate<String> on Int32[]", Int32s({1, 2}), isEmptyText,
         "Unable to cast object of type 'System.Predicate`1[System.String]' to type "
         "'System.Predicate`1[System.Int32]'."},
        {"Predicate<Object> on Type[]", TypeList("System.Int32"), isNull,
         "Unable to cast object of type 'System.Predicate`1[System.Object]' to type "
         "'System.Predicate`1[System.Type]'."},
        {"Predicate<String> on an empty Int32[]", Int32s({}), isEmptyText, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.error.empty()) {
            EXPECT_FALSE(c.array.Call(typed_id::kExists, c.predicate.Get()).ToBool());
        } else {
            EXPECT_EQ(ErrorOf([&] { c.array.Call(typed_id::kExists, c.predicate.Get()); }), c.error);
        }
    }
    // A null predicate is the platform's null argument.
    EXPECT_FALSE(
        ErrorOf([&] { Int32s({1}).Call(typed_id::kExists, static_cast<IDispatch*>(nullptr)); }).empty());
}

// ObjectArray takes the element type first: Convert.IsDBNull finds the null value (VT_NULL arrives as
// DBNull) among other elements.
TEST_F(ArrayMembersTest, PredicateMembersOfObjectArrayTakeTheElementType) {
    Dispatcher isNull = Predicate("System.Object", "System.Convert", "IsDBNull");
    Dispatcher list = NewArray({1, Variant::Null(), "x", Variant::Null()});
    Variant object = TypeOf("System.Object").Get();
    struct Case {
        Member member;
        int expected;
    };
    const std::vector<Case> cases = {
        {object_id::kFindIndex, 1},
        {object_id::kFindLastIndex, 3},
        {"FindIndex", 1},
        {"FindLastIndex", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MemberText(c.member));
        EXPECT_EQ(CallMember(list, c.member, object, isNull.Get()).ToInt32(), c.expected);
    }
    EXPECT_EQ(list.Call(object_id::kFind, object, isNull.Get()).Type(), VT_NULL);
    EXPECT_FALSE(list.Call(object_id::kTrueForAll, object, isNull.Get()).ToBool());
    Dispatcher matches(list.Call(object_id::kFindAll, object, isNull.Get()).ToDispatch());
    EXPECT_EQ(matches.Get(array_id::kLength).ToInt32(), 2);
    EXPECT_EQ(list.Get(array_id::kLength).ToInt32(), 4);

    // Another element type: the platform rejects the stored object[] as the argument.
    EXPECT_EQ(ErrorOf([&] { list.Call(object_id::kFind, TypeOf("System.String").Get(), isNull.Get()); }),
              "Object of type 'System.Object[]' cannot be converted to type 'System.String[]'.");
}

// ForEach runs the action on every element: List<T>.Add bound to a list collects them.
TEST_F(ArrayMembersTest, ForEachRunsTheActionOnEveryElement) {
    struct Case {
        const char* label;
        const char* elementType;
        bool objectArray;
    };
    const std::vector<Case> cases = {
        {"Int32Array", "System.Int32", false},
        {"ObjectArray", "System.Object", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string element = c.elementType;
        Dispatcher collected = NewObject("System.Collections.Generic.List`1[" + element + "]");
        Dispatcher add = Delegate("VURurOrodozi.GenericAction", "System.Action`1[" + element + "]",
                                  collected.Call(clr_id::kUnwrap), false, "Add");
        if (c.objectArray)
            NewArray({3, "four", 5}).Call(object_id::kForEach, TypeOf(element).Get(), add.Get());
        else
            Int32s({3, 4, 5}).Call(typed_id::kForEach, add.Get());
        EXPECT_EQ(collected.Call(clr_id::kGetPropertyValue, "Count").ToInt32(), 3);
        EXPECT_EQ(collected.Call(clr_id::kGetPropertyValueIndexed, "Item", 2).ToInt32(), 5);
    }
}

// AsReadOnly is a view over the stored array, not a copy: later changes show through it, and its list
// view refuses changes.
TEST_F(ArrayMembersTest, AsReadOnlyViewsTheStoredArray) {
    Dispatcher numbers = Int32s({4, 5, 6});
    Dispatcher list = NewArray({"a", "b"});
    struct Case {
        const char* label;
        Dispatcher view;
        Dispatcher source;
        const char* elementType;
        int count;
    };
    const std::vector<Case> cases = {
        {"Int32Array", Dispatcher(numbers.Call(typed_id::kAsReadOnly).ToDispatch()), numbers, "System.Int32",
         3},
        {"ObjectArray",
         Dispatcher(list.Call(object_id::kAsReadOnly, TypeOf("System.Object").Get()).ToDispatch()), list,
         "System.Object", 2},
        {"ObjectArray by name",
         Dispatcher(list.Call("AsReadOnly", TypeOf("System.Object").Get()).ToDispatch()), list,
         "System.Object", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Dispatcher(c.view.Get(view_id::kReadOnlyT).ToDispatch()).Call("ToString").ToString(),
                  c.elementType);
        EXPECT_EQ(c.view.Get(view_id::kReadOnlyCount).ToInt32(), c.count);
        c.source.Call("SetValue", 42, 1);
        EXPECT_EQ(c.view.Get(view_id::kReadOnlyItem, 1).ToInt32(), 42);
        EXPECT_TRUE(c.view.Call(view_id::kReadOnlyContains, 42).ToBool());
        EXPECT_EQ(c.view.Call(view_id::kReadOnlyIndexOf, 42).ToInt32(), 1);
        Dispatcher asList(c.view.Call(view_id::kReadOnlyAsIList).ToDispatch());
        EXPECT_TRUE(asList.Get(view_id::kListIsReadOnly).ToBool());
        EXPECT_FALSE(ErrorOf([&] { asList.Call(view_id::kListAdd, 1); }).empty());
        EXPECT_EQ(c.source.Get(array_id::kLength).ToInt32(), c.count);
    }
    EXPECT_EQ(ErrorOf([&] { list.Call(object_id::kAsReadOnly, TypeOf("System.String").Get()); }),
              "Object of type 'System.Object[]' cannot be converted to type 'System.String[]'.");
}

// The interface views hold the array itself: the list view writes into it, the enumerator walks it.
TEST_F(ArrayMembersTest, InterfaceViewsShareTheArray) {
    Dispatcher numbers = Int32s({1, 2});
    Dispatcher asList(numbers.Call(typed_id::kAsIList).ToDispatch());
    EXPECT_FALSE(asList.Get(view_id::kListIsReadOnly).ToBool());
    asList.Put(0, 0, 11);  // Item(0) = 11
    EXPECT_EQ(ElementsOf(numbers), (std::vector<int>{11, 2}));

    Dispatcher list = NewArray({"x", "y"});
    Dispatcher enumerator(list.Call(object_id::kAsIEnumerator).ToDispatch());
    std::vector<std::string> seen;
    while (enumerator.Call(view_id::kEnumeratorMoveNext).ToBool())
        seen.push_back(enumerator.Get(view_id::kEnumeratorCurrent).ToString());
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace velorin::test
