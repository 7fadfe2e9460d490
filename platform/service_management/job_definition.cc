/*
 * Reads and writes launchd job definitions as XML property lists through libplist. Parsed trees
 * are held in PlistOwner and freed with plist_free, and every string libplist hands out is
 * released with free. checkedEmbeddedLaunchdList reads both embedded sections of a helper and
 * checks them against the label. writeJobDefinition adds Program, ProgramArguments and
 * EnvironmentVariables to that launchd text and writes the file. readJobDefinition parses such a
 * file back into a JobDefinition.
 */
#include "platform/service_management/job_definition.h"

#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/bundle/bundle.h"
#include "platform/service_management/elf_sections.h"
#include "platform/service_management/service_management_error.h"

namespace lumora {
namespace {

constexpr int64_t kInvalidDefinition = 22;  // EINVAL

using PlistOwner = std::unique_ptr<void, decltype(&plist_free)>;

Error invalid(const std::string& what) {
  return PlatformError(kServiceManagementErrorDomain, kInvalidDefinition, what);
}

// Text is parsed only when isSafePropertyListInput accepts it. Rejected text, a failed parse or a
// root that is not a dictionary all give an empty owner, which callers test for.
PlistOwner parseDictionary(const std::string& text) {
  plist_t root = nullptr;
  if (isSafePropertyListInput(text)) {
    plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
  }
  PlistOwner owner(root, &plist_free);
  // A parsed root that is not a dictionary, such as an array, is freed here.
  if (root && plist_get_node_type(root) != PLIST_DICT) owner.reset();
  return owner;
}

// Gives nullopt when the key is missing or its value is not a string, so callers can tell a
// missing value from an empty one.
std::optional<std::string> stringValue(plist_t dictionary, const char* key) {
  plist_t node = plist_dict_get_item(dictionary, key);
  if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  char* text = nullptr;
  plist_get_string_val(node, &text);
  std::string value = text ? text : "";
  std::free(text);
  return value;
}

// Only string values are kept; a value of any other type is dropped with its key.
std::map<std::string, std::string> stringDictionary(plist_t dictionary) {
  std::map<std::string, std::string> values;
  if (!dictionary || plist_get_node_type(dictionary) != PLIST_DICT) return values;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(dictionary, &iter);
  while (true) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(dictionary, iter, &key, &value);
    // libplist marks the end of iteration by returning a null key.
    if (!key) break;
    if (value && plist_get_node_type(value) == PLIST_STRING) {
      char* text = nullptr;
      plist_get_string_val(value, &text);
      values[key] = text ? text : "";
      std::free(text);
    }
    std::free(key);
  }
  std::free(iter);
  return values;
}

// The strings of ProgramArguments after the first (the program's own name).
std::vector<std::string> laterArguments(plist_t list) {
  std::vector<std::string> arguments;
  if (!list || plist_get_node_type(list) != PLIST_ARRAY) return arguments;
  // Starts at 1 to skip the program's own name. A value that is not a string becomes "" so the
  // later arguments keep their places: ["/bin/x", "-v", 5] gives ["-v", ""].
  for (uint32_t i = 1; i < plist_array_get_size(list); ++i) {
    plist_t item = plist_array_get_item(list, i);
    char* text = nullptr;
    if (item && plist_get_node_type(item) == PLIST_STRING) plist_get_string_val(item, &text);
    arguments.emplace_back(text ? text : "");
    std::free(text);
  }
  return arguments;
}

// Only entries whose value is the boolean true count: {"a": true, "b": false, "c": "yes"} gives
// ["a"].
std::vector<std::string> offeredServices(plist_t launchd) {
  std::vector<std::string> services;
  plist_t machServices = plist_dict_get_item(launchd, "MachServices");
  if (!machServices || plist_get_node_type(machServices) != PLIST_DICT) return services;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(machServices, &iter);
  while (true) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(machServices, iter, &key, &value);
    if (!key) break;
    uint8_t on = 0;
    if (value && plist_get_node_type(value) == PLIST_BOOLEAN) plist_get_bool_val(value, &on);
    if (on) services.emplace_back(key);
    std::free(key);
  }
  std::free(iter);
  return services;
}

}  // namespace

