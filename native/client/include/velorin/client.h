// velorin::LoadClrHost(): the host library's loader as one C++ call. It returns the root ClrHost object
// as a velorin::ClrHost, or throws velorin::LoadError with the loader's own message.
//
//   velorin::ClrHost host = velorin::LoadClrHost();
//   automation::Dispatcher builder = host.CreateInstance("System.Text.StringBuilder");
//   builder.Call("Append", "Hello");
//
// ClrHost names the handful of root members a program needs first, by dispatch identifier; every other
// member is reached through Root() with <velorin/dispids.h>, by number or by name.
#pragma once

#include <dlfcn.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <automation/automation.h>
#include <host/clr_host_library.h>
#include <velorin/dispids.h>

namespace velorin {

// GetClrLibraryHandle failed. what() and description() are the loader's text (GetClrLibraryLastError),
// e.g. "... requires .Net framework 4.6 or later ..." on a machine without Mono; hresult() is E_FAIL.
class LoadError : public automation::DispatchError {
  public:
    explicit LoadError(std::string text) : DispatchError(E_FAIL, std::move(text), "GetClrLibraryHandle") {}
};

// The root object of one GetClrLibraryHandle call. Copies share the object and the library handle; the
// last copy releases both (closing the handle never unloads the runtime library, which stays loaded).
class ClrHost {
  public:
    ClrHost() noexcept = default;
    // Holds a root object obtained some other way, without a library handle of its own.
    explicit ClrHost(automation::Dispatcher root) noexcept : root_(std::move(root)) {}
    ClrHost(automation::Dispatcher root, void* library) noexcept
        : root_(std::move(root)), library_(library, CloseLibrary) {}

    const automation::Dispatcher& Root() const noexcept { return root_; }
    explicit operator bool() const noexcept { return static_cast<bool>(root_); }

    // System.Type of an assembly-qualified or well-known type name; null when there is none.
    automation::Dispatcher GetType(std::string_view typeName) const {
        return Object(root_.Call(VURurOrodozi::ClrHostDispId::GetType_String, typeName));
    }
    // A new instance of the named type by its parameterless constructor, or with up to five arguments.
    template <class... Args>
    automation::Dispatcher CreateInstance(std::string_view typeName, Args&&... args) const {
        static_assert(sizeof...(Args) <= 5, "pass more constructor arguments in an ObjectArray");
        constexpr DISPID ids[] = {
            VURurOrodozi::ClrHostDispId::ClrCreateInstance_String,
            VURurOrodozi::ClrHostDispId::ClrCreateInstance_String_Object,
            VURurOrodozi::ClrHostDispId::ClrCreateInstance_String_Object_Object,
            VURurOrodozi::ClrHostDispId::ClrCreateInstance_String_Object_Object_Object,
            VURurOrodozi::ClrHostDispId::ClrCreateInstance_String_Object_Object_Object_Object,
            VURurOrodozi::ClrHostDispId::ClrCreateInstance_String_Object_Object_Object_Object_Object};
        return Object(root_.Call(ids[sizeof...(Args)], typeName, std::forward<Args>(args)...));
    }
    // An ObjectArray of the given length: the argument list of the dynamic calls.
    automation::Dispatcher CreateObjectArray(int length) const {
        return Object(root_.Call(VURurOrodozi::ClrHostDispId::CreateObjectArray, length));
    }
    // The last .NET exception a call raised (see GetLastClrError in docs/using.md), null when none.
    automation::Dispatcher GetLastClrError() const {
        return Object(root_.Call(VURurOrodozi::ClrHostDispId::GetLastClrError));
    }
    // Releases what this ClrHost created on the .NET side; the object is unusable afterwards.
    void Dispose() const { root_.Call(VURurOrodozi::ClrHostDispId::Dispose); }

  private:
    static void CloseLibrary(void* library) noexcept {
        if (library != nullptr) ::dlclose(library);
    }
    // VT_EMPTY and VT_NULL (no object) become a null Dispatcher; anything else must be an object.
    static automation::Dispatcher Object(const automation::Variant& value) {
        if (value.Type() == VT_EMPTY || value.Type() == VT_NULL) return {};
        return automation::Dispatcher(value.ToDispatch());
    }

    automation::Dispatcher root_;
    std::shared_ptr<void> library_;
};

// Loads the runtime library through GetClrLibraryHandle and returns a new root ClrHost object; throws
// LoadError carrying GetClrLibraryLastError's text when the loader fails.
inline ClrHost LoadClrHost() {
    IDispatch* raw = nullptr;
    ULONG_PTR library = 0;
    GetClrLibraryHandle(&raw, &library);
    if (raw == nullptr) {
        BSTR text = nullptr;  // null: the call frees what it is given first
        GetClrLibraryLastError(&text);
        throw LoadError(automation::Bstr::Adopt(text).ToUtf8());
    }
    return ClrHost(automation::Dispatcher(automation::ComPtr<IDispatch>::Adopt(raw)),
                   reinterpret_cast<void*>(library));
}

}  // namespace velorin
