// Bad input as a careless native caller hands it: invalid VARTYPEs (also behind VT_BYREF and VT_ARRAY,
// with payloads that point at readable memory or nowhere), unknown named arguments on a property put,
// names with an embedded NUL. Each call runs in a process of its own (this test program run again for
// one case), which must answer with the automation error and then make a normal call that still works.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"
#include "support/dispatch_call.h"

namespace velorin::test {
namespace {

constexpr const char* kCaseVariable = "VELORIN_BAD_INPUT_CASE";
constexpr const char* kReportVariable = "VELORIN_BAD_INPUT_REPORT";

// Readable memory whose every word points at itself: a payload that a type check must come before.
void* g_selfPointing[8];

void* ReadablePayload() {
    for (void*& word : g_selfPointing) word = g_selfPointing;
    return g_selfPointing;
}

struct Outcome {
    HRESULT hr = E_UNEXPECTED;
    UINT argumentError = ~0u;
};

VARIANT Raw(VARTYPE vt, void* payload) {
    VARIANT v = OfType(vt);
    v.byref = payload;
    return v;
}

// One Invoke with the caller's own rgvarg (right to left), nothing freed: the payloads are not ours.
Outcome RawInvoke(IDispatch* target, const std::string& name, WORD flags, std::vector<VARIANT> rgvarg,
                  std::vector<DISPID> named = {}) {
    DISPPARAMS parameters{rgvarg.data(), named.empty() ? nullptr : named.data(),
                          static_cast<UINT>(rgvarg.size()), static_cast<UINT>(named.size())};
    Outcome outcome;
    VARIANT result;
    VariantInit(&result);
    outcome.hr = target->Invoke(IdOf(target, name), IID_NULL, 0, flags, &parameters, &result, nullptr,
                                &outcome.argumentError);
    VariantClear(&result);
    return outcome;
}

// GetIDsOfNames with names handed as BSTRs of their full length; argumentError gives the first name
// without an identifier.
Outcome NamesAsBstrs(IDispatch* target, const std::vector<std::u16string>& names) {
    std::vector<BSTR> texts;
    for (const std::u16string& name : names)
        texts.push_back(SysAllocStringLen(name.data(), static_cast<UINT>(name.size())));
    std::vector<DISPID> ids(names.size(), 0);
    Outcome outcome;
    outcome.hr =
        target->GetIDsOfNames(IID_NULL, texts.data(), static_cast<UINT>(texts.size()), 0, ids.data());
    for (size_t i = 0; i < ids.size() && outcome.argumentError == ~0u; ++i)
        if (ids[i] == DISPID_UNKNOWN) outcome.argumentError = static_cast<UINT>(i);
    for (BSTR text : texts) SysFreeString(text);
    return outcome;
}

struct BadCall {
    const char* what;
    std::function<Outcome(IDispatch* builder)> call;
    HRESULT hr;
    UINT argumentError;
};

const std::vector<BadCall>& BadCalls() {
    static const std::vector<BadCall> calls = {
        {"invalid type over readable memory, overloaded member",
         [](IDispatch* b) {
             return RawInvoke(b, "Append", DISPATCH_METHOD, {Raw(0x7777, ReadablePayload())});
         },
         DISP_E_BADVARTYPE, 0},
        {"invalid type over readable memory, one overload",
         [](IDispatch* b) {
             return RawInvoke(b, "EnsureCapacity", DISPATCH_METHOD, {Raw(0x7777, ReadablePayload())});
         },
         DISP_E_BADVARTYPE, 0},
        {"invalid type with a small payload",
         [](IDispatch* b) {
             return RawInvoke(b, "Append", DISPATCH_METHOD, {Raw(0x7777, reinterpret_cast<void*>(0x10))});
         },
         DISP_E_BADVARTYPE, 0},
        {"reference to an invalid type",
         [](IDispatch* b) {
             return RawInvoke(b, "Append", DISPATCH_METHOD, {Raw(VT_BYREF | 0x777, ReadablePayload())});
         },
         DISP_E_BADVARTYPE, 0},
        {"array of an invalid type",
         [](IDispatch* b) {
             return RawInvoke(b, "Append", DISPATCH_METHOD, {Raw(VT_ARRAY | 0x777, ReadablePayload())});
         },
         DISP_E_BADVARTYPE, 0},
        {"reference to a VARIANT of an invalid type",
         [](IDispatch* b) {
             static VARIANT inner = Raw(0x7777, ReadablePayload());
             return RawInvoke(b, "Append", DISPATCH_METHOD, {Raw(VT_BYREF | VT_VARIANT, &inner)});
         },
         DISP_E_BADVARTYPE, 0},
        {"invalid type in the middle of three arguments",
         [](IDispatch* b) {
             return RawInvoke(b, "Append", DISPATCH_METHOD,
                              {I4(1), Raw(VT_BYREF | 0x777, ReadablePayload()), Raw(VT_BSTR, nullptr)});
         },
         DISP_E_BADVARTYPE, 1},
        {"property put with an unknown named argument",
         [](IDispatch* b) { return RawInvoke(b, "Capacity", DISPATCH_PROPERTYPUT, {I4(64)}, {7}); },
         DISP_E_PARAMNOTFOUND, 0},
        {"property put with the value and an unknown named argument",
         [](IDispatch* b) {
             return RawInvoke(b, "Capacity", DISPATCH_PROPERTYPUT, {I4(64), I4(1)}, {DISPID_PROPERTYPUT, 3});
         },
         DISP_E_PARAMNOTFOUND, 1},
        {"member name with an embedded NUL",
         [](IDispatch* b) { return NamesAsBstrs(b, {std::u16string(u"Append\0X", 8)}); }, DISP_E_UNKNOWNNAME,
         0},
        {"parameter name with an embedded NUL",
         [](IDispatch* b) {
             return NamesAsBstrs(b, {u"Append", std::u16string(u"value\0X", 7)});
         },
         DISP_E_UNKNOWNNAME, 1},
    };
    return calls;
}

// The same names as whole BSTRs without a NUL inside are found: the refusal above is the NUL's doing.
TEST(BridgeNames, WholeBstrNamesWithoutNulAreFound) {
    CoInitialize(nullptr);
    {
        auto host = CreateClrHost();
        ASSERT_TRUE(host);
        auto builder = DispatchOf(Invoke(host.Get(), host_id::kClrCreateInstanceByName, DISPATCH_METHOD,
                                         {Str("System.Text.StringBuilder")}));
        ASSERT_TRUE(builder);
        Outcome found = NamesAsBstrs(builder.Get(), {u"Append", u"value"});
        EXPECT_EQ(found.hr, S_OK);
        EXPECT_EQ(found.argumentError, ~0u);
    }
    CoUninitialize();
}

// Runs in the child only: the case named by the environment, then a normal call; reports both.
class BridgeBadInputChild : public ClrSessionTest {};

TEST_F(BridgeBadInputChild, DISABLED_RunsTheCaseNamedByTheEnvironment) {
    const char* index = std::getenv(kCaseVariable);
    const char* report = std::getenv(kReportVariable);
    ASSERT_TRUE(index != nullptr && report != nullptr);
    auto newBuilder = [this] {
        return DispatchOf(Invoke(Host().Get(), host_id::kClrCreateInstanceByName, DISPATCH_METHOD,
                                 {Str("System.Text.StringBuilder")}));
    };
    auto builder = newBuilder();
    ASSERT_TRUE(builder);
    Outcome outcome = BadCalls().at(std::stoul(index)).call(builder.Get());
    auto fresh = newBuilder();
    std::string normal = "no builder";
    if (fresh) {
        CallByName(fresh.Get(), "Append", {Str("still")}, DISPATCH_METHOD);
        CallByName(fresh.Get(), "Append", {I4(1)}, DISPATCH_METHOD);
        normal = TextOf(CallByName(fresh.Get(), "ToString", {}, DISPATCH_METHOD));
    }
    const std::string line = std::to_string(static_cast<uint32_t>(outcome.hr)) + " " +
                             std::to_string(outcome.argumentError) + " " + normal + "\n";
    const int fd = std::atoi(report);
    ASSERT_EQ(write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    close(fd);
}

struct ChildReport {
    bool exitedNormally = false;
    int signal = 0;
    std::string line;
};

ChildReport RunCaseInChild(size_t index) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        // The child's own test report would only repeat what the parent checks.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        setenv(kCaseVariable, std::to_string(index).c_str(), 1);
        setenv(kReportVariable, std::to_string(channel[1]).c_str(), 1);
        char self[] = "/proc/self/exe";
        char filter[] = "--gtest_filter=BridgeBadInputChild.DISABLED_RunsTheCaseNamedByTheEnvironment";
        char disabled[] = "--gtest_also_run_disabled_tests";
        char* argv[] = {self, filter, disabled, nullptr};
        execv(self, argv);
        _exit(127);
    }
    close(channel[1]);
    ChildReport report;
    char buffer[256];
    ssize_t n;
    while ((n = read(channel[0], buffer, sizeof buffer)) > 0)
        report.line.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    report.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    report.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return report;
}

TEST(BridgeBadInput, EachBadCallIsRefusedAndTheProcessGoesOn) {
    const std::vector<BadCall>& calls = BadCalls();
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].what);
        ChildReport report = RunCaseInChild(i);
        EXPECT_TRUE(report.exitedNormally) << "signal " << report.signal;
        const std::string expected = std::to_string(static_cast<uint32_t>(calls[i].hr)) + " " +
                                     std::to_string(calls[i].argumentError) + " still1\n";
        EXPECT_EQ(report.line, expected);
    }
}

}  // namespace
}  // namespace velorin::test
