#pragma once

#include <optional>

#include "app/shared/analytics_event.h"
#include "platform/error/error.h"

namespace lumora {

// The analytics event of a failure: category webInstallerError, the full error code as value;
// nothing for an error that is not one of the installer's own.
std::optional<AnalyticsEvent> errorAnalyticsEvent(const Error& error);

}  // namespace lumora
