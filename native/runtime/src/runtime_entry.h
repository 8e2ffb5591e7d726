// The guard every native entry into the runtime goes through: starts the runtime if needed, attaches
// the calling thread (a thread Mono never saw would abort the process), keeps it GC-unsafe only while
// it runs managed code and GC-safe again once it returns to native code (transitions that preemptive
// suspension makes unnecessary are skipped), and turns C++ failures into HRESULTs.
#pragma once

#include <exception>
#include <new>

#include <automation/hresult.h>

#include "mono_runtime.h"

namespace velorin::runtime {

class RuntimeEntry {
  public:
    RuntimeEntry() noexcept;
    ~RuntimeEntry();
    RuntimeEntry(const RuntimeEntry&) = delete;
    RuntimeEntry& operator=(const RuntimeEntry&) = delete;

    HRESULT Status() const noexcept { return status_; }

    // Runs body(entryPoints) inside a guard; body returns an HRESULT. Exceptions become HRESULTs.
    template <class Body>
    static HRESULT Run(Body&& body) noexcept {
        try {
            RuntimeEntry entry;
            if (FAILED(entry.Status())) return entry.Status();
            return body(MonoRuntime::EntryPoints());
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_UNEXPECTED;
        }
    }

    // Run for a managed entry point with its trailing exception slot: body(entryPoints, slot) calls it,
    // and the slot is checked here, once for every entry (CheckedCall).
    template <class Body>
    static HRESULT Call(Body&& body) noexcept {
        return Run([&](const ManagedEntryPoints& entry) {
            return CheckedCall([&](MonoException** slot) { return body(entry, slot); });
        });
    }

  private:
    HRESULT status_;
    bool transitions_ = false;
    void* cookie_ = nullptr;
    // Used only when transitions are made; left uninitialised otherwise (filled on every entry, it cost
    // as much as the rest of the guard).
    void* stackdata_[8];
};

}  // namespace velorin::runtime
