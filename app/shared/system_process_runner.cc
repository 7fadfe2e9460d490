/*
 * Runs a tool and turns its exit into a Result. runProcess logs the launch, then picks one of
 * three routes by exact launch path: the osascript path goes to runOsascript with the stored
 * locations, the open path goes to openWithWorkspace over the shared workspace, and any other path
 * goes to runToExit with its handlers wrapped by textChunks. Each route yields an integer status,
 * and a nonzero one becomes ProcessErrors::terminatedNon0 after the Finished line. A tool that
 * fails to start returns early without that line.
 */
#include "app/shared/system_process_runner.h"

#include <cerrno>

#include "engine/process_errors.h"
#include "platform/log/logger.h"
#include "platform/osascript/osascript.h"
#include "platform/process/subprocess.h"

namespace lumora {
namespace {

// Matched by exact string equality in runProcess, so "/usr/bin//open" or a bare "open" goes to
// runToExit like any other tool.
constexpr const char* kOpenTool = "/usr/bin/open";
constexpr const char* kOsascriptTool = "/usr/bin/osascript";

// Each chunk is judged alone and is dropped whole, never repaired, when it is empty or fails
// isValidUTF8. For example, a chunk of bytes FF FE is dropped while a later "Grüße" passes. A
// chunk whose last character is cut at its end fails the check too.
OutputChunkHandler textChunks(OutputHandler handler) {
  if (!handler) return nullptr;  // still drained by the reader, just not decoded
  return [handler = std::move(handler)](std::string_view chunk) {
    if (chunk.empty() || !isValidUTF8(chunk)) return;
    handler(std::string(chunk));
  };
}

// Only http and https count. A file: URL does not start with '/', so openWithWorkspace refuses it.
bool isWebURL(const std::string& argument) {
  auto url = Url::parse(argument);
  return url && (url->scheme() == "http" || url->scheme() == "https");
}

}  // namespace

// Escapes quote, backslash, newline, carriage return, tab and NUL so that each argument list stays
// on one log line. All other bytes, non-ASCII included, are copied unchanged, and an empty vector
// prints as "[]".
std::string printedArgumentList(const std::vector<std::string>& arguments) {
  std::string printed = "[";
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) printed += ", ";
    printed += '"';
    for (char c : arguments[i]) {
      switch (c) {
        case '"':
          printed += "\\\"";
          break;
        case '\\':
          printed += "\\\\";
          break;
        case '\n':
          printed += "\\n";
          break;
        case '\r':
          printed += "\\r";
          break;
        case '\t':
          printed += "\\t";
          break;
        case '\0':
          printed += "\\0";
          break;
        default:
          printed += c;
      }
    }
    printed += '"';
  }
  return printed + "]";
}

// Decodes one sequence at a time. The lead byte fixes the length and seeds the value with its
// payload bits, and each continuation byte must match 10xxxxxx and adds six bits. The finished
// value is then range-checked.
bool isValidUTF8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length;
    char32_t value;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      // Leads 0xC0 and 0xC1 fall outside this range because they could only encode values below
      // 0x80. For example, C0 AF would be 0x2F, an overlong "/".
      length = 2;
      value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      // Leads above 0xF4 could only start values past U+10FFFF. A lead of F4 itself still needs
      // the value check below.
      length = 4;
      value = lead & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the input is invalid; a lone 0xC3 fails here.
    if (i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    // Three-byte values below 0x800 and four-byte values below 0x10000 are overlong. Traced: E0 80
    // AF gives 0x2F, ED A0 80 gives 0xD800 (a surrogate), and F4 90 80 80 gives 0x110000.
    if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) || value > 0x10FFFF ||
        (value >= 0xD800 && value <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

SystemProcessRunner::SystemProcessRunner(Locations locations, std::shared_ptr<Workspace> workspace)
    : locations_(std::move(locations)), workspace_(std::move(workspace)) {}

Result<void> SystemProcessRunner::runProcess(const std::string& launchPath,
                                             const std::vector<std::string>& arguments,
                                             OutputHandler standardOutput,
                                             OutputHandler standardError, KeepRunning keepRunning) {
  Logger log("Main");
  log.info("Launching process at {} with: {}", launchPath, printedArgumentList(arguments));

  // Each route that reaches the Finished line assigns the status. Only the runToExit route can
  // fail to start, and it returns before that line.
  int status;
  // The osascript route gets standard error as one string, not as a stream. The log drops one
  // trailing newline, while the handler receives the text unchanged.
  if (launchPath == kOsascriptTool) {
    auto run = runOsascript(arguments, locations_);
    if (!run.standardError.empty()) {
      std::string_view message = run.standardError;
      if (message.ends_with('\n')) message.remove_suffix(1);
      log.error("{}", message);
      if (standardError) standardError(run.standardError);
    }
    status = run.status;
  } else if (launchPath == kOpenTool) {
    status = openWithWorkspace(arguments);
  } else {
    ProcessLaunch launch;
    launch.executable = launchPath;
    launch.arguments = arguments;
    launch.standardOutput = textChunks(std::move(standardOutput));
    launch.standardError = textChunks(std::move(standardError));
    launch.keepRunning = std::move(keepRunning);
    auto exited = runToExit(std::move(launch));
    // A start failure passes the launch error through unchanged and skips the Finished line.
    if (!exited) return std::unexpected(exited.error());
    status = *exited;
  }

  log.info("Finished process at {} with exit code: {}", launchPath, status);
  // Every nonzero status becomes terminatedNon0 carrying the path and the code, including the 1
  // from openWithWorkspace or runOsascript.
  if (status != 0) return std::unexpected(ProcessErrors::terminatedNon0(launchPath, status));
  return {};
}

// Web URLs open in the user's browser and absolute paths as applications; like the tool,
// anything that cannot be opened makes the exit status 1 (after trying the rest).
int SystemProcessRunner::openWithWorkspace(const std::vector<std::string>& arguments) {
  Logger log("Main");
  if (arguments.empty()) {
    log.error("Couldn’t open: no application or URL was given");
    return 1;
  }
  // Every argument is tried, even after one fails, and the status only ever moves from 0 to 1. For
  // example, ["-a", "/Applications/A.app"] still opens A.app but exits 1, because "-a" is neither
  // a web URL nor an absolute path.
  int status = 0;
  for (const auto& argument : arguments) {
    Result<void> opened;
    if (isWebURL(argument)) {
      // isWebURL has just confirmed that this parse succeeds, so the dereference holds.
      opened = workspace_->openURL(*Url::parse(argument));
    } else if (argument.starts_with('/')) {
      opened = workspace_->openApplication(argument);
    } else {
      opened = std::unexpected(
          PlatformError(error_domain::kPosix, EINVAL,
                        fmt::format("only absolute application paths and web URLs can be opened")));
    }
    if (!opened) {
      log.error("Couldn’t open {}: {}", argument, opened.error().localizedDescription());
      status = 1;
    }
  }
  return status;
}

}  // namespace lumora
