// Mono never raises AppDomain.FirstChanceException; a profiler exception-throw callback stands in
// and hands every thrown exception, caught or not, to one managed hook.
#pragma once

#include "managed_entry_points.h"

namespace velorin::runtime {

void InstallFirstChanceHook(decltype(ManagedEntryPoints::onExceptionThrown) hook) noexcept;

}  // namespace velorin::runtime
