// The host library's process-wide state: the entry-point instance, the last-error text, the path
// of the library chosen by deployment, the entry function bound during a call and the runtime
// library loaded once per process.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <automation/bstr.h>
#include <automation/interfaces.h>

#include "platform/module_reference.h"

namespace velorin::host {

class TLibraryEntryPointBase;

using EntryFunction = HRESULT(STDCALL*)(IDispatch** AClrHost);
using LastErrorFunction = BOOL(STDCALL*)(HRESULT AErrorCode, BSTR* AMessage);

class ModuleState {
  public:
    static ModuleState& Instance();

    // Created on first use and kept until the host library is unloaded.
    TLibraryEntryPointBase& EntryPoint();

    // The last-error text is read by GetClrLibraryLastError from any thread, so unlike the rest of
    // the state it is guarded: a reader never sees a text that is being replaced.
    void SetLastError(std::string_view utf8);
    BSTR CopyLastError() const;

    std::string libraryPath;
    EntryFunction boundEntryFunction = nullptr;

    // The runtime library this host has loaded, by the path it was loaded under. Kept after a failed
    // call too: the real runtime library cannot be unloaded (and Mono cannot start twice), so while
    // it stays mapped every later call reuses it instead of deploying and loading another copy.
    std::string loadedLibraryPath;
    // The host's own reference to that library, taken by the first successful call: from then on the
    // library stays loaded even when the caller releases every handle it was given.
    ModuleReference loadedLibrary;

  private:
    ModuleState() = default;
    ~ModuleState();

    mutable std::mutex lastErrorLock_;
    automation::Bstr lastError_;
    std::unique_ptr<TLibraryEntryPointBase> entryPoint_;
};

}  // namespace velorin::host
