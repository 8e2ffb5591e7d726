// The service objects behind ClrHost's properties and the wrappers they hand out, driven by number and by
// name as a native client drives them.
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"
#include "support/null_object.h"

namespace {

using automation::ComPtr;
using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;
using velorin::test::ClrSessionTest;
using velorin::test::IsNullObject;
using namespace velorin::test::host_id;

// VURurOrodozi.Type
constexpr DISPID kTypeFullName = 6;
// The numbers are written out and not looked up by name, so the tests using them also check that
// the members answer to exactly these identifiers.
constexpr DISPID kTypeIsClass = 30;
constexpr DISPID kTypeName = 60;
constexpr DISPID kTypeGetWrappedType = 153;

// The helpers below start from Host() on each call and return a Dispatcher for one object, so a
// test can chain calls without keeping the host itself.
class ClrHostServicesTest : public ClrSessionTest {
  protected:
    Dispatcher Service(DISPID id) { return Dispatcher(Dispatcher(Host()).Get(id).ToDispatch()); }
    // Uses the host's own lookup by name, which finds more than TypeHelper's GetType does; the
    // test with the type loaded from a file depends on that difference.
    Dispatcher TypeNamed(const char* name) {
        return Dispatcher(Dispatcher(Host()).Call(kGetTypeByName, name).ToDispatch());
    }
    // An ObjectArray holding the values, built through the host.
    Dispatcher Arguments(std::initializer_list<Variant> values) {
        // The array gets its final size on creation, so the loop only fills slots: for one value
        // it is made with size 1 and slot 0 is set.
        Dispatcher array(
            Dispatcher(Host()).Call(kCreateObjectArray, static_cast<int>(values.size())).ToDispatch());
        int index = 0;
        // Item is an indexed property: the index comes first and the new value last.
        for (const Variant& value : values) array.Put("Item", index++, value);
        return array;
    }
};

TEST_F(ClrHostServicesTest, TypeWrapperAnswersByItsNumbers) {
    Dispatcher type = TypeNamed("System.Text.StringBuilder");
    EXPECT_EQ(type.Get(kTypeFullName).ToString(), "System.Text.StringBuilder");
    EXPECT_EQ(type.Get(kTypeName).ToString(), "StringBuilder");
    EXPECT_TRUE(type.Get(kTypeIsClass).ToBool());
    // GetWrappedType describes the wrapper and not the StringBuilder type it stands for. Its
    // result is again a Type wrapper, which is why the same FullName number works on it.
    EXPECT_EQ(Dispatcher(type.Call(kTypeGetWrappedType).ToDispatch()).Get(kTypeFullName).ToString(),
              "VURurOrodozi.Type");
    EXPECT_EQ(Dispatcher(type.Get("BaseType").ToDispatch()).Get("FullName").ToString(), "System.Object");
}

TEST_F(ClrHostServicesTest, TypeHelperUsesThePlatformResolverOnly) {
    Dispatcher helper = Service(kTypeHelper);
    EXPECT_EQ(Dispatcher(helper.Call("GetType", "System.Int32").ToDispatch()).Get("FullName").ToString(),
              "System.Int32");
    // Without the extra argument an unknown type is a null result; with true, as in the next call,
    // it is an error.
    EXPECT_TRUE(IsNullObject(helper.Call("GetType", "No.Such.Type")));
    try {
        helper.Call("GetType", "No.Such.Type", true);
        FAIL() << "throwOnError raised nothing";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
    }
}

TEST_F(ClrHostServicesTest, TypeHelperWithoutResolversUsesTheStandardRules) {
    const char* kXmlDocument =
        "System.Xml.XmlDocument, System.Xml, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089";
    Dispatcher helper = Service(kTypeHelper);
    const Variant none;  // no resolver
    // Number 11 is called with the two resolvers only, while 12 also takes a flag at the end.
    EXPECT_EQ(Dispatcher(helper.Call(11, "System.Int32", none, none).ToDispatch()).Get("FullName").ToString(),
              "System.Int32");
    // The full assembly name is needed here: by the platform's rules an unqualified name is not
    // searched for in System.Xml. System.Int32 above needs none because it lives in the core
    // library.
    EXPECT_EQ(
        Dispatcher(helper.Call(12, kXmlDocument, none, none, true).ToDispatch()).Get("FullName").ToString(),
        "System.Xml.XmlDocument");
    try {
        // An argument that is not a resolver must be refused by parameter name, not treated like
        // the empty value that stands for no resolver.
        helper.Call(11, "System.Int32", "not a resolver", none);
        FAIL() << "a text was taken for a resolver";
    } catch (const DispatchError& e) {
        EXPECT_NE(e.description().find("assemblyResolver"), std::string::npos) << e.description();
    }
}

TEST_F(ClrHostServicesTest, ATypeLoadedFromAFileIsFoundByTheHostButNotByTypeHelper) {
    // The load has to come first, since the last line expects the host to find a type of this
    // assembly by its plain name.
    Dispatcher assembly(Service(kAssemblyHelper).Call("LoadFrom", VELORIN_BRIDGE_FIXTURE).ToDispatch());
    EXPECT_EQ(Dispatcher(assembly.Call("GetName").ToDispatch()).Get("Name").ToString(), "BridgeFixture");
    // The platform's rules do not search assemblies loaded from a file for an unqualified name, so
    // null is the right answer although the assembly is loaded.
    EXPECT_TRUE(IsNullObject(Service(kTypeHelper).Call("GetType", "BridgeFixture.Values")));
    EXPECT_EQ(TypeNamed("BridgeFixture.Values").Get(kTypeFullName).ToString(), "BridgeFixture.Values");
}

TEST_F(ClrHostServicesTest, AssemblyHelperLoadsByNameAndHandsOutAssemblyWrappers) {
    Dispatcher assembly(Service(kAssemblyHelper)
                            .Call("Load",
                                  "System.Xml, Version=4.0.0.0, Culture=neutral, "
                                  "PublicKeyToken=b77a5c561934e089")
                            .ToDispatch());
    EXPECT_EQ(Dispatcher(assembly.Call("GetWrappedType").ToDispatch()).Get("FullName").ToString(),
              "VURurOrodozi.Reflection.Assembly");
    // The search is made within this one assembly, so the type name needs no assembly part.
    EXPECT_EQ(
        Dispatcher(assembly.Call("GetType", "System.Xml.XmlDocument").ToDispatch()).Get("Name").ToString(),
        "XmlDocument");
}

TEST_F(ClrHostServicesTest, ActivatorFallsBackOnConstructorSelectionForWrappedArguments) {
    // The platform finds no StringBuilder constructor taking a ClrObject; the library's selection does.
    Variant text = Dispatcher(Host()).Call(kAsClrObject, "abc");
    Dispatcher arguments = Arguments({text});
    Dispatcher activator = Service(kActivator);
    Variant builder = activator.Call(4, TypeNamed("System.Text.StringBuilder").Object(), arguments.Object());
    // Getting "abc" back shows that the constructor taking a string was chosen and received the
    // text from inside the wrapper.
    EXPECT_EQ(Dispatcher(builder.ToDispatch()).Call("ToString").ToString(), "abc");
}

TEST_F(ClrHostServicesTest, ActivatorRaisesTheConstructorsOwnError) {
    Dispatcher arguments = Arguments({Variant("::not a uri::")});
    try {
        // Reflection normally wraps a constructor's failure in an exception with a general
        // message. The client is to see the inner text, so the check looks for the words of the
        // Uri constructor.
        Service(kActivator).Call(4, TypeNamed("System.Uri").Object(), arguments.Object());
        FAIL() << "the constructor raised nothing";
    } catch (const DispatchError& e) {
        EXPECT_NE(e.description().find("Invalid URI"), std::string::npos) << e.description();
    }
}

TEST_F(ClrHostServicesTest, CurrentDomainReadTwiceGivesTwoWrappersOfTheSameDomain) {
    Dispatcher helper = Service(kAppDomainHelper);
    Dispatcher first(helper.Get("CurrentDomain").ToDispatch());
    Dispatcher second(helper.Get("CurrentDomain").ToDispatch());
    // The first wrapper is still held while the second is made, so equal addresses could not come
    // from reused memory. Equality of the domain is therefore asked through Equals and not judged
    // by pointer.
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_TRUE(first.Call("Equals", second.Object()).ToBool());
    EXPECT_EQ(first.Get("Id").ToInt32(), Service(kAppDomain).Get("Id").ToInt32());
    EXPECT_FALSE(first.Get("FriendlyName").ToString().empty());
}

TEST_F(ClrHostServicesTest, DomainEventsWithoutTheCallbackRegistrySayTheyAreNotAvailable) {
    try {
        // A managed pointer of zero serves as the function argument; the call is expected to be
        // turned down whatever function it names.
        Variant noFunction = Dispatcher(Host()).Call(kCreateManagedPointer, 0L);
        Service(kAppDomain).Call("Remove_FirstChanceException", noFunction);
        FAIL() << "the event member answered";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.description(), "Remove_FirstChanceException is not available yet");
    }
}

TEST_F(ClrHostServicesTest, GCHelperReachesTheCollector) {
    Dispatcher gc = Service(kGC);
    // The oldest generation is read from the runtime and not assumed, and its collection count is
    // the one compared below.
    const int oldest = gc.Get("MaxGeneration").ToInt32();
    ASSERT_GE(oldest, 0);
    const int64_t before = gc.Call("CollectionCount", oldest).ToInt64();
    gc.Call("Collect");  // a full collection counts in the oldest generation
    // Greater is enough: the runtime may collect on its own between the two readings, so an exact
    // difference of 1 would not be reliable.
    EXPECT_GT(gc.Call("CollectionCount", oldest).ToInt64(), before);
}

}  // namespace
