// The exception that the C++ helpers throw when an automation call fails.
#pragma once

#include <stdexcept>
#include <string>

#include <automation/oleauto.h>
#include <automation/unicode.h>

namespace automation {

// The system text of hr (UTF-8), as AutomationErrorMessage gives it.
inline std::string ErrorMessage(HRESULT hr) {
    BSTR text = AutomationErrorMessage(hr);
    std::string message = ToUtf8(std::u16string_view(text ? text : u"", SysStringLen(text)));
    SysFreeString(text);
    return message;
}

// Default visibility so that one type identity is shared by every library that throws or catches it.
class AUTOMATION_API Error : public std::runtime_error {
  public:
    explicit Error(HRESULT hr) : Error(hr, ErrorMessage(hr)) {}
    Error(HRESULT hr, const std::string& message) : std::runtime_error(message), hresult_(hr) {}

    HRESULT hresult() const noexcept { return hresult_; }

  private:
    HRESULT hresult_;
};

// Throws Error(hr) when hr is a failure.
inline void Check(HRESULT hr) {
    if (FAILED(hr)) throw Error(hr);
}

}  // namespace automation