Result<std::string> checkedEmbeddedLaunchdList(int fd, const std::filesystem::path& helperTool,
                                               const std::string& label) {
  // Both sections must be read before anything is parsed; a missing one fails with the ELF
  // reader's error.
  auto infoText = readElfSection(fd, helperTool, kInfoPlistSection);
  if (!infoText) return std::unexpected(infoText.error());
  auto launchdText = readElfSection(fd, helperTool, kLaunchdPlistSection);
  if (!launchdText) return std::unexpected(launchdText.error());
  auto info = parseDictionary(*infoText);
  auto launchd = parseDictionary(*launchdText);
  if (!info || !launchd) {
    return std::unexpected(
        invalid("The embedded property lists of " + helperTool.string() + " are not dictionaries"));
  }
  auto identifier = stringValue(info.get(), "CFBundleIdentifier");
  // A missing identifier is nullopt, which never equals the label, so it fails too and is shown as
  // ''.
  if (identifier != label) {
    return std::unexpected(invalid("The helper's CFBundleIdentifier is '" +
                                   identifier.value_or("") + "', not '" + label + "'"));
  }
  auto jobLabel = stringValue(launchd.get(), "Label");
  if (jobLabel != label) {
    return std::unexpected(
        invalid("The helper's job Label is '" + jobLabel.value_or("") + "', not '" + label + "'"));
  }
  auto services = offeredServices(launchd.get());
  // The job must answer for a service named exactly the label.
  if (std::find(services.begin(), services.end(), label) == services.end()) {
    return std::unexpected(invalid("The helper's job offers no service named '" + label + "'"));
  }
  // The text is returned as it was embedded, not re-serialized, and writeJobDefinition parses it
  // again.
  return *launchdText;
}

Result<void> writeJobDefinition(const std::filesystem::path& file,
                                const std::string& embeddedLaunchdList,
                                const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::map<std::string, std::string>& environment) {
  auto launchd = parseDictionary(embeddedLaunchdList);
  if (!launchd) return std::unexpected(invalid("The launchd list is not a dictionary"));
  // Setting an existing key replaces it, so the installed path wins over any Program in the
  // embedded list.
  plist_dict_set_item(launchd.get(), "Program", plist_new_string(program.c_str()));
  // With no arguments, any ProgramArguments already in the embedded list is kept unchanged.
  if (!arguments.empty()) {
    plist_t list = plist_new_array();
    // The program comes first, as laterArguments skips element 0 on reading, so reading the file
    // back gives `arguments` again.
    plist_array_append_item(list, plist_new_string(program.c_str()));
    for (const auto& argument : arguments) {
      plist_array_append_item(list, plist_new_string(argument.c_str()));
    }
    plist_dict_set_item(launchd.get(), "ProgramArguments", list);
  }
  if (!environment.empty()) {
    plist_t variables = plist_new_dict();
    for (const auto& [name, value] : environment) {
      plist_dict_set_item(variables, name.c_str(), plist_new_string(value.c_str()));
    }
    plist_dict_set_item(launchd.get(), "EnvironmentVariables", variables);
  }
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(launchd.get(), &xml, &length);
  std::unique_ptr<char, decltype(&std::free)> xmlOwner(xml, &std::free);
  if (!xml) return std::unexpected(invalid("The job definition cannot be written as XML"));
  // O_NOFOLLOW refuses a symlink at the final name. O_TRUNC rewrites an existing file in place
  // rather than replacing it.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return std::unexpected(posixError(errno));
  bool written = ::write(fd, xml, length) == static_cast<ssize_t>(length);
  int saved = errno;
  ::fchmod(fd, 0644);
  // A failed write reports the errno saved right after it; otherwise a failed close reports its
  // own.
  if (::close(fd) != 0 || !written) return std::unexpected(posixError(written ? errno : saved));
  return {};
}

Result<JobDefinition> readJobDefinition(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Any failure to open is reported as ENOENT, whatever the cause.
  if (!in) return std::unexpected(posixError(ENOENT));
  std::stringstream text;
  text << in.rdbuf();
  auto root = parseDictionary(text.str());
  if (!root)
    return std::unexpected(invalid("The job definition " + file.string() + " is unreadable"));
  JobDefinition job;
  job.label = stringValue(root.get(), "Label").value_or("");
  job.program = stringValue(root.get(), "Program").value_or("");
  job.arguments = laterArguments(plist_dict_get_item(root.get(), "ProgramArguments"));
  job.environment = stringDictionary(plist_dict_get_item(root.get(), "EnvironmentVariables"));
  job.machServices = offeredServices(root.get());
  // Only Label and Program are required; missing arguments, environment or services read as empty.
  if (job.label.empty() || job.program.empty()) {
    return std::unexpected(
        invalid("The job definition " + file.string() + " lacks Label or Program"));
  }
  return job;
}

}  // namespace lumora
