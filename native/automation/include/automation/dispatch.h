// automation::Dispatcher: calls an IDispatch by dispatch identifier or by name with ordinary C++
// arguments, and turns a failed call into automation::DispatchError.
//
//   Dispatcher builder(ComPtr<IDispatch>::Adopt(raw));
//   builder.Call("Append", "abc", 42);
//   int length = builder.Get("Length").ToInt32();
//   builder.Put(3, u"new value");          // property 3 := "new value"
//
// Arguments are C++ scalars, strings (UTF-8 or UTF-16), interface pointers, Variants / VARIANTs (passed
// as they are, not copied) or automation::ByRef(variant) for a parameter the callee writes back. The
// argument list lives on the stack: a call allocates nothing beyond the BSTRs of text arguments.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <automation/bstr.h>
#include <automation/com_ptr.h>
#include <automation/error.h>
#include <automation/variant.h>

namespace automation {

// A failed IDispatch call. hresult() is what Invoke or GetIDsOfNames returned; for DISP_E_EXCEPTION,
// description(), source() and scode() come from the EXCEPINFO. what() is the description, or the
// system text of the HRESULT when there is none.
class AUTOMATION_API DispatchError : public Error {
  public:
    DispatchError(HRESULT hr, std::string description, std::string source = {}, SCODE scode = 0,
                  int argument = -1)
        : Error(hr, description.empty() ? ErrorMessage(hr) : description),
          description_(std::move(description)),
          source_(std::move(source)),
          scode_(scode),
          argument_(argument) {}

    const std::string& description() const noexcept { return description_; }
    const std::string& source() const noexcept { return source_; }
    // The error code the callee put in EXCEPINFO (0 when it gave none or the call did not raise).
    SCODE scode() const noexcept { return scode_; }
    // For DISP_E_TYPEMISMATCH and DISP_E_PARAMNOTFOUND: the position (0 = first C++ argument) of the
    // offending argument, -1 when unknown.
    int argument() const noexcept { return argument_; }

  private:
    std::string description_;
    std::string source_;
    SCODE scode_;
    int argument_;
};

namespace detail {

// Argument slots in the reverse order that DISPPARAMS wants. Slots built from C++ values own their
// contents; slots that pass a caller's VARIANT borrow its bits and are never cleared here.
template <std::size_t N>
class ArgumentSlots {
  public:
    ArgumentSlots() noexcept {
        for (auto& slot : slots_) VariantInit(&slot);
    }
    ArgumentSlots(const ArgumentSlots&) = delete;
    ArgumentSlots& operator=(const ArgumentSlots&) = delete;
    ~ArgumentSlots() {
        for (std::size_t i = 0; i < N; ++i) {
            if (owned_[i]) VariantClear(&slots_[i]);
        }
    }

    template <class... Args>
    void Fill(Args&&... args) {
        std::size_t next = N;
        (Put(--next, std::forward<Args>(args)), ...);
    }

    VARIANT* data() noexcept { return N ? slots_.data() : nullptr; }

  private:
    template <class T>
    void Put(std::size_t index, T&& arg) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_base_of_v<VARIANT, Plain>) {
            std::memcpy(&slots_[index], static_cast<const VARIANT*>(&arg), sizeof(VARIANT));
        } else if constexpr (std::is_same_v<Plain, ByRef>) {
            slots_[index].vt = VT_BYREF | VT_VARIANT;
            slots_[index].pvarVal = arg.target;
        } else {
            Variant value(std::forward<T>(arg));
            slots_[index] = value.Detach();
            owned_[index] = true;
        }
    }

    std::array<VARIANT, N> slots_;
    std::array<bool, N> owned_{};
};

}  // namespace detail

class Dispatcher {
  public:
    Dispatcher() noexcept = default;
    // Shares the object (takes a reference of its own).
    explicit Dispatcher(IDispatch* object) noexcept : object_(object) {}
    explicit Dispatcher(ComPtr<IDispatch> object) noexcept : object_(std::move(object)) {}

    IDispatch* Get() const noexcept { return object_.Get(); }
    const ComPtr<IDispatch>& Object() const noexcept { return object_; }
    explicit operator bool() const noexcept { return static_cast<bool>(object_); }

    // The dispatch identifier of a member name (GetIDsOfNames); DispatchError(DISP_E_UNKNOWNNAME ...)
    // when the object does not know it.
    DISPID IdOf(std::u16string_view name) const {
        // GetIDsOfNames wants a zero-terminated, writable name; short names stay on the stack.
        constexpr std::size_t kInline = 64;
        OLECHAR inlineName[kInline];
        std::u16string longName;
        OLECHAR* text = inlineName;
        if (name.size() < kInline) {
            if (!name.empty()) std::memcpy(inlineName, name.data(), name.size() * sizeof(OLECHAR));
            inlineName[name.size()] = 0;
        } else {
            longName.assign(name);
            text = longName.data();
        }
        LPOLESTR names[] = {text};
        DISPID id = DISPID_UNKNOWN;
        HRESULT hr = Target()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        if (FAILED(hr)) throw DispatchError(hr, {});
        return id;
    }
    DISPID IdOf(std::string_view name) const {
        constexpr std::size_t kInline = 64;
        bool ascii = name.size() < kInline;
        for (std::size_t i = 0; ascii && i < name.size(); ++i)
            ascii = static_cast<unsigned char>(name[i]) < 0x80;
        if (!ascii) return IdOf(std::u16string_view(ToUtf16(name)));
        OLECHAR wide[kInline];
        for (std::size_t i = 0; i < name.size(); ++i) wide[i] = static_cast<OLECHAR>(name[i]);
        return IdOf(std::u16string_view(wide, name.size()));
    }
    DISPID IdOf(const char* name) const { return IdOf(std::string_view(name ? name : "")); }
    DISPID IdOf(const char16_t* name) const { return IdOf(std::u16string_view(name ? name : u"")); }

