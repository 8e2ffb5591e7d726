// A native program linked against the host library calls its exports directly, twice in one
// process, as an application does (each test runs in a process of its own under CTest).
#include <dlfcn.h>

#include <string>

#include <automation/automation.h>
#include <gtest/gtest.h>
#include <host/clr_host_library.h>

#include "host_process.h"

namespace host_test {
namespace {

TEST(LinkedProgram, CallsTheExportsDirectly) {
    Sandbox sandbox;
    sandbox.Apply();

    IDispatch* first = nullptr;
    ULONG_PTR firstHandle = 0;
    EXPECT_EQ(GetClrLibraryHandle(&first, &firstHandle), &first);
    auto firstHost = automation::ComPtr<IDispatch>::Adopt(first);
    ASSERT_TRUE(firstHost);
    EXPECT_TRUE(automation::Dispatcher(firstHost).Call(201, 6, 0, 7, 5).ToBool());
    EXPECT_FALSE(automation::Dispatcher(firstHost).Call("ValidateFileVersion", 6, 0, 7, 6).ToBool());

    IDispatch* second = nullptr;
    ULONG_PTR secondHandle = 0;
    GetClrLibraryHandle(&second, &secondHandle);
    auto secondHost = automation::ComPtr<IDispatch>::Adopt(second);
    ASSERT_TRUE(secondHost);
    EXPECT_NE(firstHost.Get(), secondHost.Get());
    EXPECT_EQ(firstHandle, secondHandle);

    BSTR text = SysAllocString(u"previous");
    GetClrLibraryLastError(&text);
    EXPECT_EQ(text, nullptr);

    firstHost.Reset();
    secondHost.Reset();
    ::dlclose(reinterpret_cast<void*>(firstHandle));
    ::dlclose(reinterpret_cast<void*>(secondHandle));
}

}  // namespace
}  // namespace host_test
