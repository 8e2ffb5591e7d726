// The members ClrHost performs itself: creation by name and by type, the never-raising forms, the
// assembly-name lookup, and the members whose work comes with later parts of the library.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"
#include "support/null_object.h"

namespace {

using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;
using velorin::test::ClrSessionTest;
using velorin::test::IsNullObject;
using namespace velorin::test::host_id;

// Drives the host's creation, conversion and lookup members by identifier and judges them by what
// the returned objects answer, not by the call merely succeeding. DescriptionOf serves the failing
// cases: it runs a call, checks that the error was raised by the member, and hands back its text.
// When nothing is raised it returns "<no error>", so a comparison with an expected message fails
// instead of passing unnoticed. Two parameterized suites use it, one for files that cannot be read
// as assemblies and one for members that only report that they are not available.
std::string DescriptionOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
        return e.description();
    }
    return "<no error>";
}

class ClrHostMembersTest : public ClrSessionTest {};

TEST_F(ClrHostMembersTest, CreatesAnEmptyStringBuilderByName) {
    Dispatcher builder(
        Dispatcher(Host()).Call(kClrCreateInstanceByName, "System.Text.StringBuilder").ToDispatch());
    EXPECT_EQ(builder.Get("Length").ToInt32(), 0);
    // Length and Append work on one object: the text appended here is seen by the later ToString,
    // so the wrapper refers to the builder and not to a copy.
    builder.Call("Append", "grown");
    EXPECT_EQ(builder.Call("ToString").ToString(), "grown");
}

TEST_F(ClrHostMembersTest, CreatesWithArgumentsByName) {
    // Adding 1 selects the neighbouring overload, which takes a constructor argument after the
    // name. This relies on the constant staying the number of the form without arguments. Reading
    // Host back shows that the argument reached the constructor; building a Uri opens no
    // connection.
    Dispatcher uri(Dispatcher(Host())
                       .Call(kClrCreateInstanceByName + 1, "System.Uri", "http://example.invalid/a")
                       .ToDispatch());
    EXPECT_EQ(uri.Get("Host").ToString(), "example.invalid");
}

TEST_F(ClrHostMembersTest, CreatesByTypeWithThePlatformsParameterlessConstructor) {
    Dispatcher host(Host());
    Variant type = host.Call(kGetTypeByName, "System.Text.StringBuilder");
    Dispatcher builder(host.Call(kClrCreateInstanceByType, type).ToDispatch());
    EXPECT_EQ(builder.Get("Length").ToInt32(), 0);
}

TEST_F(ClrHostMembersTest, CreatingByANullTypeNamesTheParameter) {
    Dispatcher host(Host());
    // The cast gives the null an object pointer type, so it is passed as a missing object and not
    // as a number. Only the parameter's name is looked for in the message.
    const std::string description =
        DescriptionOf([&] { host.Call(kClrCreateInstanceByType, static_cast<IDispatch*>(nullptr)); });
    EXPECT_NE(description.find("type"), std::string::npos) << description;
}

TEST_F(ClrHostMembersTest, NeverRaisingFormsGiveTheirDefaults) {
    Dispatcher host(Host());
    // The two forms differ in their default for an unknown type: this one gives a null object, the
    // next one the value that was passed in.
    EXPECT_TRUE(IsNullObject(host.Call(kWrapOrDefault, "value", "No.Such.Type")));
    Dispatcher asIs(host.Call(kGetObjectTypeAsClrObject, "value", "No.Such.Type").ToDispatch());
    EXPECT_EQ(asIs.Call("ToString").ToString(), "value") << "an unknown type gives the value itself";
}

TEST_F(ClrHostMembersTest, GetEnumObjectMakesTheEnumerationValue) {
    Dispatcher host(Host());
    Variant dayOfWeek = host.Call(kGetTypeByName, "System.DayOfWeek");
    Dispatcher value(host.Call(kGetEnumObject, dayOfWeek, 3).ToDispatch());
    // System.DayOfWeek counts from Sunday as 0, so 3 is Wednesday.
    EXPECT_EQ(value.Call("ToString").ToString(), "Wednesday");
}

