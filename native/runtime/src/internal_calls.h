// The native helpers the managed bridge calls as Mono internal calls (no library lookup by name).
#pragma once

namespace velorin::runtime {

void RegisterInternalCalls() noexcept;

}  // namespace velorin::runtime
