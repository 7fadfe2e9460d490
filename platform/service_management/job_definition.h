#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// The names of the ELF sections in which a helper tool carries its information property list
// and its launchd property list (both XML).
inline constexpr const char* kInfoPlistSection = "__info_plist";
inline constexpr const char* kLaunchdPlistSection = "__launchd_plist";

// What the job loader needs of a job: its label, the program to run with its arguments, its
// environment and the services it answers for.
struct JobDefinition {
  std::string label;
  std::filesystem::path program;
  // The program's arguments after its own name (launchd's ProgramArguments beyond the first).
  std::vector<std::string> arguments;
  std::map<std::string, std::string> environment;
  std::vector<std::string> machServices;
};

// The embedded lists of the helper tool open at `fd` (`helperTool` names it in messages),
// checked for the blessing: both parse as dictionaries, the information list's
// CFBundleIdentifier and the launchd list's Label are the label, and the launchd list's
// MachServices offers the label. Gives the launchd list's XML text.
Result<std::string> checkedEmbeddedLaunchdList(int fd, const std::filesystem::path& helperTool,
                                               const std::string& label);

// Writes the job definition: the embedded launchd list with Program and, when there are any,
// ProgramArguments (the program, then `arguments`) and EnvironmentVariables added.
Result<void> writeJobDefinition(const std::filesystem::path& file,
                                const std::string& embeddedLaunchdList,
                                const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::map<std::string, std::string>& environment = {});

Result<JobDefinition> readJobDefinition(const std::filesystem::path& file);

}  // namespace lumora