TEST_F(ClrHostMembersTest, GetAssemblyNameReadsTheFile) {
    Dispatcher host(Host());
    // The cache lookup supplies a real assembly file, so the test needs no path of its own.
    const std::string path = host.Call(kGetGACAssemblyPath, "System.Xml").ToString();
    Dispatcher name(host.Call(kGetAssemblyName, path).ToDispatch());
    EXPECT_EQ(name.Get("Name").ToString(), "System.Xml");
    // GetWrappedType reports the library's wrapper class, not the platform's
    // System.Reflection.AssemblyName.
    EXPECT_EQ(Dispatcher(name.Call("GetWrappedType").ToDispatch()).Get("FullName").ToString(),
              "VURurOrodozi.Reflection.AssemblyName");
}

TEST_F(ClrHostMembersTest, PointerSizedHandlesAreNeverCut) {
    Dispatcher host(Host());
    // The value is 1099511627783. Since 2^40 is a multiple of 2^32, cutting it to 32 bits would
    // leave just 7, which the comparison would notice. The shift needs a 64-bit long.
    const long beyond32Bits = (1L << 40) + 7;
    Dispatcher pointer(host.Call(kCreateManagedPointer, beyond32Bits).ToDispatch());
    EXPECT_EQ(pointer.Call("ToInt64").ToInt64(), beyond32Bits);
    Dispatcher small(host.Call(kCreateManagedPointer, 5).ToDispatch());  // a 32-bit value is taken as well
    EXPECT_EQ(small.Call("ToInt64").ToInt64(), 5);
    // Zero is passed as a long here and as an int on the next line, so both integer widths are
    // covered.
    EXPECT_TRUE(IsNullObject(host.Call(kGetObject, 0L))) << "GetObject(0) is null";
    EXPECT_TRUE(IsNullObject(host.Call(kGetObject, 0)));
}

struct UnreadableFile {
    const char* path;
    const char* description;
};

void PrintTo(const UnreadableFile& m, std::ostream* out) {
    std::ostream& os = *out;
    os << m.path;
}

class GetAssemblyNameFailureTest : public ClrSessionTest,
                                   public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(GetAssemblyNameFailureTest, NamesTheFile) {
    Dispatcher host(Host());
    EXPECT_EQ(DescriptionOf([&] { host.Call(kGetAssemblyName, GetParam().path); }), GetParam().description);
}

// One path does not exist and the other exists but holds no assembly, so the two causes must stay
// distinguishable in the message. The second case needs /bin/sh to be present.
INSTANTIATE_TEST_SUITE_P(
    Files, GetAssemblyNameFailureTest,
    ::testing::Values(UnreadableFile{"/nonexistent/No.dll", "Could not find file '/nonexistent/No.dll'."},
                      UnreadableFile{"/bin/sh", "The file '/bin/sh' is not a valid assembly."}));

struct PendingMember {
    const char* name;
    DISPID id;
    // Selects the form of the call below and is not a plain count: 1 passes a text, 2 a type and a
    // number, any other value a text and a number.
    int arguments;
};

void PrintTo(const PendingMember& m, std::ostream* out) {
    *out << m.name << ' ' << m.id;
}

class ClrHostPendingMemberTest : public ClrSessionTest,
                                 public ::testing::WithParamInterface<PendingMember> {};

TEST_P(ClrHostPendingMemberTest, SaysItIsNotAvailableYet) {
    const PendingMember& member = GetParam();
    Dispatcher host(Host());
    // Fetched outside the checked call, so a failure to find the type is not mistaken for the
    // member's own error.
    Variant type = host.Call(kGetTypeByName, "System.String");
    const std::string description = DescriptionOf([&] {
        switch (member.arguments) {
            case 1:
                host.Call(member.id, "x");
                break;
            case 2:
                // CreateArray takes this branch: its entry has the value 2, so the call is number
                // 52 with the String type and 1. The arguments have to suit the member, or an
                // argument error would replace the expected message.
                host.Call(member.id, type, 1);
                break;
            default:
                host.Call(member.id, "x", 1);
                break;
        }
    });
    EXPECT_EQ(description, std::string(member.name) + " is not available yet");
}

INSTANTIATE_TEST_SUITE_P(ClrHost, ClrHostPendingMemberTest,
                         ::testing::Values(PendingMember{"CreateArray", 52, 2}),
                         [](const ::testing::TestParamInfo<PendingMember>& info) {
                             // Test names must be unique and made of plain characters. The number
                             // keeps overloads of one name apart, as in "CreateArray_52".
                             return std::string(info.param.name) + "_" + std::to_string(info.param.id);
                         });

}  // namespace
