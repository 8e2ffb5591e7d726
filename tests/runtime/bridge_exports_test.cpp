// The runtime library's two exports: null slots, independent hosts, messages for failure codes.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

using EntryPoint = HRESULT(STDCALL*)(IDispatch**);
using MessageFunction = BOOL(STDCALL*)(HRESULT, BSTR*);

// Adds a typed lookup of exported functions to the running session.
class ExportsTest : public ClrSessionTest {
  protected:
    template <class F>
    F Export(const char* name) {
        // ASSERT cannot be used in a function that returns a value, so a missing library is
        // recorded by EXPECT and passed on as null. Callers assert on the pointer before calling
        // it.
        void* library = RuntimeLibraryHandle();
        EXPECT_NE(library, nullptr);
        return library == nullptr ? nullptr : reinterpret_cast<F>(dlsym(library, name));
    }
};

// True when the library itself defines the symbol (dlsym also searches the libraries it depends on).
bool DefinesSymbol(void* library, const char* name) {
    // A known export serves as the reference point for the library's own load address.
    void* own = dlsym(library, "GetClrHostEntryPoint");
    void* symbol = dlsym(library, name);
    Dl_info ownInfo{}, symbolInfo{};
    // A symbol found nowhere is not defined here either. A missing reference symbol also gives
    // false, so the EXPECT_TRUE checks below fail in that case.
    if (own == nullptr || symbol == nullptr) return false;
    if (dladdr(own, &ownInfo) == 0 || dladdr(symbol, &symbolInfo) == 0) return false;
    // Two symbols belong to the same library when they share its load base. SysAllocString, for
    // one, may be found in a dependency, but then its base differs and the answer is false.
    return ownInfo.dli_fbase == symbolInfo.dli_fbase;
}

TEST_F(ExportsTest, OnlyTheTwoEntryPointsAreExported) {
    void* library = RuntimeLibraryHandle();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(DefinesSymbol(library, "GetClrHostEntryPoint"));
    EXPECT_TRUE(DefinesSymbol(library, "GetClrLastErrorMessage"));
    // Samples of names that must stay hidden, not a listing of the whole symbol table: a new
    // internal symbol is covered only once it is added here.
    for (const char* internal : {"mono_jit_init_version", "SysAllocString", "velorin_managed_assembly_start",
                                 "_ZN7velorin7runtime11MonoRuntime5StartEv"}) {
        EXPECT_FALSE(DefinesSymbol(library, internal)) << internal << " is exported";
    }
}

TEST_F(ExportsTest, NullSlotsAreRefusedWithoutACrash) {
    auto entry = Export<EntryPoint>("GetClrHostEntryPoint");
    auto message = Export<MessageFunction>("GetClrLastErrorMessage");
    ASSERT_TRUE(entry && message);
    // Each export reports a null slot in its own way, the entry point by HRESULT and the message
    // function by FALSE.
    EXPECT_EQ(entry(nullptr), E_POINTER);
    EXPECT_EQ(message(E_POINTER, nullptr), FALSE);
}

TEST_F(ExportsTest, EveryCallGivesANewIndependentHost) {
    auto entry = Export<EntryPoint>("GetClrHostEntryPoint");
    ASSERT_TRUE(entry);
    IDispatch* first = nullptr;
    IDispatch* second = nullptr;
    ASSERT_EQ(entry(&first), S_OK);
    ASSERT_EQ(entry(&second), S_OK);
    // The caller owns the reference each call returns, so both go into a ComPtr that releases
    // them.
    auto a = automation::ComPtr<IDispatch>::Adopt(first);
    auto b = automation::ComPtr<IDispatch>::Adopt(second);
    EXPECT_NE(a.Get(), b.Get());
    // The session's host came from an earlier request and must not be handed out again.
    EXPECT_NE(a.Get(), Host().Get());
    for (IDispatch* host : {a.Get(), b.Get()}) {
        // Member 201 is the version check, and only the order of the last two numbers differs
        // between the calls: 7, 5 is accepted and 5, 7 is not. Arguments passed in reverse order
        // would therefore be noticed.
        CallResult good = Invoke(host, 201, DISPATCH_METHOD, {I4(6), I4(0), I4(7), I4(5)});
        ASSERT_EQ(good.hr, S_OK) << good.description;
        EXPECT_EQ(good.value->boolVal, VARIANT_TRUE);
        CallResult swapped = Invoke(host, 201, DISPATCH_METHOD, {I4(6), I4(0), I4(5), I4(7)});
        EXPECT_EQ(swapped.value->boolVal, VARIANT_FALSE);
    }
    // Drops the only reference the test holds to the first host, before the second is used again.
    a = nullptr;
    // Releasing one leaves the other working.
    EXPECT_EQ(Invoke(b.Get(), 201, DISPATCH_METHOD, {I4(6), I4(0), I4(7), I4(5)}).value->boolVal,
              VARIANT_TRUE);
}

TEST_F(ExportsTest, HostMembersAnswerByNumberAndByNameInAnyCase) {
    // The name is written in capitals here and in mixed case below; both have to lead to member
    // 201.
    EXPECT_EQ(IdOf(Host().Get(), "VALIDATEFILEVERSION"), 201);
    CallResult r =
        CallByName(Host().Get(), "validateFileVersion", {I4(6), I4(0), I4(7), I4(5)}, DISPATCH_METHOD);
    ASSERT_EQ(r.hr, S_OK) << r.description;
    EXPECT_EQ(r.value->boolVal, VARIANT_TRUE);
    // The member needs all four numbers; with three the call is refused for its argument count.
    EXPECT_EQ(Invoke(Host().Get(), 201, DISPATCH_METHOD, {I4(6), I4(0), I4(7)}).hr, DISP_E_BADPARAMCOUNT);
}

TEST_F(ExportsTest, FailureCodesHaveMessages) {
    auto message = Export<MessageFunction>("GetClrLastErrorMessage");
    ASSERT_TRUE(message);
    BSTR text = nullptr;
    EXPECT_EQ(message(E_POINTER, &text), TRUE);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(Utf8(text).empty());
    // The message was allocated for the caller, who has to free it.
    SysFreeString(text);
}

}  // namespace
}  // namespace velorin::test
