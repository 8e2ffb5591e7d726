// Message texts of HRESULTs: the system's words without the final full stop, else "OLE error %.8X".
#include <gtest/gtest.h>

#include <automation/automation.h>

namespace {

// Runs a table of codes through both ways of getting a message, the BSTR from
// AutomationErrorMessage and the string from ErrorMessage, and expects the same text from each.
TEST(ErrorMessage, StandardCodesAndFallback) {
    struct Case {
        HRESULT hr;
        const char* text;
    };
    // The casts are needed because HRESULT is signed and values from 0x80000000 up do not fit as
    // they stand. HRESULT_FROM_WIN32(2) gives 0x80070002, which must find the system's text for
    // error 2. The last rows pin the fallback format: eight upper-case digits padded with zeros,
    // so 0xABC reads 00000ABC, even though that code is not a failure.
    const Case cases[] = {
        {S_OK, "The operation completed successfully"},
        {E_FAIL, "Unspecified error"},
        {E_NOTIMPL, "Not implemented"},
        {E_NOINTERFACE, "No such interface supported"},
        {E_POINTER, "Invalid pointer"},
        {E_ABORT, "Operation aborted"},
        {E_UNEXPECTED, "Catastrophic failure"},
        {E_ACCESSDENIED, "Access is denied"},
        {E_HANDLE, "The handle is invalid"},
        {E_OUTOFMEMORY, "Not enough memory resources are available to complete this operation"},
        {E_INVALIDARG, "The parameter is incorrect"},
        {DISP_E_MEMBERNOTFOUND, "Member not found"},
        {DISP_E_PARAMNOTFOUND, "Parameter not found"},
        {DISP_E_TYPEMISMATCH, "Type mismatch"},
        {DISP_E_UNKNOWNNAME, "Unknown name"},
        {DISP_E_BADVARTYPE, "Bad variable type"},
        {DISP_E_EXCEPTION, "Exception occurred"},
        {DISP_E_OVERFLOW, "Out of present range"},
        {DISP_E_BADINDEX, "Invalid index"},
        {DISP_E_ARRAYISLOCKED, "Memory is locked"},
        {DISP_E_BADPARAMCOUNT, "Invalid number of parameters"},
        {DISP_E_PARAMNOTOPTIONAL, "Parameter not optional"},
        {CO_E_NOTINITIALIZED, "CoInitialize has not been called"},
        {REGDB_E_CLASSNOTREG, "Class not registered"},
        {HRESULT_FROM_WIN32(2), "The system cannot find the file specified"},
        {HRESULT_FROM_WIN32(126), "The specified module could not be found"},
        {static_cast<HRESULT>(0x80131509), "OLE error 80131509"},
        {static_cast<HRESULT>(0x8000000A), "OLE error 8000000A"},
        {static_cast<HRESULT>(0x00000ABC), "OLE error 00000ABC"},
        {static_cast<HRESULT>(0xFFFFFFFF), "OLE error FFFFFFFF"},
    };
    for (const Case& c : cases) {
        BSTR text = AutomationErrorMessage(c.hr);
        // A null text ends the test here, before it is read below.
        ASSERT_NE(text, nullptr);
        // The code is added in hexadecimal so that a failing row can be found in the table.
        EXPECT_EQ(automation::ToUtf8(automation::BstrView(text)), c.text) << std::hex << c.hr;
        // The caller owns the returned BSTR, so every pass frees its own, after the comparison has
        // finished reading it.
        SysFreeString(text);
        EXPECT_EQ(automation::ErrorMessage(c.hr), c.text);
    }
}

}  // namespace
