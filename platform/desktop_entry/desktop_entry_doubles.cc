#include "platform/desktop_entry/desktop_entry_doubles.h"

#include <glib.h>

#include "platform/desktop_entry/desktop_entry.h"

namespace lumora::testing {

std::string readDesktopExec(const std::filesystem::path& entry) {
  GKeyFile* keyFile = g_key_file_new();
  std::string exec;
  if (g_key_file_load_from_file(keyFile, entry.c_str(), G_KEY_FILE_NONE, nullptr)) {
    gchar* value = g_key_file_get_string(keyFile, "Desktop Entry", "Exec", nullptr);
    if (value) exec = value;
    g_free(value);
  }
  g_key_file_free(keyFile);
  return exec;
}

std::string desktopExecProgramOf(const std::filesystem::path& entry) {
  return desktopExecProgram(readDesktopExec(entry)).value_or("");
}

}  // namespace lumora::testing
