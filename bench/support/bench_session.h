// What the benchmarks share: the runtime library's ClrHost, objects of the benchmark fixture reached
// through it as a native client reaches them, the same fixture's classes and methods through the Mono
// embedding API for the baselines, and one raw IDispatch::Invoke without helper overhead.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include <automation/dispatch.h>
#include <automation/oleauto.h>

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/threads.h>

#include <velorin/dispids.h>

namespace velorin::bench {

using automation::ComPtr;
using automation::Dispatcher;
using automation::Variant;
using VURurOrodozi::ClrHostDispId;

// A worker thread's start: the automation counter and the runtime's attachment, so both the bridge
// and the embedding API baselines can be called from it.
inline void AttachThread() {
    CoInitialize(nullptr);
    mono_thread_attach(mono_get_root_domain());
}

// One Invoke with arguments already in DISPPARAMS order (last argument first), no named arguments,
// no exception information: the least a client can do.
inline HRESULT InvokeRaw(IDispatch* target, DISPID id, WORD flags, VARIANT* reversedArgs, UINT count,
                         VARIANT* result) {
    DISPPARAMS parameters{reversedArgs, nullptr, count, 0};
    return target->Invoke(id, IID_NULL, 0, flags, &parameters, result, nullptr, nullptr);
}

inline VARIANT MakeI4(int32_t value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

// The ClrHost of the runtime library, loaded directly, and the benchmark fixture assembly in it.
class BenchSession {
  public:
    BenchSession() {
        void* library = dlopen(VELORIN_BENCH_RUNTIME_LIBRARY, RTLD_NOW);
        if (library == nullptr) throw std::runtime_error(dlerror());
        auto entry = reinterpret_cast<HRESULT(STDCALL*)(IDispatch**)>(dlsym(library, "GetClrHostEntryPoint"));
        IDispatch* host = nullptr;
        if (entry == nullptr || FAILED(entry(&host))) throw std::runtime_error("GetClrHostEntryPoint failed");
        host_ = Dispatcher(ComPtr<IDispatch>::Adopt(host));
        Dispatcher assemblyHelper(host_.Get(ClrHostDispId::AssemblyHelper).ToDispatch());
        assemblyHelper.Call("LoadFrom", VELORIN_BENCH_FIXTURE);

        domain_ = mono_get_root_domain();
        mono_thread_attach(domain_);
        MonoAssembly* fixture = mono_domain_assembly_open(domain_, VELORIN_BENCH_FIXTURE);
        if (fixture == nullptr)
            throw std::runtime_error("the benchmark fixture does not load through the embedding API");
        image_ = mono_assembly_get_image(fixture);
    }

    const Dispatcher& Host() const { return host_; }

    // A new object of a fixture or framework type, created through ClrHost by its name.
    Dispatcher New(const std::string& typeName) const {
        return Dispatcher(host_.Call(ClrHostDispId::ClrCreateInstance_String, typeName).ToDispatch());
    }

    MonoDomain* Domain() const { return domain_; }

    MonoClass* Class(const char* name) const {
        MonoClass* type = mono_class_from_name(image_, "BenchFixture", name);
        if (type == nullptr) throw std::runtime_error(std::string("no class BenchFixture.") + name);
        return type;
    }

    static MonoMethod* Method(MonoClass* type, const char* name, int parameters) {
        MonoMethod* method = mono_class_get_method_from_name(type, name, parameters);
        if (method == nullptr) throw std::runtime_error(std::string("no method ") + name);
        return method;
    }

    // A new constructed object held by a strong GC handle (freed by the caller).
    uint32_t NewHeld(MonoClass* type) const {
        MonoObject* object = mono_object_new(domain_, type);
        mono_runtime_object_init(object);
        return mono_gchandle_new(object, 1);
    }

  private:
    Dispatcher host_;
    MonoDomain* domain_ = nullptr;
    MonoImage* image_ = nullptr;
};

// Writes `value` as ten decimal digits into text[0..9]: distinct numbers give distinct texts.
inline void WriteDigits(char16_t* text, uint64_t value) {
    for (int i = 9; i >= 0; --i) {
        text[i] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
}

}  // namespace velorin::bench
