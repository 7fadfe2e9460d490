#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/crash_reporting/crash_report.h"

namespace lumora::crash_events {

// What every event names as its sender.
inline constexpr const char* kClientName = "lumora-installer";

// A new event identifier: 32 lower-case hexadecimal digits.
std::string newEventId();
// The event as JSON text; text that is not UTF-8 (a module's path) is replaced, not refused.
std::string text(const nlohmann::json& event);
// "2026-12-12T20:15:03.123Z"
std::string timestampText(std::chrono::system_clock::time_point time);

// The event of a crash: level fatal, one exception named after the signal, with the crashing
// thread's stack (outermost frame first, as the event format orders frames).
nlohmann::json crashEvent(const CrashReport& report, const std::string& installerVersion);
// The main thread did not answer for `threshold`.
nlohmann::json appHangEvent(const std::string& eventId, std::chrono::system_clock::time_point time,
                            std::chrono::milliseconds threshold,
                            const std::string& installerVersion);
// An earlier run ended without a clean exit and without a crash report.
nlohmann::json watchdogTerminationEvent(const std::string& eventId,
                                        std::chrono::system_clock::time_point time,
                                        const std::string& installerVersion);

}  // namespace lumora::crash_events
