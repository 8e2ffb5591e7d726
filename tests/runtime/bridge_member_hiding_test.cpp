// Members a class hides: a wrapper's own GetType, ToString or GetHashCode (declared with C# `new` or
// as an override) stands alone under its name, and the platform member it hides is not reachable.
// Names whose members keep several numbers still map to one identifier that chooses by the arguments.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"

namespace {

using automation::Dispatcher;
using automation::Variant;
using velorin::test::ClrSessionTest;
using namespace velorin::test::host_id;

// How a test reaches an object of the class through ClrHost.
enum class Subject { Exception, ClrObject, ObjectArray, Type, Pointer };

struct HiddenCase {
    Subject subject;
    const char* name;
    DISPID expected;
};

const char* NameOf(Subject subject) {
    switch (subject) {
        case Subject::Exception:
            return "Exception";
        case Subject::ClrObject:
            return "ClrObject";
        case Subject::ObjectArray:
            return "ObjectArray";
        case Subject::Type:
            return "Type";
        case Subject::Pointer:
            return "IntPtr";
    }
    return "?";
}

void PrintTo(const HiddenCase& c, std::ostream* out) {
    *out << NameOf(c.subject) << "." << c.name;
}

const HiddenCase kHiddenCases[] = {
    {Subject::Exception, "GetType", 16},     {Subject::Exception, "ToString", 9},
    {Subject::Exception, "GetHashCode", 13}, {Subject::ClrObject, "GetType", 20},
    {Subject::ClrObject, "ToString", 24},    {Subject::ClrObject, "GetHashCode", 19},
    {Subject::ObjectArray, "GetType", 96},   {Subject::Type, "GetType", 152},
    {Subject::Type, "ToString", 139},        {Subject::Type, "GetHashCode", 142},
    {Subject::Pointer, "GetType", 9},        {Subject::Pointer, "Equals", 2},
    {Subject::Pointer, "GetHashCode", 3},
};

class BridgeMemberHidingTest : public ClrSessionTest {
  protected:
    Dispatcher Make(Subject subject) {
        Dispatcher host(Host());
        switch (subject) {
            case Subject::Exception:
                return Dispatcher(host.Call(kCreateException, "hidden").ToDispatch());
            case Subject::ClrObject:
                return Dispatcher(host.Call(kAsClrObject, "held text").ToDispatch());
            case Subject::ObjectArray:
                return Dispatcher(host.Call(kCreateObjectArray, 2).ToDispatch());
            case Subject::Type:
                return Dispatcher(host.Call(kGetTypeByName, "System.Text.StringBuilder").ToDispatch());
            case Subject::Pointer:
                return Dispatcher(host.Call(kAsPointer, "pointed at").ToDispatch());
        }
        return Dispatcher();
    }
};

class BridgeHiddenNameTest : public BridgeMemberHidingTest,
                             public ::testing::WithParamInterface<HiddenCase> {};

// Before the hidden platform member was dropped, each of these names answered an extra identifier
// standing for both members.
TEST_P(BridgeHiddenNameTest, NameAnswersTheClassOwnNumber) {
    const HiddenCase& c = GetParam();
    Dispatcher object = Make(c.subject);
    ASSERT_TRUE(object);
    EXPECT_EQ(object.IdOf(c.name), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, BridgeHiddenNameTest, ::testing::ValuesIn(kHiddenCases),
                         [](const ::testing::TestParamInfo<HiddenCase>& info) {
                             return std::string(NameOf(info.param.subject)) + "_" + info.param.name;
                         });

// By name, the hidden platform GetType is not the one called: the wrappers answer with the type of
// what they hold (a wrapper of the platform type would carry the wrapper class's own name).
TEST_F(BridgeMemberHidingTest, GetTypeByNameReachesTheClassOwnMember) {
    struct Expectation {
        Subject subject;
        std::string fullName;
    };
    const Expectation expectations[] = {
        {Subject::Exception, "System.Exception"},
        {Subject::ClrObject, "System.String"},
    };
    for (const Expectation& e : expectations) {
        SCOPED_TRACE(NameOf(e.subject));
        Dispatcher object = Make(e.subject);
        Dispatcher type(object.Call("GetType").ToDispatch());
        EXPECT_EQ(type.Get("FullName").ToString(), e.fullName);
    }
}

// A name whose remaining members carry different numbers keeps one identifier for all of them, and
// the call picks the member by its arguments.
TEST_F(BridgeMemberHidingTest, OverloadsAcrossNumbersStayOneGroup) {
    Dispatcher host(Host());
    const DISPID getType = host.IdOf("GetType");
    EXPECT_NE(getType, 27);
    EXPECT_NE(getType, 28);
    EXPECT_NE(getType, 29);
    EXPECT_EQ(
        Dispatcher(host.Call(getType, "System.Text.StringBuilder").ToDispatch()).Get("FullName").ToString(),
        "System.Text.StringBuilder");
    EXPECT_EQ(Dispatcher(host.Call(getType, 42, false).ToDispatch()).Get("FullName").ToString(),
              "System.Int32");

    Dispatcher held = Make(Subject::ClrObject);
    const DISPID equals = held.IdOf("Equals");
    EXPECT_NE(equals, 15);
    EXPECT_NE(equals, 17);
    EXPECT_TRUE(held.Call(equals, "a", "a").ToBool()) << "two arguments: the (object, object) member";
    EXPECT_FALSE(held.Call(equals, "a", "b").ToBool());
}

}  // namespace
