// Event tests reach everything through a fresh ClrHost: the fixture's event sources by name, native
// callbacks registered as function pointers. The host is also reachable from inside a callback
// (CurrentHost), which may run on any thread.
#pragma once

#include <atomic>
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <automation/dispatch.h>
#include <automation/variant.h>

#include "clr_host_ids.h"
#include "clr_session.h"

namespace velorin::test {

using automation::ComPtr;
using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;

namespace clr_id {
inline constexpr DISPID kUnManagedObject = 0;
inline constexpr DISPID kIsStatic = 2;
inline constexpr DISPID kGetType = 20;
inline constexpr DISPID kToString = 24;
inline constexpr DISPID kDispose = 25;
inline constexpr DISPID kUnwrap = 60;
inline constexpr DISPID kGetPropertyValue = 77;
inline constexpr DISPID kInvokeMethod = 100;
inline constexpr DISPID kInvokeMethodWithTypeNames = 102;
inline constexpr DISPID kGetEvent = 115;
inline constexpr DISPID kRegister = 117;
inline constexpr DISPID kUnRegister = 118;
inline constexpr DISPID kRegisterDirect = 121;
inline constexpr DISPID kUnRegisterDirect = 122;
}  // namespace clr_id

namespace args_id {
inline constexpr DISPID kEventInfo = 0;
inline constexpr DISPID kEventArgs = 1;
inline constexpr DISPID kEventParams = 2;
inline constexpr DISPID kCallBackFunction = 3;
inline constexpr DISPID kEventHandlerType = 4;
inline constexpr DISPID kEventName = 5;
}  // namespace args_id

namespace array_id {
inline constexpr DISPID kLength = 3;
inline constexpr DISPID kGetValue = 35;
inline constexpr DISPID kSetValue = 67;
}  // namespace array_id

namespace registry_id {
inline constexpr DISPID kRegister = 0;
inline constexpr DISPID kUnRegister = 1;
inline constexpr DISPID kRegisterDirect = 4;
inline constexpr DISPID kUnRegisterDirect = 5;
inline constexpr DISPID kCreateFunctionPointer = 8;
inline constexpr DISPID kRegisterStatic = 9;
inline constexpr DISPID kUnRegisterStatic = 10;
}  // namespace registry_id

// The ClrHost of the running test, for callbacks (set for the test's duration).
inline std::atomic<IDispatch*>& CurrentHost() {
    static std::atomic<IDispatch*> host{nullptr};
    return host;
}

class EventTest : public ClrSessionTest {
  protected:
    void SetUp() override {
        ClrSessionTest::SetUp();
        host_ = Dispatcher(Host());
        CurrentHost() = Host().Get();
        Dispatcher helper(host_.Get(host_id::kAssemblyHelper).ToDispatch());
        helper.Call("LoadFrom", VELORIN_EVENT_FIXTURE);
    }
    void TearDown() override {
        CurrentHost() = nullptr;
        host_ = Dispatcher();
        ClrSessionTest::TearDown();
    }

    const Dispatcher& HostObject() const { return host_; }

    Dispatcher TypeOf(const std::string& name) const {
        Variant type = host_.Call(host_id::kGetTypeByName, name);
        EXPECT_EQ(type.Type(), VT_DISPATCH) << name << " does not resolve";
        return Dispatcher(type.ToDispatch());
    }

    // A new instance (constructor without arguments) as a ClrObject.
    Dispatcher NewObject(const std::string& typeName) const {
        Dispatcher empty = NewArray({});
        Variant created = host_.Call(host_id::kCreateByNameWithList, typeName, empty.Get());
        return Dispatcher(host_.Call(host_id::kAsClrObject, created).ToDispatch());
    }

    Dispatcher StaticObject(const std::string& typeName) const {
        return Dispatcher(host_.Call(host_id::kCreateStaticObject, TypeOf(typeName).Get()).ToDispatch());
    }

    // A pointer wrapper for a native function (or any address).
    template <class F>
    Variant PointerTo(F* function) const {
        return host_.Call(host_id::kCreateManagedPointer,
                          static_cast<LONGLONG>(reinterpret_cast<intptr_t>(function)));
    }
    Variant PointerValue(LONGLONG value) const { return host_.Call(host_id::kCreateManagedPointer, value); }

    Dispatcher NewArray(std::initializer_list<Variant> values) const {
        Dispatcher array(
            host_.Call(host_id::kCreateObjectArray, static_cast<int>(values.size())).ToDispatch());
        int index = 0;
        for (const Variant& v : values) array.Call(array_id::kSetValue, v, index++);
        return array;
    }

    // Calls a method of the wrapped object by name with the given parameter type names.
    Variant Invoke(const Dispatcher& target, const std::string& method, const std::string& typeNames,
                   std::initializer_list<Variant> values) const {
        return target.Call(clr_id::kInvokeMethodWithTypeNames, method, typeNames, NewArray(values).Get());
    }

    // The event-callback registry object itself (not a ClrObject around it).
    Dispatcher Registry() const {
        Dispatcher empty = NewArray({});
        return Dispatcher(
            host_.Call(host_id::kCreateByNameWithList, "VURurOrodozi.ClrEventCallbacks", empty.Get())
                .ToDispatch());
    }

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
    Dispatcher host_;
};

// What a proxy callback reads from its arguments, as text.
inline std::string EventNameOf(IDispatch* e) {
    return Dispatcher(e).Get(args_id::kEventName).ToString();
}

inline Dispatcher EventParamsOf(IDispatch* e) {
    return Dispatcher(Dispatcher(e).Get(args_id::kEventParams).ToDispatch());
}

}  // namespace velorin::test
