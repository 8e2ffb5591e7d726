// Owns one reference to a shared object taken with dlopen and gives it back exactly once.
#pragma once

#include <dlfcn.h>

#include <utility>

namespace velorin::host {

// Move-only, because two holders of one handle would both call dlclose and drop a reference that
// was taken once.
class ModuleReference {
  public:
    ModuleReference() = default;
    explicit ModuleReference(void* handle) noexcept : handle_(handle) {}
    ModuleReference(ModuleReference&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ModuleReference& operator=(ModuleReference&& other) noexcept {
        // The exchange empties `other` first, so the reference has a single holder when the old
        // one is closed.
        if (this != &other) Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    ModuleReference(const ModuleReference&) = delete;
    ModuleReference& operator=(const ModuleReference&) = delete;
    ~ModuleReference() { Reset(); }

    void* Get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }

    // Takes over the caller's reference without adding one; the handle held before is closed
    // first.
    void Reset(void* handle = nullptr) noexcept {
        if (handle_ != nullptr) ::dlclose(handle_);
        handle_ = handle;
    }

  private:
    void* handle_ = nullptr;
};

}  // namespace velorin::host
