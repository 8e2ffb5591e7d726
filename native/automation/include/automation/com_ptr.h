// automation::ComPtr<T>: an owning interface pointer; it holds one reference and releases it.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include <automation/interfaces.h>

namespace automation {

template <class T>
class ComPtr {
  public:
    using InterfaceType = T;

    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    // Shares p: takes a reference of its own. Use Attach/Adopt to take over a reference instead.
    explicit ComPtr(T* p) noexcept : p_(p) { AddRefIfAny(); }
    ComPtr(const ComPtr& other) noexcept : p_(other.p_) { AddRefIfAny(); }
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(const ComPtr<U>& other) noexcept : p_(other.Get()) {
        AddRefIfAny();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(ComPtr<U>&& other) noexcept : p_(other.Detach()) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(const ComPtr& other) noexcept {
        ComPtr(other).Swap(*this);
        return *this;
    }
    ComPtr& operator=(ComPtr&& other) noexcept {
        ComPtr(std::move(other)).Swap(*this);
        return *this;
    }
    ComPtr& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    // Takes over a reference the caller already owns (e.g. one returned through an out parameter).
    static ComPtr Adopt(T* p) noexcept {
        ComPtr result;
        result.p_ = p;
        return result;
    }
    void Attach(T* p) noexcept {
        Reset();
        p_ = p;
    }
    // Gives up the reference without releasing it.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(p_, nullptr); }
    void Reset() noexcept {
        if (T* old = std::exchange(p_, nullptr)) old->Release();
    }
    void Swap(ComPtr& other) noexcept { std::swap(p_, other.p_); }

    T* Get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    // For out parameters: releases the current pointer and returns the slot to fill.
    T** ReleaseAndGetAddressOf() noexcept {
        Reset();
        return &p_;
    }
    T** operator&() noexcept { return ReleaseAndGetAddressOf(); }
    // The slot itself, without releasing (for in/out parameters).
    T** GetAddressOf() noexcept { return &p_; }

    // Hands out a new reference through an out parameter (the usual `*ppv = ...` of an implementation).
    HRESULT CopyTo(T** out) const noexcept {
        if (!out) return E_POINTER;
        *out = p_;
        if (p_) p_->AddRef();
        return S_OK;
    }

    HRESULT QueryInterface(REFIID iid, void** out) const noexcept {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!p_) return E_POINTER;
        return p_->QueryInterface(iid, out);
    }
    template <class U>
    HRESULT As(ComPtr<U>& out) const noexcept {
        return QueryInterface(InterfaceId<U>::value, reinterpret_cast<void**>(out.ReleaseAndGetAddressOf()));
    }
    // The same object seen through interface U, or an empty pointer when it does not offer U.
    template <class U>
    ComPtr<U> As() const noexcept {
        ComPtr<U> out;
        As(out);
        return out;
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const ComPtr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

  private:
    void AddRefIfAny() noexcept {
        if (p_) p_->AddRef();
    }

    T* p_ = nullptr;
};

}  // namespace automation
