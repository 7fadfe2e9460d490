#pragma once

#include <memory>

#include "platform/log/logger.h"

namespace lumora {

// The system journal, with SUBSYSTEM and CATEGORY fields; nullptr when no journal runs here.
std::shared_ptr<LogSink> makeJournalSinkIfRunning();

}  // namespace lumora
