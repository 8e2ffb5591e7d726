#include "module_state.h"

#include "runtime_library_entry_point.h"

namespace velorin::host {

ModuleState& ModuleState::Instance() {
    static ModuleState state;
    return state;
}

ModuleState::~ModuleState() {
    // Unloading the host frees the instance; nothing it does on the way out may escape.
    try {
        entryPoint_.reset();
    } catch (...) {
    }
}

TLibraryEntryPointBase& ModuleState::EntryPoint() {
    if (!entryPoint_) entryPoint_ = std::make_unique<TRuntimeLibraryEntryPoint>();
    return *entryPoint_;
}

void ModuleState::SetLastError(std::string_view utf8) {
    automation::Bstr text = utf8.empty() ? automation::Bstr() : automation::Bstr(utf8);
    std::lock_guard lock(lastErrorLock_);
    lastError_.Swap(text);
}

BSTR ModuleState::CopyLastError() const {
    std::lock_guard lock(lastErrorLock_);
    return lastError_.IsEmpty() ? nullptr : lastError_.Copy();
}

}  // namespace velorin::host
