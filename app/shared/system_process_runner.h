#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shared/process_runner.h"
#include "platform/environment/locations.h"
#include "platform/workspace/workspace.h"

namespace lumora {

// Runs tools with the platform's Subprocess, logging launch and exit in category "Main".
// Two launch paths never start Debian's programs of the same name: "/usr/bin/open" hands its
// arguments to the workspace (exit status 0, or 1 when something could not be opened, as the
// tool does), and "/usr/bin/osascript" goes to the stand-in that understands the login-item
// command (platform/osascript), its message to the standard error handler; the login item it
// writes goes to the desktop folders of `locations`.
class SystemProcessRunner final : public ProcessRunner {
 public:
  SystemProcessRunner(Locations locations, std::shared_ptr<Workspace> workspace);

  // A tool that cannot be started at all fails with the errno-based error of the start, after
  // the launch line and without a "Finished" line. Handlers get only chunks that are non-empty,
  // valid UTF-8.
  Result<void> runProcess(const std::string& launchPath, const std::vector<std::string>& arguments,
                          OutputHandler standardOutput = nullptr,
                          OutputHandler standardError = nullptr,
                          KeepRunning keepRunning = nullptr) override;

 private:
  int openWithWorkspace(const std::vector<std::string>& arguments);

  const Locations locations_;
  std::shared_ptr<Workspace> workspace_;
};

// The argument list as the log prints it: ["-qq", "/x.zip"], with quotes and backslashes
// escaped.
std::string printedArgumentList(const std::vector<std::string>& arguments);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUTF8(std::string_view bytes);

}  // namespace lumora
