// The exceptions of the host library. EClrHostError is every failure the host detects itself; a
// failure text reported by the managed library travels as a plain std::runtime_error, and a failing
// HRESULT without any text as EPlatformError carrying the system's text for the code.
#pragma once

#include <stdexcept>
#include <string>

#include <automation/types.h>

namespace velorin::host {

class EClrHostError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class EPlatformError : public std::runtime_error {
  public:
    explicit EPlatformError(HRESULT code);
    HRESULT Code() const noexcept { return code_; }

  private:
    HRESULT code_;
};

}  // namespace velorin::host
