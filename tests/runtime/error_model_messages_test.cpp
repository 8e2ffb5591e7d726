// GetClrLastErrorMessage, the runtime library's export that turns a failure code into text.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"
#include "support/last_error_export.h"

namespace {

using automation::Bstr;
using automation::Dispatcher;
using velorin::test::ClrSessionTest;
namespace host_id = velorin::test::host_id;
using velorin::test::LastErrorMessageExport;
using velorin::test::MessageExport;

// Calls the message export directly through a function pointer and checks both its return value
// and the BSTR it leaves in the caller's slot. The fixture looks the export up and clears the
// recorded exception, so that a text seen later comes from the code passed in. The last test then
// raises an exception on purpose to show the fallback. Returned strings go to Bstr::Adopt, since
// each call allocates a new one.
class ClrLastErrorMessageTest : public ClrSessionTest {
  protected:
    void SetUp() override {
        ClrSessionTest::SetUp();
        message_ = LastErrorMessageExport();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test calls through a
        // null pointer.
        ASSERT_NE(message_, nullptr) << "GetClrLastErrorMessage is not exported";
        Dispatcher(Host()).Call(host_id::kClearLastClrException);  // no recorded text to fall back on
    }
    MessageExport message_ = nullptr;
};

TEST_F(ClrLastErrorMessageTest, ANullSlotIsRefused) {
    // E_POINTER has a text, as the next test shows, so the zero result here comes from the null
    // slot and not from the code.
    EXPECT_EQ(message_(E_POINTER, nullptr), 0);
}

TEST_F(ClrLastErrorMessageTest, EachCallAllocatesItsOwnText) {
    BSTR text = nullptr;
    ASSERT_NE(message_(E_POINTER, &text), 0);
    Bstr first = Bstr::Adopt(text);
    // With the slot emptied, a pointer found in it afterwards can only come from the second call.
    text = nullptr;
    ASSERT_NE(message_(E_POINTER, &text), 0);
    Bstr second = Bstr::Adopt(text);
    // Both strings are still held here, so different addresses prove two allocations; had the
    // first been freed, its address could have been used again.
    EXPECT_NE(first.Get(), second.Get()) << "each call allocates its own BSTR";
    EXPECT_EQ(first.ToUtf8(), second.ToUtf8());
}

struct CodeCase {
    HRESULT code;
    bool known;
    const char* text;  // nullptr: any non-blank text
};

void PrintTo(const CodeCase& m, std::ostream* out) {
    std::ostream& os = *out;
    // std::hex stays in force on a stream, so std::dec puts it back for whatever is printed next.
    os << "0x" << std::hex << static_cast<uint32_t>(m.code) << std::dec;
}

class ClrLastErrorMessageCodeTest : public ClrLastErrorMessageTest,
                                    public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ClrLastErrorMessageCodeTest, GivesThePlatformsTextForFailureCodes) {
    const CodeCase& c = GetParam();
    BSTR text = nullptr;
    const bool known = message_(c.code, &text) != 0;
    // This holds for a zero result too: a code without text gives an empty BSTR, not a null
    // pointer.
    ASSERT_NE(text, nullptr) << "the slot always receives a BSTR";
    std::string message = Bstr::Adopt(text).ToUtf8();
    EXPECT_EQ(known, c.known) << std::hex << c.code;
    if (c.text != nullptr) {
        EXPECT_EQ(message, c.text) << std::hex << c.code;
    } else {
        // The wording belongs to the platform, so the test asks only for one character that is not
        // white space.
        EXPECT_NE(message.find_first_not_of(" \t\r\n"), std::string::npos)
            << "blank text for " << std::hex << c.code;
    }
}

// A failure code has its top bit set, which makes 0x7fffffff the largest value that is not a
// failure. The empty texts expected for such codes depend on the clear in SetUp.
INSTANTIATE_TEST_SUITE_P(
    Codes, ClrLastErrorMessageCodeTest,
    ::testing::Values(CodeCase{E_POINTER, true, nullptr}, CodeCase{E_INVALIDARG, true, nullptr},
                      CodeCase{E_NOTIMPL, true, nullptr}, CodeCase{E_OUTOFMEMORY, true, nullptr},
                      CodeCase{E_NOINTERFACE, true, nullptr},
                      // codes the runtime has no text for are named rather than left blank
                      CodeCase{E_UNEXPECTED, true, "Exception from HRESULT: 0x8000FFFF"},
                      CodeCase{DISP_E_EXCEPTION, true, "Exception from HRESULT: 0x80020009"},
                      CodeCase{static_cast<HRESULT>(0x80040000), true, "Exception from HRESULT: 0x80040000"},
                      // not failures: false, and with no recorded exception an empty text
                      CodeCase{S_OK, false, ""}, CodeCase{S_FALSE, false, ""},
                      CodeCase{0x7fffffff, false, ""}));

TEST_F(ClrLastErrorMessageTest, ANonFailureCodeFallsBackOnTheLastRecordedException) {
    Dispatcher host(Host());
    try {
        host.Call(host_id::kGetGACAssemblyPath, "No.Such.Assembly.Message");
    } catch (const automation::DispatchError&) {
    }
    BSTR text = nullptr;
    // The result is still zero, because S_OK has no error text of its own; the recorded message
    // reaches the slot all the same.
    EXPECT_EQ(message_(S_OK, &text), 0);
    EXPECT_EQ(Bstr::Adopt(text).ToUtf8(), "Assembly Info Cannot be found: No.Such.Assembly.Message");
}

}  // namespace
