// Golden numbers of the service objects and the wrappers they hand out: clients bind to them.
// Only names of one member are listed; overloads are reached through the name and the arguments.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_session.h"

namespace {

using automation::Dispatcher;
using automation::Variant;
using velorin::test::ClrSessionTest;

// Pins the number behind each listed member name, per kind of object, and then checks two numbers
// of the activator by calling them. A table row names a Holder, HolderObject obtains a live object
// of that kind through the host, and the test asks that object for the number of the name. Holder
// exists because numbers are meaningful only within one kind of object: 0 is a different member on
// each of them. The activator case goes further, since two overloads can be told apart only by
// what they return.
enum class Holder {
    AssemblyHelper,
    TypeHelper,
    AppDomainHelper,
    AppDomain,
    GC,
    Type,
    Assembly,
    AssemblyName
};

struct GoldenId {
    Holder holder;
    const char* name;
    // Written as a plain number, so that renumbering in the library shows up as a failure here
    // instead of being followed silently.
    DISPID id;
};

// The suite has no name generator and its tests are numbered by position; this output, the
// holder's position in the enum and the member name, tells which row failed. Reordering Holder
// changes the printed number.
void PrintTo(const GoldenId& g, std::ostream* out) {
    *out << static_cast<int>(g.holder) << ' ' << g.name;
}

// The table is a selection, so gaps such as the one between 1 and 3 under AssemblyHelper are not a
// statement about those numbers. A trailing underscore belongs to the name: Missing is 3 and
// Missing_ is 4, two separate members.
const GoldenId kGoldenIds[] = {
    {Holder::AssemblyHelper, "CreateQualifiedName", 0},
    {Holder::AssemblyHelper, "GetAssembly", 1},
    {Holder::AssemblyHelper, "ReflectionOnlyLoadFrom", 3},
    {Holder::AssemblyHelper, "UnsafeLoadFrom", 5},
    {Holder::AssemblyHelper, "LoadFile", 13},
    {Holder::AssemblyHelper, "GetExecutingAssembly", 14},
    {Holder::AssemblyHelper, "GetCallingAssembly", 15},
    {Holder::AssemblyHelper, "GetEntryAssembly", 16},
    {Holder::AssemblyHelper, "LoadWithPartialName", 17},
    {Holder::TypeHelper, "FilterAttribute", 0},
    {Holder::TypeHelper, "FilterName", 1},
    {Holder::TypeHelper, "FilterNameIgnoreCase", 2},
    {Holder::TypeHelper, "Missing", 3},
    {Holder::TypeHelper, "Missing_", 4},
    {Holder::TypeHelper, "Delimiter", 5},
    {Holder::TypeHelper, "EmptyTypes", 6},
    {Holder::TypeHelper, "DefaultBinder", 7},
    {Holder::TypeHelper, "ReflectionOnlyGetType", 14},
    {Holder::TypeHelper, "GetTypeCode", 23},
    {Holder::TypeHelper, "GetTypeFromHandle", 26},
    {Holder::TypeHelper, "GetTypeArray", 27},
    {Holder::AppDomainHelper, "CurrentDomain", 0},
    {Holder::AppDomainHelper, "MonitoringIsEnabled", 1},
    {Holder::AppDomainHelper, "MonitoringSurvivedProcessMemorySize", 2},
    {Holder::AppDomainHelper, "Unload", 3},
    {Holder::AppDomain, "SetupInformation", 0},
    {Holder::AppDomain, "FriendlyName", 6},
    {Holder::AppDomain, "MonitoringTotalProcessorTime", 17},
    {Holder::AppDomain, "AppendPrivatePath", 70},
    {Holder::AppDomain, "IsDefaultAppDomain", 151},
    {Holder::AppDomain, "AsIEvidenceFactory", 162},
    {Holder::AppDomain, "AsClrObject", 167},
    {Holder::GC, "MaxGeneration", 0},
    {Holder::GC, "WaitForPendingFinalizers", 14},
    {Holder::GC, "EndNoGCRegion", 30},
    {Holder::Type, "IsSerializable", 0},
    {Holder::Type, "FullName", 6},
    {Holder::Type, "IsInterface", 59},
    {Holder::Type, "MetadataToken", 62},
    {Holder::Type, "GetEnumNames", 67},
    {Holder::Type, "IsSubclassOf", 72},
    {Holder::Type, "GetDefaultMembers", 118},
    {Holder::Type, "MakePointerType", 138},
    {Holder::Type, "GetCustomAttributesData", 147},
    {Holder::Type, "AsMemberInfo", 148},
    {Holder::Type, "AsIType", 151},
    {Holder::Type, "GetWrappedType", 153},
    {Holder::Type, "AsClrObject", 156},
    {Holder::Assembly, "CodeBase", 0},
    {Holder::Assembly, "CustomAttributes", 18},
    {Holder::Assembly, "GetManifestResourceNames", 51},
    {Holder::Assembly, "GetReferencedAssemblies", 59},
    {Holder::Assembly, "AsISerializable", 67},
    {Holder::Assembly, "AsClrObject", 72},
    {Holder::AssemblyName, "ProcessorArchitecture", 0},
    {Holder::AssemblyName, "ContentType", 12},
    {Holder::AssemblyName, "Clone_", 20},
    {Holder::AssemblyName, "AsIAssemblyName", 29},
    {Holder::AssemblyName, "AsClrObject", 34},
};

class ServiceIdTest : public ClrSessionTest, public ::testing::WithParamInterface<GoldenId> {
  protected:
    Dispatcher HolderObject(Holder holder) {
        Dispatcher host(Host());
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point out a Holder added without a case here.
        switch (holder) {
            case Holder::AssemblyHelper:
                // The host's properties are fetched by number, like the rest of this lookup, so a
                // change in those numbers would also make these tests fail.
                return Dispatcher(host.Get(1).ToDispatch());
            case Holder::AppDomain:
                return Dispatcher(host.Get(2).ToDispatch());
            case Holder::GC:
                return Dispatcher(host.Get(3).ToDispatch());
            case Holder::AppDomainHelper:
                return Dispatcher(host.Get(5).ToDispatch());
            case Holder::TypeHelper:
                return Dispatcher(host.Get(8).ToDispatch());
            case Holder::Type:
                // Number 28 is the GetType overload that takes a name. The choice of System.String
                // does not matter, because the checked numbers belong to the wrapper and not to
                // the type it describes.
                return Dispatcher(host.Call(28, "System.String").ToDispatch());
            case Holder::Assembly:
                return Dispatcher(
                    Dispatcher(host.Get(1).ToDispatch()).Call("GetExecutingAssembly").ToDispatch());
            case Holder::AssemblyName:
                // Goes through the Assembly case first, one level of recursion, because an
                // AssemblyName is obtained from an assembly and not from a host property.
                return Dispatcher(HolderObject(Holder::Assembly).Call("GetName").ToDispatch());
        }
        // Reached only with a value outside the enum; it gives the function a result on that path.
        return Dispatcher();
    }
};

TEST_P(ServiceIdTest, NameHasItsFixedNumber) {
    const GoldenId& golden = GetParam();
    // Only the number is asked for and the member is not called, so names such as Unload can stand
    // in the table without taking effect.
    EXPECT_EQ(HolderObject(golden.holder).IdOf(golden.name), golden.id) << golden.name;
}

INSTANTIATE_TEST_SUITE_P(Services, ServiceIdTest, ::testing::ValuesIn(kGoldenIds));

// The activator's members are numbered in pairs; each number reaches its own overload.
class ActivatorIdTest : public ClrSessionTest {};

TEST_F(ActivatorIdTest, NumbersReachTheirOwnOverloads) {
    Dispatcher host(Host());
    Dispatcher activator(host.Get(0).ToDispatch());
    // Both calls below get the same type argument, so any difference in their results comes from
    // the number alone.
    Variant builderType = host.Call(28, "System.Text.StringBuilder");
    Variant plain = activator.Call(8, builderType);  // CreateInstance(type)
    // A Length of 0 shows that the result answers as the new StringBuilder.
    EXPECT_EQ(Dispatcher(plain.ToDispatch()).Get("Length").ToInt32(), 0);
    // The neighbouring number creates the same kind of object but returns it as a ClrObject, which
    // GetWrappedType makes visible. If the two numbers were exchanged, this check would notice.
    Dispatcher asClrObject(activator.Call(9, builderType).ToDispatch());  // CreateInstance_(type)
    EXPECT_EQ(Dispatcher(asClrObject.Call("GetWrappedType").ToDispatch()).Get("FullName").ToString(),
              "VURurOrodozi.ClrObject");
}

}  // namespace
