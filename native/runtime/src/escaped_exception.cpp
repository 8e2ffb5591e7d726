#include "escaped_exception.h"

#include <mutex>
#include <string>

#include <automation/oleauto.h>

namespace velorin::runtime {
namespace {

constexpr HRESULT kManagedException = static_cast<HRESULT>(0x80131500);

struct EscapedRecord {
    std::mutex lock;
    HRESULT hresult = S_OK;
    std::u16string message;
};

EscapedRecord& Record() {
    static EscapedRecord record;
    return record;
}

// The value of a public instance property of the exception, through its most derived getter (Message
// is overridden by many exception types); null when it has none or the getter throws in turn.
MonoObject* PropertyValue(MonoObject* exception, const char* name) {
    MonoProperty* property = mono_class_get_property_from_name(mono_object_get_class(exception), name);
    MonoMethod* getter = property != nullptr ? mono_property_get_get_method(property) : nullptr;
    if (getter == nullptr) return nullptr;
    getter = mono_object_get_virtual_method(exception, getter);
    MonoObject* thrown = nullptr;
    MonoObject* value = mono_runtime_invoke(getter, exception, nullptr, &thrown);
    return thrown == nullptr ? value : nullptr;
}

}  // namespace

HRESULT ManagedFailure(MonoException* exception) noexcept {
    if (exception == nullptr) return S_OK;
    auto* object = reinterpret_cast<MonoObject*>(exception);
    HRESULT hr = kManagedException;
    if (MonoObject* code = PropertyValue(object, "HResult")) {
        HRESULT own = *static_cast<int32_t*>(mono_object_unbox(code));
        if (FAILED(own)) hr = own;
    }
    try {
        std::u16string text;
        if (MonoObject* message = PropertyValue(object, "Message")) {
            auto* string = reinterpret_cast<MonoString*>(message);
            text.assign(reinterpret_cast<const char16_t*>(mono_string_chars(string)),
                        static_cast<size_t>(mono_string_length(string)));
        }
        EscapedRecord& record = Record();
        std::lock_guard guard(record.lock);
        record.hresult = hr;
        record.message = std::move(text);
    } catch (...) {
        // No memory for the text: the code alone still tells the failure.
    }
    return hr;
}

bool EscapedExceptionMessage(HRESULT hresult, BSTR* message) noexcept {
    if (!FAILED(hresult)) return false;
    try {
        EscapedRecord& record = Record();
        std::lock_guard guard(record.lock);
        if (record.hresult != hresult) return false;
        *message = SysAllocStringLen(record.message.data(), static_cast<UINT>(record.message.size()));
        return *message != nullptr;
    } catch (...) {
        return false;
    }
}

}  // namespace velorin::runtime
