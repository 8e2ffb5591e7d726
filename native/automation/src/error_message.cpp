// The system texts of the standard HRESULTs (English, as Windows gives them, without the full stop).
#include <cstdio>
#include <string_view>

#include <automation/oleauto.h>

namespace {

// The codes are unsigned so that a literal such as 0x80004005 fits without a cast. The view
// carries its own length, which is what the BSTR allocation needs.
struct Message {
    std::uint32_t code;
    std::u16string_view text;
};

// HRESULTs of their own (COM, dispatch, type library).
constexpr Message kHresultMessages[] = {
    {0x8000FFFF, u"Catastrophic failure"},
    {0x80004001, u"Not implemented"},
    {0x80004002, u"No such interface supported"},
    {0x80004003, u"Invalid pointer"},
    {0x80004004, u"Operation aborted"},
    {0x80004005, u"Unspecified error"},
    {0x8000000B, u"The operation attempted to access data outside the valid range"},
    {0x800401F0, u"CoInitialize has not been called"},
    {0x800401F1, u"CoInitialize has already been called"},
    {0x80010106, u"Cannot change thread mode after it is set"},
    {0x80040110, u"Class does not support aggregation (or class object is remote)"},
    {0x80040111, u"ClassFactory cannot supply requested class"},
    {0x80040154, u"Class not registered"},
    {0x80020001, u"Unknown interface"},
    {0x80020003, u"Member not found"},
    {0x80020004, u"Parameter not found"},
    {0x80020005, u"Type mismatch"},
    {0x80020006, u"Unknown name"},
    {0x80020007, u"No named arguments"},
    {0x80020008, u"Bad variable type"},
    {0x80020009, u"Exception occurred"},
    {0x8002000A, u"Out of present range"},
    {0x8002000B, u"Invalid index"},
    {0x8002000C, u"Unknown language"},
    {0x8002000D, u"Memory is locked"},
    {0x8002000E, u"Invalid number of parameters"},
    {0x8002000F, u"Parameter not optional"},
    {0x80020010, u"Invalid callee"},
    {0x80020011, u"Does not support a collection"},
    {0x80020012, u"Division by zero"},
    {0x80020013, u"Buffer too small"},
    {0x8002801D, u"Library not registered"},
    {0x8002802B, u"Element not found"},
    {0x80028CA0, u"Type mismatch"},
    {0x80028CA1, u"Invalid number of arguments"},
};

// System error codes; they answer both as plain values and wrapped as 0x8007xxxx.
constexpr Message kSystemMessages[] = {
    {0, u"The operation completed successfully"},
    {1, u"Incorrect function"},
    {2, u"The system cannot find the file specified"},
    {3, u"The system cannot find the path specified"},
    {4, u"The system cannot open the file"},
    {5, u"Access is denied"},
    {6, u"The handle is invalid"},
    {8, u"Not enough memory resources are available to process this command"},
    {13, u"The data is invalid"},
    {14, u"Not enough memory resources are available to complete this operation"},
    {32, u"The process cannot access the file because it is being used by another process"},
    {50, u"The request is not supported"},
    {80, u"The file exists"},
    {87, u"The parameter is incorrect"},
    {112, u"There is not enough space on the disk"},
    {122, u"The data area passed to a system call is too small"},
    {126, u"The specified module could not be found"},
    {127, u"The specified procedure could not be found"},
    {183, u"Cannot create a file when that file already exists"},
    {1168, u"Element not found"},
};

// Scans the half-open range from the front, so the tables need no sorting. The pointer returned
// refers into the static table; nullptr means that the code is not listed.
const Message* Find(const Message* begin, const Message* end, std::uint32_t code) {
    for (const Message* m = begin; m != end; ++m) {
        if (m->code == code) return m;
    }
    return nullptr;
}

}  // namespace

// Tries the HRESULT table, then the system table, and falls back to the code in hexadecimal, so an
// unknown code still gets a text. The BSTR is newly allocated and the caller releases it with
// SysFreeString; it is null when the allocation fails.
extern "C" BSTR STDAPICALLTYPE AutomationErrorMessage(HRESULT hr) {
    // HRESULT is signed and failure codes are negative; without the cast they would all pass the
    // test against 0xFFFF below.
    const auto code = static_cast<std::uint32_t>(hr);
    const Message* found = Find(std::begin(kHresultMessages), std::end(kHresultMessages), code);
    // 0x80070057 keeps its low word 0x57, which is 87, "The parameter is incorrect", the same text
    // as for plain 87. The upper half must match exactly: 0x80030005 must not be cut down to 5,
    // "Access is denied".
    if (!found && (code <= 0xFFFF || (code & 0xFFFF0000u) == 0x80070000u)) {
        found = Find(std::begin(kSystemMessages), std::end(kSystemMessages), code & 0xFFFF);
    }
    if (found) return SysAllocStringLen(found->text.data(), static_cast<UINT>(found->text.size()));
    char text[32];
    // The precision pads with zeros to eight digits, so 0x7B becomes "OLE error 0000007B". The
    // text is 18 characters long and fits both buffers.
    const int length = std::snprintf(text, sizeof text, "OLE error %.8X", static_cast<unsigned>(code));
    OLECHAR wide[32];
    // The characters are plain ASCII, so widening each one is a full conversion. The terminator is
    // not copied, because the length is passed on explicitly.
    for (int i = 0; i < length; ++i) wide[i] = static_cast<OLECHAR>(text[i]);
    return SysAllocStringLen(wide, static_cast<UINT>(length));
}
