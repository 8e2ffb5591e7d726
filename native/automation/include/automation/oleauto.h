// The automation functions with the Windows names, signatures and behaviour, exported as C symbols.
#pragma once

#include <automation/hresult.h>
#include <automation/interfaces.h>
#include <automation/types.h>
#include <automation/var_conversions.h>

#define COINIT_MULTITHREADED 0x0
#define COINIT_APARTMENTTHREADED 0x2
#define COINIT_DISABLE_OLE1DDE 0x4
#define COINIT_SPEED_OVER_MEMORY 0x8

extern "C" {

// ---- BSTR -------------------------------------------------------------------------------------------
// A BSTR is freed only by SysFreeString: the allocation begins 8 bytes before the pointer, which is
// 8-byte aligned; the byte length sits in the 4 bytes just before it.
AUTOMATION_API BSTR STDAPICALLTYPE SysAllocString(const OLECHAR* psz);
AUTOMATION_API BSTR STDAPICALLTYPE SysAllocStringLen(const OLECHAR* strIn, UINT ui);
AUTOMATION_API BSTR STDAPICALLTYPE SysAllocStringByteLen(LPCSTR psz, UINT len);
// The source may point into *pbstr itself; characters beyond the old text (and all of them for a null
// source with a new, longer length) keep the old text as far as it reaches and are zeros after it.
AUTOMATION_API INT STDAPICALLTYPE SysReAllocString(BSTR* pbstr, const OLECHAR* psz);
AUTOMATION_API INT STDAPICALLTYPE SysReAllocStringLen(BSTR* pbstr, const OLECHAR* psz, UINT len);
AUTOMATION_API void STDAPICALLTYPE SysFreeString(BSTR bstrString);
AUTOMATION_API UINT STDAPICALLTYPE SysStringLen(BSTR pbstr);
AUTOMATION_API UINT STDAPICALLTYPE SysStringByteLen(BSTR bstr);

// ---- VARIANT ----------------------------------------------------------------------------------------
AUTOMATION_API void STDAPICALLTYPE VariantInit(VARIANTARG* pvarg);
AUTOMATION_API HRESULT STDAPICALLTYPE VariantClear(VARIANTARG* pvarg);
AUTOMATION_API HRESULT STDAPICALLTYPE VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc);
AUTOMATION_API HRESULT STDAPICALLTYPE VariantCopyInd(VARIANT* pvarDest, const VARIANTARG* pvargSrc);
// VariantChangeType is VariantChangeTypeEx with LOCALE_USER_DEFAULT (the process culture).
AUTOMATION_API HRESULT STDAPICALLTYPE VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc,
                                                        USHORT wFlags, VARTYPE vt);
AUTOMATION_API HRESULT STDAPICALLTYPE VariantChangeTypeEx(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc,
                                                          LCID lcid, USHORT wFlags, VARTYPE vt);
// VariantChangeTypeEx, except that a value never changes: between the signed and unsigned integer of
// one width, where VariantChangeTypeEx copies the bits (VT_I4 -1 becomes VT_UI4 4294967295), this
// fails with DISP_E_OVERFLOW as the Var... functions do. The managed bridge converts arguments with it.
AUTOMATION_API HRESULT STDAPICALLTYPE AutomationChangeTypeKeepingValue(VARIANTARG* pvargDest,
                                                                       const VARIANTARG* pvarSrc, LCID lcid,
                                                                       USHORT wFlags, VARTYPE vt);

// ---- SAFEARRAY --------------------------------------------------------------------------------------
// Index arrays (rgIndices) list the LEFTMOST dimension first, as on Windows; rgsabound arguments of
// SafeArrayCreate likewise list the leftmost dimension first.
AUTOMATION_API SAFEARRAY* STDAPICALLTYPE SafeArrayCreate(VARTYPE vt, UINT cDims, SAFEARRAYBOUND* rgsabound);
// A vector is one allocation (descriptor and data) with FADF_FIXEDSIZE set: SafeArrayRedim refuses it,
// SafeArrayDestroyData releases its elements and keeps the memory, SafeArrayDestroy frees it. The Ex
// form takes the interface identifier of VT_DISPATCH / VT_UNKNOWN elements in pvExtra (may be null).
AUTOMATION_API SAFEARRAY* STDAPICALLTYPE SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements);
AUTOMATION_API SAFEARRAY* STDAPICALLTYPE SafeArrayCreateVectorEx(VARTYPE vt, LONG lLbound, ULONG cElements,
                                                                 PVOID pvExtra);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayAllocDescriptor(UINT cDims, SAFEARRAY** ppsaOut);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayAllocDescriptorEx(VARTYPE vt, UINT cDims, SAFEARRAY** ppsaOut);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayAllocData(SAFEARRAY* psa);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayDestroy(SAFEARRAY* psa);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayDestroyData(SAFEARRAY* psa);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayDestroyDescriptor(SAFEARRAY* psa);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayRedim(SAFEARRAY* psa, SAFEARRAYBOUND* psaboundNew);
AUTOMATION_API UINT STDAPICALLTYPE SafeArrayGetDim(SAFEARRAY* psa);
AUTOMATION_API UINT STDAPICALLTYPE SafeArrayGetElemsize(SAFEARRAY* psa);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayLock(SAFEARRAY* psa);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayUnlock(SAFEARRAY* psa);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayAccessData(SAFEARRAY* psa, void** ppvData);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayUnaccessData(SAFEARRAY* psa);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayPtrOfIndex(SAFEARRAY* psa, const LONG* rgIndices,
                                                          void** ppvData);
// GetElement hands out a copy the caller owns (a new BSTR, a VariantCopy, an AddRef'd interface);
// PutElement stores a copy and frees the element it replaces.
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayGetElement(SAFEARRAY* psa, const LONG* rgIndices, void* pv);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayPutElement(SAFEARRAY* psa, const LONG* rgIndices, void* pv);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut);
AUTOMATION_API HRESULT STDAPICALLTYPE SafeArrayCopyData(SAFEARRAY* psaSource, SAFEARRAY* psaTarget);

// ---- COM start-up and task memory ---------------------------------------------------------------------
// A per-thread counter: the first call on a thread answers S_OK, later ones S_FALSE; a call asking for
// another concurrency model than the first answers RPC_E_CHANGED_MODE and is not counted.
AUTOMATION_API HRESULT STDAPICALLTYPE CoInitialize(LPVOID pvReserved);
AUTOMATION_API HRESULT STDAPICALLTYPE CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
AUTOMATION_API void STDAPICALLTYPE CoUninitialize();
AUTOMATION_API LPVOID STDAPICALLTYPE CoTaskMemAlloc(SIZE_T cb);
AUTOMATION_API LPVOID STDAPICALLTYPE CoTaskMemRealloc(LPVOID pv, SIZE_T cb);
AUTOMATION_API void STDAPICALLTYPE CoTaskMemFree(LPVOID pv);

// ---- Messages ---------------------------------------------------------------------------------------
// The system text of a standard HRESULT without its trailing full stop, "OLE error %.8X" for any other
// value. Returns a NEW BSTR that the caller frees with SysFreeString (null only when out of memory).
AUTOMATION_API BSTR STDAPICALLTYPE AutomationErrorMessage(HRESULT hr);

}  // extern "C"
