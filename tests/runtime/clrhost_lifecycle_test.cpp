// ClrHost as the host library hands it out: independence of hosts, the version check the host makes by
// dispatch identifier, the service objects, and what Dispose leaves behind.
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
using velorin::test::CreateClrHost;
using velorin::test::IsNullObject;
using namespace velorin::test::host_id;

// Follows a host object from its version check to its state after Dispose. The parameterized suite
// sets one accepted version against near misses, while the plain cases look at object identity and
// at the service properties with identifiers 0 to 8. Each case starts from Host(), and the
// independence case adds a second host from CreateClrHost so that disposing the first can be seen
// to leave it alone. Order matters around Dispose: afterwards the service properties still answer,
// but with null objects, and the version check raises.
class ClrHostLifecycleTest : public ClrSessionTest {};

struct VersionCase {
    // The fields stand in the order in which the call takes them, so {6, 0, 7, 5} means 6.0.7.5.
    int major, minor, build, revision;
    bool expected;
};

void PrintTo(const VersionCase& m, std::ostream* out) {
    std::ostream& os = *out;
    os << m.major << '.' << m.minor << '.' << m.build << '.' << m.revision;
}

class ValidateFileVersionTest : public ClrSessionTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ValidateFileVersionTest, ComparesEveryPartByDispatchIdAndByName) {
    const VersionCase& c = GetParam();
    Dispatcher host(Host());
    EXPECT_EQ(host.Call(kValidateFileVersion, c.major, c.minor, c.build, c.revision).ToBool(), c.expected);
    // The lower-case spelling also checks that the name lookup ignores case; both routes have to
    // give the same answer.
    EXPECT_EQ(host.Call("validatefileversion", c.major, c.minor, c.build, c.revision).ToBool(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Versions, ValidateFileVersionTest,
                         ::testing::Values(VersionCase{6, 0, 7, 5, true},
                                           // build and revision are not interchangeable
                                           VersionCase{6, 0, 5, 7, false}, VersionCase{6, 0, 7, 4, false},
                                           VersionCase{6, 0, 8, 5, false}, VersionCase{6, 1, 7, 5, false},
                                           VersionCase{5, 0, 7, 5, false}, VersionCase{0, 0, 0, 0, false},
                                           VersionCase{-6, 0, 7, 5, false}));

TEST_F(ClrHostLifecycleTest, ValidateFileVersionIsDispatchId201) {
    EXPECT_EQ(Dispatcher(Host()).IdOf("ValidateFileVersion"), kValidateFileVersion);
}

TEST_F(ClrHostLifecycleTest, TwoHostsAreDistinctObjectsThatWorkIndependently) {
    automation::ComPtr<IDispatch> second = CreateClrHost();
    // The lines below dereference this pointer, so the test has to stop here if no host was
    // created.
    ASSERT_TRUE(second);
    ASSERT_NE(Host().Get(), second.Get());

    // COM defines identity through the pointer returned for IID_IUnknown. Two different IDispatch
    // pointers could still belong to one object, so the comparison above does not settle it.
    automation::ComPtr<IUnknown> firstIdentity, secondIdentity;
    ASSERT_EQ(Host()->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&firstIdentity)), S_OK);
    ASSERT_EQ(second->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&secondIdentity)), S_OK);
    EXPECT_NE(firstIdentity.Get(), secondIdentity.Get());

    Dispatcher first(Host());
    Dispatcher other(second);
    first.Call(kDispose);
    EXPECT_TRUE(IsNullObject(first.Get(kActivator)));
    EXPECT_TRUE(other.Get(kActivator).ToDispatch()) << "disposing one host must not touch another";
    EXPECT_TRUE(other.Call(kValidateFileVersion, 6, 0, 7, 5).ToBool());
}

TEST_F(ClrHostLifecycleTest, ServicePropertiesAreLiveObjectsUntilDispose) {
    Dispatcher host(Host());
    for (DISPID id = 0; id <= 8; ++id) {
        Variant service = host.Get(id);
        EXPECT_EQ(service.Type(), VT_DISPATCH) << "property " << id;
        // A variant of type VT_DISPATCH can carry a null pointer, so the type check alone would
        // not show a live object.
        EXPECT_TRUE(service.ToDispatch()) << "property " << id;
    }
    // The same service object each time: the fields are created once.
    EXPECT_EQ(host.Get(kActivator).ToDispatch().Get(), host.Get(kActivator).ToDispatch().Get());

    // Reading a service property after this must still succeed as a call; only its value changes
    // to a null object.
    host.Call(kDispose);
    for (DISPID id = 0; id <= 8; ++id) {
        EXPECT_TRUE(IsNullObject(host.Get(id))) << "property " << id << " after Dispose";
    }
}

TEST_F(ClrHostLifecycleTest, ServicePropertiesAnswerByName) {
    Dispatcher host(Host());
    for (const char* name : {"Activator", "AssemblyHelper", "AppDomain", "GC", "Marshal", "AppDomainHelper",
                             "ClrDataTypeHelper", "ClrConvert", "TypeHelper"}) {
        EXPECT_TRUE(host.Get(name).ToDispatch()) << name;
    }
}

TEST_F(ClrHostLifecycleTest, AssemblyHelperReportsTheLibrarysOwnAssembly) {
    Dispatcher helper(Dispatcher(Host()).Get(kAssemblyHelper).ToDispatch());
    Dispatcher assembly(helper.Call("GetExecutingAssembly").ToDispatch());
    const std::string fullName = assembly.Get("FullName").ToString();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and leaves culture and token open. The version is the one ValidateFileVersion accepts above,
    // so the two have to change together.
    EXPECT_EQ(fullName.rfind("VURurOrodozi, Version=6.0.7.5", 0), 0u) << fullName;
}

TEST_F(ClrHostLifecycleTest, AfterDisposeTheVersionCheckFailsAndOtherMembersKeepWorking) {
    Dispatcher host(Host());
    host.Call(kDispose);
    try {
        host.Call(kValidateFileVersion, 6, 0, 7, 5);
        FAIL() << "ValidateFileVersion answered after Dispose";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
        // The wording is left open; the client only has to receive some description.
        EXPECT_FALSE(e.description().empty());
    }
    // CreateException still answers, which shows that Dispose does not shut down the host as a
    // whole.
    Dispatcher made(host.Call(kCreateException, "still working").ToDispatch());
    EXPECT_EQ(made.Get("Message").ToString(), "still working");
    host.Call(kDispose);  // a second Dispose is harmless
}

}  // namespace
