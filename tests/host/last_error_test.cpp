// GetClrLibraryLastError and the argument checks of GetClrLibraryHandle, as a native caller uses
// them: BSTR ownership passes to the caller, a slot's previous text is freed, null slots are safe.
// (Under AddressSanitizer a wrong free or a leak in these paths ends the child abnormally.)
#include <dlfcn.h>

#include <string>

#include <automation/automation.h>
#include <gtest/gtest.h>

#include "host_process.h"

// Being weak, this symbol has a null address when no leak checker is linked in, and LeakReport
// tests for that before calling it.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace host_test {
namespace {

using GetClrLibraryHandleFunction = IDispatch** (*)(IDispatch**, ULONG_PTR*);
using GetClrLibraryLastErrorFunction = void (*)(BSTR*);

struct HostExports {
    GetClrLibraryHandleFunction getHandle;
    GetClrLibraryLastErrorFunction getLastError;
};

// Runs in the child, so a throw here reaches the parent as exit code 121 with the loader's
// message.
HostExports LoadHost(const std::string& variant) {
    void* host = ::dlopen(HostLibrary(variant).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (host == nullptr) throw std::runtime_error(::dlerror());
    return {reinterpret_cast<GetClrLibraryHandleFunction>(::dlsym(host, "GetClrLibraryHandle")),
            reinterpret_cast<GetClrLibraryLastErrorFunction>(::dlsym(host, "GetClrLibraryLastError"))};
}

// Shows a null BSTR as "<null>", apart from an empty one. It only views the string, so the caller
// still has to free it.
std::string Text(BSTR b) {
    return b == nullptr ? "<null>" : automation::ToUtf8(automation::BstrView(b));
}

std::string LeakReport() {
    // Without the leak checker (a build without AddressSanitizer) there is nothing to report.
    if (__lsan_do_recoverable_leak_check == nullptr) return "no leaks found";
    // The checker returns nonzero when it finds leaks.
    return __lsan_do_recoverable_leak_check() == 0 ? "no leaks found" : "leaks";
}

struct LastErrorCase {
    const char* name;
    // Runs in a child with the host loaded; returns what the caller observed.
    std::function<std::vector<std::string>(const HostExports&)> scenario;
    // Leaves out the leak report, which the test body appends to both sides.
    std::vector<std::string> expected;
};

// Has to stay above kCases, which copies it during static initialization; within one source file
// that runs in order of definition.
const std::string kFrameworkMessage =
    "Velorin Common Language Runtime Library requires .Net framework 4.6 or later installed on this "
    "computer.";

const LastErrorCase kCases[] = {
    {"BeforeAnyCallIsNull",
     [](const HostExports& host) {
         BSTR text = nullptr;
         host.getLastError(&text);
         return std::vector<std::string>{Text(text)};
     },
     {"<null>"}},
    {"SlotsPreviousTextIsFreedAndReplaced",
     [](const HostExports& host) {
         ::setenv("VELORIN_MONO_LIBRARY", "/nonexistent/libmonosgen-2.0.so.1", 1);
         IDispatch* clrHost = nullptr;
         ULONG_PTR handle = 0;
         // The runtime path now leads nowhere, so the framework check fails and records the
         // message that both reads below return.
         host.getHandle(&clrHost, &handle);
         // The slot starts with a real BSTR that the export takes over and frees, so the scenario
         // does not free this one itself.
         BSTR text = SysAllocString(u"the caller's own text");
         host.getLastError(&text);
         std::vector<std::string> seen{Text(text)};
         // Each read is a fresh copy the caller owns.
         BSTR again = nullptr;
         host.getLastError(&again);
         seen.push_back(Text(again));
         // Both strings are still allocated here, so different addresses prove separate copies. A
         // shared one would be freed twice below.
         seen.push_back(text != again ? "distinct" : "same");
         SysFreeString(text);
         SysFreeString(again);
         return seen;
     },
     {kFrameworkMessage, kFrameworkMessage, "distinct"}},
    {"AfterSuccessPreviousTextIsFreedAndSlotIsNull",
     [](const HostExports& host) {
         IDispatch* clrHost = nullptr;
         ULONG_PTR handle = 0;
         host.getHandle(&clrHost, &handle);
         // Starting from a non-null slot makes "<null>" meaningful: the export must have
         // overwritten it. Nothing is left to free afterwards.
         BSTR text = SysAllocString(u"stale text");
         host.getLastError(&text);
         const std::string seen = Text(text);
         // Gives back the reference from getHandle before the leak check runs.
         if (clrHost != nullptr) clrHost->Release();
         return std::vector<std::string>{seen};
     },
     {"<null>"}},
    {"NullSlotIsIgnored",
     [](const HostExports& host) {
         // Reaching the next line is the whole check; a crash would show up in the parent as a
         // signal.
         host.getLastError(nullptr);
         return std::vector<std::string>{"survived"};
     },
     {"survived"}},
    {"NullResultSlotIsRefused",
     [](const HostExports& host) {
         // Starts nonzero so that the expected "0" proves the export cleared the slot even though
         // it refused the call.
         ULONG_PTR handle = 12345;
         const bool returned = host.getHandle(nullptr, &handle) == nullptr;
         BSTR text = nullptr;
         host.getLastError(&text);
         std::vector<std::string> seen{returned ? "returned null" : "returned other", std::to_string(handle),
                                       Text(text)};
         SysFreeString(text);
         return seen;
     },
     {"returned null", "0", "Invalid pointer"}},
    {"NullHandleSlotIsRefused",
     [](const HostExports& host) {
         IDispatch* clrHost = nullptr;
         // The return value still echoes the first argument when the call is refused, so success
         // has to be judged by clrHost, which stays null here.
         const bool returned = host.getHandle(&clrHost, nullptr) == &clrHost;
         BSTR text = nullptr;
         host.getLastError(&text);
         std::vector<std::string> seen{returned ? "returned slot" : "returned other",
                                       clrHost == nullptr ? "no host" : "host", Text(text)};
         SysFreeString(text);
         return seen;
     },
     {"returned slot", "no host", "Invalid pointer"}},
};

// GoogleTest finds this by overload and prints the case name in place of the struct's raw bytes.
void PrintTo(const LastErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class LastError : public ::testing::TestWithParam<LastErrorCase> {};

TEST_P(LastError, OwnershipPassesToTheCaller) {
    const LastErrorCase& c = GetParam();
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();
    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        // The scenario has returned and its locals are gone before LeakReport runs, so strings it
        // failed to free are no longer held by its stack variables.
        std::vector<std::string> seen = c.scenario(LoadHost("ok"));
        seen.push_back(LeakReport());
        return seen;
    });
    // Checked from the outside in: a signal first, then the exit code with the child's error text,
    // and the observations last, since they mean little if the child died.
    ASSERT_TRUE(child.exitedNormally) << "signal " << child.signal;
    ASSERT_EQ(child.exitCode, 0) << (child.fields.empty() ? "" : child.fields[0]);
    std::vector<std::string> expected = c.expected;
    expected.push_back("no leaks found");
    // Order counts as well as content: NullSlotIsIgnored has to report "survived" and then "no
    // leaks found".
    EXPECT_EQ(child.fields, expected);
}

INSTANTIATE_TEST_SUITE_P(Host, LastError, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host_test
