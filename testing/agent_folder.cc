/*
 * Sets up an agent folder for tests. The agent binary is copied in as lumora-privileged-agent, and
 * a system-root file holding the root path and a newline is written beside it. Modes are set
 * explicitly, so the umask does not decide them.
 */
#include "testing/agent_folder.h"

#include <sys/stat.h>

#include <fstream>

namespace lumora::testing {

namespace fs = std::filesystem;

fs::path placeAgent(const fs::path& agent, const fs::path& folder, const fs::path& systemRoot) {
  fs::create_directories(folder);
  ::chmod(folder.c_str(), 0755);
  fs::path copy = folder / "lumora-privileged-agent";
  fs::copy_file(agent, copy, fs::copy_options::overwrite_existing);
  std::ofstream(folder / "system-root", std::ios::trunc) << systemRoot.string() << "\n";
  ::chmod((folder / "system-root").c_str(), 0644);
  return copy;
}

}  // namespace lumora::testing
