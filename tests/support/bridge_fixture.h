// Objects of the BridgeFixture test assembly, reached through ClrHost as a native client reaches them:
// AssemblyHelper.LoadFrom(file).CreateInstance(type name).
#pragma once

#include <string>

#include "clr_session.h"
#include "dispatch_call.h"

namespace velorin::test {

inline automation::ComPtr<IDispatch> CreateFixtureObject(IDispatch* host, const std::string& typeName) {
    CallResult helper = CallByName(host, "AssemblyHelper", {}, DISPATCH_PROPERTYGET);
    EXPECT_EQ(helper.hr, S_OK) << helper.description;
    auto assemblyHelper = DispatchOf(helper);
    if (!assemblyHelper) return nullptr;
    CallResult loaded =
        CallByName(assemblyHelper.Get(), "LoadFrom", {Str(VELORIN_BRIDGE_FIXTURE)}, DISPATCH_METHOD);
    EXPECT_EQ(loaded.hr, S_OK) << loaded.description;
    auto assembly = DispatchOf(loaded);
    if (!assembly) return nullptr;
    CallResult created =
        CallByName(assembly.Get(), "CreateInstance", {Str("BridgeFixture." + typeName)}, DISPATCH_METHOD);
    EXPECT_EQ(created.hr, S_OK) << created.description;
    EXPECT_EQ(created.value->vt, VT_DISPATCH) << typeName;
    return DispatchOf(created);
}

// A test with a fresh ClrHost and helpers for fixture objects.
class BridgeTest : public ClrSessionTest {
  protected:
    automation::ComPtr<IDispatch> Fixture(const std::string& typeName) {
        auto object = CreateFixtureObject(Host().Get(), typeName);
        EXPECT_TRUE(object) << "no BridgeFixture." << typeName;
        return object;
    }
};

}  // namespace velorin::test
