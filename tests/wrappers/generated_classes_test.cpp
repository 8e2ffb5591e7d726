// Generated wrapper classes driven through the bridge as a native client drives them: created through
// ClrHost and called by their numbers (as the wrapper model gives them) and names. Version and its helper,
// a structure wrapper with its own copy of the value, a class whose methods return wrappers, and a
// collection that unwraps what it is given.
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"

namespace {

using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;
using velorin::test::ClrSessionTest;
using namespace velorin::test::host_id;

// VURurOrodozi.Version, as the wrapper model numbers it.
constexpr DISPID kMajor = 0;
constexpr DISPID kMinor = 1;
constexpr DISPID kBuild = 2;
constexpr DISPID kRevision = 3;
constexpr DISPID kClone = 6;
constexpr DISPID kCloneAsClrObject = 7;
constexpr DISPID kCompareToVersion = 10;
constexpr DISPID kEqualsClrObject = 12;
constexpr DISPID kToString = 15;
// The two overloads of ToString have numbers of their own; a call by name picks one by its
// arguments, as "ToString" with 3 does below.
constexpr DISPID kToStringFieldCount = 16;
constexpr DISPID kAsIComparable = 18;
constexpr DISPID kGetType = 19;
constexpr DISPID kGetWrappedType = 20;
constexpr DISPID kAsClrObject = 23;

// VURurOrodozi.VersionHelper
constexpr DISPID kParse = 0;

// VURurOrodozi.Type
constexpr DISPID kTypeFullName = 6;

// Shared steps of the tests: makes the wrapper types known to the host, then creates wrappers by
// type name with zero, one or two constructor arguments.
class GeneratedWrapperTest : public ClrSessionTest {
  protected:
    void SetUp() override {
        ClrSessionTest::SetUp();
#ifndef VELORIN_GENERATED_WRAPPERS_IN_LIBRARY
        // Without the macro the wrappers come from an assembly of their own, which is loaded here
        // so that the Create calls can find their types by name. The base SetUp has to run first
        // because this already uses the host.
        Dispatcher assemblies(Dispatcher(Host()).Get(kAssemblyHelper).ToDispatch());
        assemblies.Call("LoadFrom", VELORIN_GENERATED_WRAPPERS);
#endif
    }
    // The creation methods are numbered in a row by argument count: the base number takes the type
    // name alone, +1 one constructor argument, +2 two.
    Dispatcher Create(const char* type_name, const Variant& argument) {
        return Dispatcher(
            Dispatcher(Host()).Call(kClrCreateInstanceByName + 1, type_name, argument).ToDispatch());
    }
    Dispatcher Create(const char* type_name, const Variant& first, const Variant& second) {
        return Dispatcher(
            Dispatcher(Host()).Call(kClrCreateInstanceByName + 2, type_name, first, second).ToDispatch());
    }
    Dispatcher Create(const char* type_name) {
        return Dispatcher(Dispatcher(Host()).Call(kClrCreateInstanceByName, type_name).ToDispatch());
    }
    // Meant for wrapped types, because it reads the name by the wrapper's number; a platform Type
    // object is asked by name, as the list test does.
    static std::string FullNameOf(const Variant& type) {
        return Dispatcher(type.ToDispatch()).Get(kTypeFullName).ToString();
    }
};

TEST_F(GeneratedWrapperTest, AnswersItsPropertiesByNumberAndByName) {
    Dispatcher version = Create("VURurOrodozi.Version", Variant("1.2.3.4"));
    EXPECT_EQ(version.Get(kMajor).ToInt32(), 1);
    EXPECT_EQ(version.Get(kMinor).ToInt32(), 2);
    EXPECT_EQ(version.Get(kBuild).ToInt32(), 3);
    EXPECT_EQ(version.Get(kRevision).ToInt32(), 4);
    EXPECT_EQ(version.Get("Minor").ToInt32(), 2);
    // MajorRevision is the upper 16 bits of Revision, so a revision of 4 gives 0.
    EXPECT_EQ(version.Get("MajorRevision").ToInt32(), 0);
}

TEST_F(GeneratedWrapperTest, ForwardsMethodsWithTheirOverloads) {
    Dispatcher version = Create("VURurOrodozi.Version", Variant("1.2.3.4"));
    EXPECT_EQ(version.Call(kToString).ToString(), "1.2.3.4");
    EXPECT_EQ(version.Call(kToStringFieldCount, 2).ToString(), "1.2");
    EXPECT_EQ(version.Call("ToString", 3).ToString(), "1.2.3");
    try {
        // A version with four parts can give at most four fields, so the platform throws, and the
        // client sees that as DISP_E_EXCEPTION.
        version.Call(kToStringFieldCount, 5);
        FAIL() << "a field count beyond four was accepted";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
    }
}

TEST_F(GeneratedWrapperTest, TakesAndComparesOtherWrappers) {
    Dispatcher older = Create("VURurOrodozi.Version", Variant("1.2"));
    // Parts compare as numbers: 2 is less than 10, while as text "1.2" would sort after "1.10".
    Dispatcher newer = Create("VURurOrodozi.Version", Variant("1.10"));
    EXPECT_LT(older.Call(kCompareToVersion, newer.Object()).ToInt32(), 0);
    EXPECT_GT(newer.Call(kCompareToVersion, older.Object()).ToInt32(), 0);
    // A separate object with the same value, so the comparison below is by value and not by
    // identity. The numbered overload takes a ClrObject, hence the conversion.
    Variant same = Create("VURurOrodozi.Version", Variant("1.2")).Call(kAsClrObject);
    EXPECT_TRUE(older.Call(kEqualsClrObject, same).ToBool());
    EXPECT_FALSE(newer.Call(kEqualsClrObject, same).ToBool());
}

TEST_F(GeneratedWrapperTest, ReportsTheWrappedAndTheWrapperType) {
    Dispatcher version = Create("VURurOrodozi.Version", Variant("2.0"));
    // The two names are easy to swap: GetType answers with the type of the platform object inside,
    // GetWrappedType with the type of the wrapper around it.
    EXPECT_EQ(FullNameOf(version.Call(kGetType)), "System.Version");
    EXPECT_EQ(FullNameOf(version.Call(kGetWrappedType)), "VURurOrodozi.Version");
    Dispatcher comparable(version.Call(kAsIComparable).ToDispatch());
    EXPECT_EQ(FullNameOf(comparable.Call("GetWrappedType")), "VURurOrodozi.IComparable");
    EXPECT_EQ(comparable.Call("CompareTo", Create("VURurOrodozi.Version", Variant("2.0")).Call(kAsClrObject))
                  .ToInt32(),
              0);
}

TEST_F(GeneratedWrapperTest, CloneAndItsClrObjectTwin) {
    Dispatcher version = Create("VURurOrodozi.Version", Variant("3.1"));
    Variant clone = version.Call(kClone);
    ASSERT_EQ(clone.Type(), VT_DISPATCH);
    // The twin is a copy handed out in the general ClrObject wrapper rather than one made for
    // versions; ToString still reaches the version inside.
    Dispatcher twin(version.Call(kCloneAsClrObject).ToDispatch());
    EXPECT_EQ(FullNameOf(twin.Call("GetWrappedType")), "VURurOrodozi.ClrObject");
    EXPECT_EQ(twin.Call("ToString").ToString(), "3.1");
}

TEST_F(GeneratedWrapperTest, HelperReachesTheStaticMembers) {
    Dispatcher helper = Create("VURurOrodozi.VersionHelper");
    // Parse is static on System.Version, so it needs no version to start from; the helper offers
    // it and returns the result already wrapped.
    Dispatcher parsed(helper.Call(kParse, "4.5.6").ToDispatch());
    EXPECT_EQ(FullNameOf(parsed.Call(kGetWrappedType)), "VURurOrodozi.Version");
    EXPECT_EQ(parsed.Get(kBuild).ToInt32(), 6);
    try {
        helper.Call(kParse, "not a version");
        FAIL() << "a bad text was parsed";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
    }
}

// VURurOrodozi.Drawing.Size and SizeHelper
constexpr DISPID kSizeWidth = 1;
constexpr DISPID kSizeHeight = 2;
constexpr DISPID kSizeEqualsClrObject = 4;
constexpr DISPID kSizeToString = 6;
constexpr DISPID kSizeUnwrap = 9;
constexpr DISPID kSizeHelperAdd = 1;

TEST_F(GeneratedWrapperTest, StructureWrapperChangesOnlyItsOwnCopy) {
    Dispatcher size = Create("VURurOrodozi.Drawing.Size", Variant(3), Variant(4));
    EXPECT_EQ(size.Get(kSizeWidth).ToInt32(), 3);
    Variant before = size.Call(kSizeUnwrap);  // a boxed copy of the value as it was
    // The box taken before this write must keep the old width: the wrapper now shows 7, the box
    // still 3.
    size.Put(kSizeWidth, 7);
    EXPECT_EQ(size.Get(kSizeWidth).ToInt32(), 7);
    EXPECT_EQ(size.Call(kSizeToString).ToString(), "{Width=7, Height=4}");
    EXPECT_EQ(Dispatcher(before.ToDispatch()).Call("ToString").ToString(), "{Width=3, Height=4}");
}

TEST_F(GeneratedWrapperTest, HelperTakesAndReturnsStructureWrappers) {
    Dispatcher helper = Create("VURurOrodozi.Drawing.SizeHelper");
    // Both arguments go in as wrappers, and the result answers to the wrapper's numbers too.
    // Widths and heights add separately: 1 + 10 = 11 and 2 + 20 = 22.
    Dispatcher sum(helper
                       .Call(kSizeHelperAdd,
                             Create("VURurOrodozi.Drawing.Size", Variant(1), Variant(2)).Object(),
                             Create("VURurOrodozi.Drawing.Size", Variant(10), Variant(20)).Object())
                       .ToDispatch());
    EXPECT_EQ(sum.Get(kSizeWidth).ToInt32(), 11);
    EXPECT_EQ(sum.Get(kSizeHeight).ToInt32(), 22);
    Variant same = Create("VURurOrodozi.Drawing.Size", Variant(11), Variant(22)).Call("AsClrObject");
    EXPECT_TRUE(sum.Call(kSizeEqualsClrObject, same).ToBool());
}

// VURurOrodozi.Text.StringBuilder
constexpr DISPID kBuilderLength = 2;
constexpr DISPID kBuilderToString = 5;
constexpr DISPID kBuilderAppendString = 10;

TEST_F(GeneratedWrapperTest, MethodsReturnWrappersOfTheSameObject) {
    Dispatcher builder = Create("VURurOrodozi.Text.StringBuilder", Variant("ab"));
    // Append returns the builder it was called on, so what comes back stands for the same object.
    // Text added through it must show in the first wrapper: "ab", "cd" and "ef" make six
    // characters there.
    Dispatcher returned(builder.Call(kBuilderAppendString, "cd").ToDispatch());
    EXPECT_EQ(FullNameOf(returned.Call("GetWrappedType")), "VURurOrodozi.Text.StringBuilder");
    returned.Call(kBuilderAppendString, "ef");
    EXPECT_EQ(builder.Get(kBuilderLength).ToInt32(), 6);
    EXPECT_EQ(builder.Call(kBuilderToString).ToString(), "abcdef");
    EXPECT_TRUE(builder.Call("Equals", returned.Call("AsClrObject")).ToBool());
}

// VURurOrodozi.Collections.ArrayList
constexpr DISPID kListCount = 1;
constexpr DISPID kListItem = 7;
constexpr DISPID kListAddObject = 8;
constexpr DISPID kListAddClrObject = 9;

TEST_F(GeneratedWrapperTest, ObjectArgumentsArriveUnwrapped) {
    Dispatcher list = Create("VURurOrodozi.Collections.ArrayList");
    Dispatcher version = Create("VURurOrodozi.Version", Variant("5.6"));
    // Add returns the index of the new element, so the results 0, 1 and 2 also fix the order that
    // the reads below rely on.
    EXPECT_EQ(list.Call(kListAddObject, version.Object()).ToInt32(), 0);
    EXPECT_EQ(list.Call(kListAddClrObject, version.Call("AsClrObject")).ToInt32(), 1);
    EXPECT_EQ(list.Call(kListAddObject, 42).ToInt32(), 2);
    EXPECT_EQ(list.Get(kListCount).ToInt32(), 3);
    // The list holds the platform's Version, not the wrapper (a platform object answers by name).
    for (int index : {0, 1}) {
        // Element 0 went in as a Version wrapper and element 1 as a ClrObject, yet both must come
        // back as the same platform type.
        Dispatcher held(list.Get(kListItem, index).ToDispatch());
        EXPECT_EQ(Dispatcher(held.Call("GetType").ToDispatch()).Get("FullName").ToString(), "System.Version");
        EXPECT_EQ(held.Call("ToString").ToString(), "5.6");
    }
    // A plain number has no wrapper to take off and comes back as a number.
    EXPECT_EQ(list.Get(kListItem, 2).ToInt32(), 42);
}

}  // namespace
