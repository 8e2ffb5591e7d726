// The host library's process-wide state: the entry-point instance, the last-error text, the path
// of the library chosen by deployment and the entry function bound during a call.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <automation/bstr.h>
#include <automation/interfaces.h>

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

  private:
    ModuleState() = default;
    ~ModuleState();

    mutable std::mutex lastErrorLock_;
    automation::Bstr lastError_;
    std::unique_ptr<TLibraryEntryPointBase> entryPoint_;
};

}  // namespace velorin::host
