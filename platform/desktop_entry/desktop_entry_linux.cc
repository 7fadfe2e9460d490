/*
 * Builds and writes freedesktop desktop entries through GLib. desktopExecArgument quotes a program
 * path for an Exec line, and desktopExecProgram splits an Exec line and gives back its first
 * argument, so a path can make the round trip through both. writeDesktopEntry puts the keys into a
 * "Desktop Entry" group of a GKeyFile and saves it after creating the parent folders.
 * desktopFileName turns free text into a file name.
 */
#include "platform/desktop_entry/desktop_entry.h"

#include <glib.h>

#include <memory>

#include <fmt/format.h>

namespace lumora {
namespace {

// Takes ownership of `error` and frees it. A null error gets a generic message, and either way the
// failure is reported under error_domain::kCocoa with cocoa_error::kFileWriteUnknown.
Error glibError(GError* error, const std::filesystem::path& file) {
  std::string message = error ? error->message : "unknown failure";
  if (error) g_error_free(error);
  return PlatformError(
      error_domain::kCocoa, cocoa_error::kFileWriteUnknown,
      fmt::format("The desktop entry {} could not be written: {}.", file.string(), message));
}

}  // namespace

// Wraps the argument in double quotes and puts a backslash before each ", `, $ and \. It doubles
// each % so that field codes such as %u stay literal; e.g. 100% becomes "100%%".
std::string desktopExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

// Splits the line by shell rules and keeps only argv[0], then turns each %% back into one %; e.g.
// "/tmp/%%u" %u gives /tmp/%u. A line that cannot be split, or that has no arguments, gives
// nothing.
std::optional<std::string> desktopExecProgram(const std::string& exec) {
  int argc = 0;
  gchar** argv = nullptr;
  if (!g_shell_parse_argv(exec.c_str(), &argc, &argv, nullptr) || argc < 1) return std::nullopt;
  std::string program = argv[0];
  g_strfreev(argv);
  std::string result;
  for (size_t i = 0; i < program.size(); ++i) {
    result += program[i];
    // Skipping the second % of a pair undoes the doubling done by desktopExecArgument; a lone % is
    // kept as it is.
    if (program[i] == '%' && i + 1 < program.size() && program[i + 1] == '%') ++i;
  }
  return result;
}

Result<void> writeDesktopEntry(const std::filesystem::path& file,
                               const std::vector<std::pair<std::string, std::string>>& keys) {
  // The unique_ptr frees the key file on every return path.
  std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> keyFile(g_key_file_new(), &g_key_file_free);
  for (const auto& [key, value] : keys) {
    // Every key goes into the one group; the tests expect the keys to be written in the order
    // given.
    g_key_file_set_string(keyFile.get(), "Desktop Entry", key.c_str(), value.c_str());
  }
  std::error_code created;
  // Missing folders are created first, because saving the key file does not create them.
  std::filesystem::create_directories(file.parent_path(), created);
  if (created) return std::unexpected(posixError(created));
  GError* error = nullptr;
  if (!g_key_file_save_to_file(keyFile.get(), file.c_str(), &error)) {
    return std::unexpected(glibError(error, file));
  }
  return {};
}

// Keeps ASCII letters, digits, '.', '-' and '_', and replaces every other byte with '-', so the
// name never holds a '/'. Each byte of a multi-byte character becomes its own '-'. E.g. "Lumora
// Browser/../x" gives Lumora-Browser-..-x.desktop.
std::string desktopFileName(const std::string& text) {
  std::string name;
  for (unsigned char c : text) {
    bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '.' || c == '-' || c == '_';
    name += kept ? static_cast<char>(c) : '-';
  }
  return name + ".desktop";
}

}  // namespace lumora
