#pragma once

#include <filesystem>
#include <memory>

#include "platform/error/error.h"
#include "platform/log/logger.h"

namespace lumora {

// Appends every record as one line ("time [thread] level [subsystem:category] message") to a
// log file that only its user can read, creating the file and its folder when missing. This is
// where a program's log lives for its user (the platform's place is ~/Library/Logs/).
Result<std::shared_ptr<LogSink>> openFileLogSink(const std::filesystem::path& file);

}  // namespace lumora
