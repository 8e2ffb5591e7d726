// Dynamic-object tests reach everything through a fresh ClrHost: types by name, ClrObjects, argument
// lists. The DynamicFixture assembly is loaded into the runtime once per host through AssemblyHelper.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <automation/dispatch.h>
#include <automation/variant.h>

#include "clr_host_ids.h"
#include "clr_session.h"

namespace velorin::test {

using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;

// Dispatch identifiers of ClrObject members used here.
namespace clr_id {
inline constexpr DISPID kTypeCode = 1;
inline constexpr DISPID kIsStatic = 2;
inline constexpr DISPID kEqualsObject = 15;
inline constexpr DISPID kEqualsClrObject = 16;
inline constexpr DISPID kGetHashCode = 19;
inline constexpr DISPID kGetType = 20;
inline constexpr DISPID kToString = 24;
inline constexpr DISPID kDispose = 25;
inline constexpr DISPID kIsObject = 26;
inline constexpr DISPID kCast = 32;
inline constexpr DISPID kCastAsClrObject = 33;
inline constexpr DISPID kTryCast = 34;
inline constexpr DISPID kAsDouble = 42;
inline constexpr DISPID kAsInt32 = 44;
inline constexpr DISPID kAsObject = 48;
inline constexpr DISPID kAsDispatch = 50;
inline constexpr DISPID kAsString = 53;
inline constexpr DISPID kAsPointer = 54;
inline constexpr DISPID kGetArrayLength = 55;
inline constexpr DISPID kGetArrayElement = 56;
inline constexpr DISPID kUnwrap = 60;
inline constexpr DISPID kGetFieldValue = 66;
inline constexpr DISPID kSetFieldValue = 70;
inline constexpr DISPID kGetPropertyValue = 77;
inline constexpr DISPID kGetPropertyValueIndexed = 79;
inline constexpr DISPID kGetPropertyValueByTypeNames = 81;
inline constexpr DISPID kSetPropertyValue = 86;
inline constexpr DISPID kSetPropertyValueByTypeNames = 88;
inline constexpr DISPID kInvokeMethod = 100;
inline constexpr DISPID kInvokeMethodWithTypeNames = 102;
inline constexpr DISPID kInvokeMethodWithTypes = 104;
inline constexpr DISPID kInvokeMethodWithTypesAsClrObject = 105;
inline constexpr DISPID kInvokeGenericMethod = 109;
inline constexpr DISPID kInvokeGenericMethodWithTypeNames = 111;
inline constexpr DISPID kRegisterEventCallBack = 117;
inline constexpr DISPID kUnRegisterEventCallBack = 118;
inline constexpr DISPID kRegisterEventCallBackDirect = 121;
inline constexpr DISPID kAsDateTime = 126;
}  // namespace clr_id

// Dispatch identifiers of ObjectArray members used here.
namespace array_id {
inline constexpr DISPID kLength = 3;
inline constexpr DISPID kGetValue = 35;
inline constexpr DISPID kSetValue = 67;
inline constexpr DISPID kUnwrap = 91;
}  // namespace array_id

inline std::string MessageOf(const DispatchError& e) {
    return e.description();
}

// A test with a fresh ClrHost and the fixture assembly loaded.
class DynamicTest : public ClrSessionTest {
  protected:
    void SetUp() override {
        ClrSessionTest::SetUp();
        host_ = Dispatcher(Host());
        Dispatcher helper(host_.Get(host_id::kAssemblyHelper).ToDispatch());
        helper.Call("LoadFrom", VELORIN_DYNAMIC_FIXTURE);
    }

    const Dispatcher& HostObject() const { return host_; }

    // The Type wrapper of a type name; fails the test when the name does not resolve.
    Dispatcher TypeOf(const std::string& name) const {
        Variant type = host_.Call(host_id::kGetTypeByName, name);
        EXPECT_EQ(type.Type(), VT_DISPATCH) << name << " does not resolve";
        return Dispatcher(type.ToDispatch());
    }

    // The full name of what a type name resolves to, or "null".
    std::string ResolvedName(const std::string& name) const {
        Variant type = host_.Call(host_id::kGetTypeByName, name);
        if (type.Type() != VT_DISPATCH || type.pdispVal == nullptr) return "null";
        return Dispatcher(type.ToDispatch()).Call("ToString").ToString();
    }

    Dispatcher StaticObject(const std::string& typeName) const {
        return Dispatcher(host_.Call(host_id::kCreateStaticObject, TypeOf(typeName).Get()).ToDispatch());
    }

    // A ClrObject around a value that automation carries.
    template <class T>
    Dispatcher ClrObjectOf(T&& value) const {
        return Dispatcher(host_.Call(host_id::kAsClrObject, std::forward<T>(value)).ToDispatch());
    }

    // A new instance of a fixture or framework type (constructor without arguments) as a ClrObject.
    Dispatcher NewObject(const std::string& typeName) const {
        Dispatcher empty = NewArray({});
        Variant created = host_.Call(host_id::kCreateByNameWithList, typeName, empty.Get());
        return Dispatcher(host_.Call(host_id::kAsClrObject, created).ToDispatch());
    }

    // An ObjectArray holding the values, in order.
    Dispatcher NewArray(std::initializer_list<Variant> values) const { return ArrayOf(values); }
    Dispatcher NewArray(const std::vector<Variant>& values) const { return ArrayOf(values); }

    Dispatcher TypeList(const std::string& names) const {
        return Dispatcher(host_.Call(host_id::kGetTypes, names).ToDispatch());
    }

    // The message of the error a call raises; fails the test when it does not raise.
    template <class F>
    static std::string ErrorOf(F&& call) {
        try {
            call();
        } catch (const DispatchError& e) {
            return e.description();
        }
        ADD_FAILURE() << "the call did not fail";
        return {};
    }

  private:
    template <class Values>
    Dispatcher ArrayOf(const Values& values) const {
        Dispatcher array(
            host_.Call(host_id::kCreateObjectArray, static_cast<int>(values.size())).ToDispatch());
        int index = 0;
        for (const Variant& v : values) array.Call(array_id::kSetValue, v, index++);
        return array;
    }

    Dispatcher host_;
};

}  // namespace velorin::test