    // IDispatch::Invoke with the given flags; for DISPATCH_PROPERTYPUT(REF) the last argument is the
    // value and travels as the named argument DISPID_PROPERTYPUT.
    template <class... Args>
    Variant Invoke(DISPID id, WORD flags, Args&&... args) const {
        detail::ArgumentSlots<sizeof...(Args)> slots;
        slots.Fill(std::forward<Args>(args)...);
        return InvokeRaw(id, flags, slots.data(), static_cast<UINT>(sizeof...(Args)));
    }
    // The same with arguments known only at run time, in call order (first argument first); the
    // VARIANTs are passed as they are. Up to eight arguments need no heap allocation.
    Variant InvokeWith(DISPID id, WORD flags, std::span<const VARIANT> arguments) const {
        return InvokeArray(id, flags, arguments.data(), arguments.size());
    }
    Variant InvokeWith(DISPID id, WORD flags, std::span<const Variant> arguments) const {
        return InvokeArray(id, flags, arguments.data(), arguments.size());
    }

    template <class... Args>
    Variant Call(DISPID id, Args&&... args) const {
        return Invoke(id, DISPATCH_METHOD, std::forward<Args>(args)...);
    }
    template <class Name, class... Args, class = std::enable_if_t<!std::is_convertible_v<Name, DISPID>>>
    Variant Call(const Name& name, Args&&... args) const {
        return Invoke(IdOf(name), DISPATCH_METHOD, std::forward<Args>(args)...);
    }
    // Property read; extra arguments are the indices of an indexed property.
    template <class... Args>
    Variant Get(DISPID id, Args&&... args) const {
        return Invoke(id, DISPATCH_PROPERTYGET, std::forward<Args>(args)...);
    }
    template <class Name, class... Args, class = std::enable_if_t<!std::is_convertible_v<Name, DISPID>>>
    Variant Get(const Name& name, Args&&... args) const {
        return Invoke(IdOf(name), DISPATCH_PROPERTYGET, std::forward<Args>(args)...);
    }
    // Property write: Put(id, [indices...,] value).
    template <class... Args>
    void Put(DISPID id, Args&&... args) const {
        static_assert(sizeof...(Args) >= 1, "Put needs the value to store");
        Invoke(id, DISPATCH_PROPERTYPUT, std::forward<Args>(args)...);
    }
    template <class Name, class... Args, class = std::enable_if_t<!std::is_convertible_v<Name, DISPID>>>
    void Put(const Name& name, Args&&... args) const {
        static_assert(sizeof...(Args) >= 1, "Put needs the value to store");
        Invoke(IdOf(name), DISPATCH_PROPERTYPUT, std::forward<Args>(args)...);
    }

  private:
    IDispatch* Target() const {
        if (!object_) throw DispatchError(E_POINTER, {});
        return object_.Get();
    }

    Variant InvokeArray(DISPID id, WORD flags, const VARIANT* arguments, std::size_t count) const {
        constexpr std::size_t kInline = 8;
        std::array<VARIANT, kInline> inlineSlots;
        std::unique_ptr<VARIANT[]> heapSlots;
        VARIANT* slots = inlineSlots.data();
        if (count > kInline) {
            heapSlots = std::make_unique<VARIANT[]>(count);
            slots = heapSlots.get();
        }
        for (std::size_t i = 0; i < count; ++i)
            std::memcpy(&slots[count - 1 - i], &arguments[i], sizeof(VARIANT));
        return InvokeRaw(id, flags, count ? slots : nullptr, static_cast<UINT>(count));
    }

    // rgvarg is already in reverse order.
    Variant InvokeRaw(DISPID id, WORD flags, VARIANT* rgvarg, UINT count) const {
        static DISPID putId = DISPID_PROPERTYPUT;
        const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0 && count > 0;
        DISPPARAMS params{rgvarg, isPut ? &putId : nullptr, count, isPut ? 1u : 0u};
        Variant result;
        EXCEPINFO info{};
        UINT argError = static_cast<UINT>(-1);
        HRESULT hr = Target()->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                      isPut ? nullptr : static_cast<VARIANT*>(&result), &info, &argError);
        if (SUCCEEDED(hr)) return result;
        if (hr == DISP_E_EXCEPTION) {
            if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
            Bstr source = Bstr::Adopt(info.bstrSource);
            Bstr description = Bstr::Adopt(info.bstrDescription);
            Bstr helpFile = Bstr::Adopt(info.bstrHelpFile);
            throw DispatchError(hr, description.ToUtf8(), source.ToUtf8(), info.scode, -1);
        }
        int argument = -1;
        if ((hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTFOUND) && argError < count) {
            argument = static_cast<int>(count - 1 - argError);
        }
        throw DispatchError(hr, {}, {}, 0, argument);
    }

    ComPtr<IDispatch> object_;
};

}  // namespace automation
