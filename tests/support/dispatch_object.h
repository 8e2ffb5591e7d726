// The IUnknown half of a small native IDispatch for tests: it answers IUnknown and IDispatch, counts
// its references from one and frees itself at zero, and offers no type information. A derived class
// answers GetIDsOfNames and Invoke; its destructor is the place to note that it is gone.
#pragma once

#include <atomic>

#include <automation/hresult.h>
#include <automation/interfaces.h>
#include <automation/types.h>

namespace velorin::test {

class DispatchObject : public IDispatch {
  public:
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    ULONG References() const { return references_.load(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) override {
        if (ppvObject == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *ppvObject = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override {
        if (pctinfo == nullptr) return E_POINTER;
        *pctinfo = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override {
        if (ppTInfo != nullptr) *ppTInfo = nullptr;
        return E_NOTIMPL;
    }

  protected:
    DispatchObject() = default;
    // Only the last Release destroys the object.
    virtual ~DispatchObject() = default;

  private:
    std::atomic<ULONG> references_{1};
};

}  // namespace velorin::test
