#include "clr_host_error.h"

#include <automation/error.h>

#include "messages.h"

namespace velorin::host {
namespace {

// The system's text for the code without trailing blanks, control characters and full stops, or
// "OLE error XXXXXXXX" when the system has none.
std::string PlatformText(HRESULT code) {
    std::string text = automation::ErrorMessage(code);
    while (!text.empty() && (static_cast<unsigned char>(text.back()) <= 32 || text.back() == '.'))
        text.pop_back();
    return text.empty() ? FormatMessage(kOleError, static_cast<unsigned>(code)) : text;
}

}  // namespace

EPlatformError::EPlatformError(HRESULT code) : std::runtime_error(PlatformText(code)), code_(code) {}

}  // namespace velorin::host
