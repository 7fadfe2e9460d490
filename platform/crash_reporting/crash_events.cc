/*
 * Builds the JSON events the crash reporter sends: a fatal crash event from a parsed crash report,
 * an app-hang event, and a watchdog-termination event for a run that ended with neither a clean
 * exit nor a report. Each starts from baseEvent, which fills in the identifier, UTC timestamp,
 * level, OS context and sender, and then gets one unhandled exception from exception(). text()
 * turns any of them into the JSON text that is stored or sent.
 */
#include "platform/crash_reporting/crash_events.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <ctime>
#include <random>

namespace lumora::crash_events {
namespace {

// The OS name is always "Linux"; the kernel release is added only when uname succeeds, so a
// failure just leaves that key out.
nlohmann::json baseEvent(const std::string& eventId, const std::string& timestamp,
                         const char* level, const std::string& installerVersion) {
  utsname names{};
  nlohmann::json os = {{"name", "Linux"}};
  if (uname(&names) == 0) os["kernel_version"] = names.release;
  return {
      {"event_id", eventId},      {"timestamp", timestamp},
      {"platform", "native"},     {"level", level},
      {"contexts", {{"os", os}}}, {"sdk", {{"name", kClientName}, {"version", installerVersion}}},
  };
}

// The extra keys are merged into the single exception entry and replace any key of the same name.
// crashEvent uses this to add thread_id and the stacktrace.
nlohmann::json exception(const std::string& type, const std::string& value,
                         const std::string& mechanism,
                         nlohmann::json extra = nlohmann::json::object()) {
  nlohmann::json entry = {
      {"type", type}, {"value", value}, {"mechanism", {{"type", mechanism}, {"handled", false}}}};
  entry.update(extra);
  return {{"values", nlohmann::json::array({entry})}};
}

std::string hex(uint64_t value) {
  return fmt::format("0x{:x}", value);
}

}  // namespace

// Each of the four 32-bit draws becomes 8 zero-padded hex digits (a draw of 0x1a2b gives
// "00001a2b"), so the result is always 32 characters. That is the length installCrashHandler
// insists on.
std::string newEventId() {
  std::random_device device;
  std::string text;
  for (int i = 0; i < 4; ++i) text += fmt::format("{:08x}", static_cast<uint32_t>(device()));
  return text;
}

std::string text(const nlohmann::json& event) {
  // An indent of -1 gives compact output, and ensure_ascii false keeps non-ASCII text as it is.
  // Invalid UTF-8 becomes U+FFFD instead of throwing.
  return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string timestampText(std::chrono::system_clock::time_point time) {
  // The time is split into whole seconds and a millisecond remainder. For example, 1000123 ms
  // gives 1000 s and 123, which formats as "1970-01-01T00:16:40.123Z".
  auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                     milliseconds % 1000);
}

nlohmann::json crashEvent(const CrashReport& report, const std::string& installerVersion) {
  auto time = std::chrono::system_clock::time_point(
      std::chrono::milliseconds(report.timestampMilliseconds));
  auto event = baseEvent(report.eventId, timestampText(time), "fatal", installerVersion);
  nlohmann::json frames = nlohmann::json::array();
  // The report lists the crashing frame first, so walking it backwards puts the outermost frame
  // first.
  for (auto frame = report.frames.rbegin(); frame != report.frames.rend(); ++frame) {
    nlohmann::json entry = {{"instruction_addr", hex(frame->address)}};
    // An empty module or function name is left out rather than sent as an empty string.
    if (!frame->module.empty()) entry["package"] = frame->module;
    if (!frame->function.empty()) entry["function"] = frame->function;
    frames.push_back(std::move(entry));
  }
  nlohmann::json stacktrace = {{"frames", frames}};
  auto name = signalName(report.signal);
  event["exception"] =
      exception(name,
                fmt::format("Fatal signal {} ({}) at address {}", report.signal, name,
                            hex(report.faultAddress)),
                "signalhandler", {{"thread_id", report.threadId}, {"stacktrace", stacktrace}});
  // The meta is set after exception() because its merge only reaches the entry's top level.
  // Assigning it here keeps the mechanism's type and handled flag.
  event["exception"]["values"][0]["mechanism"]["meta"] = {
      {"signal", {{"number", report.signal}, {"code", report.code}, {"name", name}}}};
  event["threads"] = {{"values", nlohmann::json::array({{{"id", report.threadId},
                                                         {"crashed", true},
                                                         {"current", true},
                                                         {"stacktrace", stacktrace}}})}};
  return event;
}

nlohmann::json appHangEvent(const std::string& eventId, std::chrono::system_clock::time_point time,
                            std::chrono::milliseconds threshold,
                            const std::string& installerVersion) {
  auto event = baseEvent(eventId, timestampText(time), "error", installerVersion);
  // Hang events carry no stack trace, only the threshold the main queue exceeded.
  event["exception"] = exception(
      "App Hanging", fmt::format("App hanging for at least {} ms.", threshold.count()), "AppHang");
  return event;
}

nlohmann::json watchdogTerminationEvent(const std::string& eventId,
                                        std::chrono::system_clock::time_point time,
                                        const std::string& installerVersion) {
  auto event = baseEvent(eventId, timestampText(time), "fatal", installerVersion);
  event["exception"] =
      exception("WatchdogTermination",
                "The previous run ended without a clean exit and without a crash report.",
                "watchdog_termination");
  return event;
}

}  // namespace lumora::crash_events
