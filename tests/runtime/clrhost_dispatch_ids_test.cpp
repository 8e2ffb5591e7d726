// The dispatch identifiers of ClrHost are part of the library's interface: clients bind to the numbers.
// Names map to them ignoring case; an overloaded name maps to one of its overloads' numbers.
#include <cctype>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_session.h"

namespace {

using automation::Dispatcher;
using velorin::test::ClrSessionTest;

struct MemberIds {
    const char* name;
    std::set<DISPID> ids;
};

void PrintTo(const MemberIds& m, std::ostream* out) {
    *out << m.name;
}

const MemberIds kClrHostMembers[] = {
    {"Activator", {0}},
    {"AssemblyHelper", {1}},
    {"AppDomain", {2}},
    {"GC", {3}},
    {"Marshal", {4}},
    {"AppDomainHelper", {5}},
    {"ClrDataTypeHelper", {6}},
    {"ClrConvert", {7}},
    {"TypeHelper", {8}},
    {"ValidateFileVersion", {201}},
    {"QueryInterface", {26}},
    {"GetType", {27, 28, 29}},
    {"GetAssembly", {31, 32}},
    {"GetTypes", {33}},
    {"StringToByteArray", {34}},
    {"Cast", {35}},
    {"TryCast", {36}},
    {"AsType", {37}},
    {"TryAsType", {38}},
    {"AsClrObject", {39}},
    {"AsPointer", {40}},
    {"Unwrap", {41}},
    {"Wrap", {42, 43}},
    {"TryWrap", {44}},
    {"GetException", {45}},
    {"ThrowException", {46}},
    {"GetDispatch", {47}},
    {"GetObject", {48}},
    {"GetGACAssemblyPath", {49}},
    {"CreateException", {50}},
    {"CreateObjectArray", {51}},
    {"CreateArray", {52}},
    {"GetEnumObject", {53}},
    {"CreateManagedPointer", {54}},
    {"ClrCreateWSDL", {55, 550}},
    {"GetAssemblyName", {56}},
    {"CreateStaticObject", {57}},
    {"ClrCreateInstance", {58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}},
    {"GetLastClrError", {74}},
    {"ToGenericPredicate", {75, 76}},
    {"WrapOrDefault", {77}},
    {"GetObjectTypeAsClrObject", {78}},
    {"Dispose", {79}},
    {"ClearLastClrException", {80}},
    {"DescribeExceptions", {81}},
};

class ClrHostDispatchIdTest : public ClrSessionTest, public ::testing::WithParamInterface<MemberIds> {};

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A name shared by members of several numbers maps to one identifier that stands for all of them (the
// call then chooses by its arguments); a name of one number maps to that number.
TEST_P(ClrHostDispatchIdTest, NameMapsToItsNumberIgnoringCase) {
    const MemberIds& member = GetParam();
    Dispatcher host(Host());
    const DISPID id = host.IdOf(member.name);
    if (member.ids.size() == 1) {
        EXPECT_EQ(id, *member.ids.begin()) << member.name;
    }
    EXPECT_EQ(host.IdOf(Upper(member.name)), id) << member.name;
}

INSTANTIATE_TEST_SUITE_P(ClrHost, ClrHostDispatchIdTest, ::testing::ValuesIn(kClrHostMembers),
                         [](const ::testing::TestParamInfo<MemberIds>& info) {
                             return std::string(info.param.name);
                         });

// Overloads carry numbers of their own: each number reaches its own member.
class ClrHostOverloadIdTest : public ClrSessionTest {
  protected:
    std::string FullNameOf(const automation::Variant& reflected) {
        return Dispatcher(reflected.ToDispatch()).Get("FullName").ToString();
    }
};

TEST_F(ClrHostOverloadIdTest, GetTypeByTypeCodeByNameAndOfAnObject) {
    Dispatcher host(Host());
    EXPECT_EQ(FullNameOf(host.Call(27, 18)), "System.String");  // TypeCode.String
    EXPECT_EQ(FullNameOf(host.Call(28, "System.Text.StringBuilder")), "System.Text.StringBuilder");
    EXPECT_EQ(FullNameOf(host.Call(29, 42, false)), "System.Int32");
}

TEST_F(ClrHostOverloadIdTest, GetAssemblyOfANamedTypeAndOfAnObject) {
    Dispatcher host(Host());
    EXPECT_EQ(FullNameOf(host.Call(31, "System.Xml.XmlDocument")).rfind("System.Xml,", 0), 0u);
    EXPECT_EQ(FullNameOf(host.Call(32, "text")).rfind("mscorlib,", 0), 0u);
    // A wrapper object as received gives the library's own assembly.
    automation::Variant wrapper = host.Call(50, "a wrapper");
    EXPECT_EQ(FullNameOf(host.Call(32, wrapper)).rfind("VURurOrodozi,", 0), 0u);
}

class ClrHostNamesTest : public ClrSessionTest {};

TEST_F(ClrHostNamesTest, UnknownMemberNameIsRejected) {
    try {
        Dispatcher(Host()).IdOf("NoSuchMemberOfClrHost");
        FAIL() << "an unknown name got an identifier";
    } catch (const automation::DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_UNKNOWNNAME);
    }
}

}  // namespace
