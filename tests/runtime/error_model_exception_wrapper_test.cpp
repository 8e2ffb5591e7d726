// VURurOrodozi.Exception, the wrapper through which a native caller sees a platform exception: its fixed
// dispatch identifiers 0 to 20 and what they answer.
#include <ostream>
#include <set>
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

// Creates an exception wrapper through the host and then drives it late-bound, by number and by
// name. A table pairs member names with their expected dispatch identifiers and feeds one
// parameterized test, while the other tests use the raw numbers directly, so a renumbered member
// shows up there as well. The wrappers come from Make, except in the stack trace test, which needs
// an exception that was really raised and takes it from the host's last-error record.
struct MemberIds {
    const char* name;
    // More than one identifier marks a name shared by overloads: Equals has {11, 12}, and for it
    // the test only looks the name up without comparing the number.
    std::set<DISPID> ids;
};

// GoogleTest finds this function by argument-dependent lookup and prints the member name for a
// failing case instead of the bytes of the struct.
void PrintTo(const MemberIds& m, std::ostream* out) {
    *out << m.name;
}

// The names also become test name suffixes, so they must be unique and consist of letters and
// digits. Identifier 16 is left out here; the test of the two types below covers it.
const MemberIds kExceptionMembers[] = {
    {"Message", {0}},          {"Data", {1}},
    {"InnerException", {2}},   {"TargetSite", {3}},
    {"StackTrace", {4}},       {"HelpLink", {5}},
    {"Source", {6}},           {"HResult", {7}},
    {"GetBaseException", {8}}, {"ToString", {9}},
    {"GetObjectData", {10}},   {"Equals", {11, 12}},
    {"GetHashCode", {13}},     {"AsISerializable", {14}},
    {"AsIException", {15}},    {"GetWrappedType", {17}},
    {"Unwrap", {18}},          {"AsPointer", {19}},
    {"AsClrObject", {20}},
};

class ExceptionWrapperTest : public ClrSessionTest {
  protected:
    Dispatcher Make(const char* message) {
        return Dispatcher(Dispatcher(Host()).Call(kCreateException, message).ToDispatch());
    }
};

class ExceptionWrapperIdTest : public ExceptionWrapperTest,
                               public ::testing::WithParamInterface<MemberIds> {};

TEST_P(ExceptionWrapperIdTest, NameMapsToItsFixedNumber) {
    Dispatcher wrapper = Make("numbered");
    const DISPID id = wrapper.IdOf(GetParam().name);
    // A name shared by several numbers (Equals) stands for all of them; the call chooses by arguments.
    if (GetParam().ids.size() == 1) {
        EXPECT_EQ(id, *GetParam().ids.begin()) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(Exception, ExceptionWrapperIdTest, ::testing::ValuesIn(kExceptionMembers),
                         [](const ::testing::TestParamInfo<MemberIds>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ExceptionWrapperTest, PropertiesByNumber) {
    Dispatcher wrapper = Make("by number");
    EXPECT_EQ(wrapper.Get(0).ToString(), "by number");
    Variant inner = wrapper.Get(2);
    // A null object may arrive as an empty variant or as VT_DISPATCH with a null pointer; both
    // count as no inner exception.
    EXPECT_TRUE(inner.IsEmpty() || (inner.Type() == VT_DISPATCH && inner.pdispVal == nullptr))
        << "no inner exception gives a null wrapper";
    // This is the default HResult of System.Exception. The literal does not fit a signed 32-bit
    // integer, hence the cast, which gives -2146233088.
    EXPECT_EQ(wrapper.Get(7).ToInt32(), static_cast<int32_t>(0x80131500));
    const std::string text = wrapper.Call(9).ToString();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and any text may follow the message.
    EXPECT_EQ(text.rfind("System.Exception: by number", 0), 0u) << text;
    EXPECT_EQ(Dispatcher(wrapper.Call(8).ToDispatch()).Get(0).ToString(), "by number")
        << "the base exception of an exception without inner one is itself";
}

TEST_F(ExceptionWrapperTest, HelpLinkAndSourceAreWritable) {
    Dispatcher wrapper = Make("writable");
    wrapper.Put(5, "https://example.invalid/help");
    wrapper.Put(6, "the source");
    EXPECT_EQ(wrapper.Get(5).ToString(), "https://example.invalid/help");
    EXPECT_EQ(wrapper.Get(6).ToString(), "the source");
}

// GetType (16) shares its name with the platform's own GetType of every object, which it hides: by name
// too it must answer with the held exception's type, not the wrapper's.
TEST_F(ExceptionWrapperTest, TypesOfTheHeldExceptionAndOfTheWrapper) {
    Dispatcher wrapper = Make("types");
    EXPECT_EQ(Dispatcher(wrapper.Call(16).ToDispatch()).Get("FullName").ToString(), "System.Exception");
    EXPECT_EQ(Dispatcher(wrapper.Call("GetType").ToDispatch()).Get("FullName").ToString(),
              "System.Exception");
    // Number 17 is GetWrappedType, the one call here that answers with the wrapper's own class.
    EXPECT_EQ(Dispatcher(wrapper.Call(17).ToDispatch()).Get("FullName").ToString(), "VURurOrodozi.Exception");
}

TEST_F(ExceptionWrapperTest, EqualsComparesTheHeldExceptions) {
    Dispatcher wrapper = Make("equal");
    Variant held = wrapper.Call(18);  // Unwrap: the platform exception itself
    // The calls below use the held exception as an object, so the test stops here if Unwrap gave
    // anything else.
    ASSERT_EQ(held.Type(), VT_DISPATCH);
    EXPECT_TRUE(wrapper.Call(11, held).ToBool()) << "a wrapper equals the exception it holds";
    EXPECT_TRUE(wrapper.Call("Equals", held).ToBool()) << "by name as well";
    EXPECT_TRUE(wrapper.Call(11, wrapper.Object()).ToBool()) << "and a wrapper of it";
    EXPECT_FALSE(wrapper.Call(11, Make("other").Object()).ToBool());
    // Objects that compare equal must have equal hash codes, so the wrapper has to pass on the
    // hash of the exception it holds.
    EXPECT_EQ(wrapper.Call(13).ToInt32(), Dispatcher(held.ToDispatch()).Call("GetHashCode").ToInt32());
}

TEST_F(ExceptionWrapperTest, AStackTraceAppearsOnceRaised) {
    Dispatcher host(Host());
    try {
        // The platform fills in a stack trace when an exception is thrown, so one from Make would
        // have none to show. The failure itself is expected and swallowed; the record read below
        // is what counts.
        host.Call(49, "No.Such.Assembly.Trace");
    } catch (const automation::DispatchError&) {
    }
    Dispatcher last(host.Call(74).ToDispatch());
    const std::string trace = last.Get(4).ToString();
    EXPECT_NE(trace.find("GetGACAssemblyPath"), std::string::npos) << trace;
}

}  // namespace
