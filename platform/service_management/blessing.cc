/*
 * Installs a helper as a root job and removes it again. Installing first checks the helper's
 * embedded launchd list against the label, then creates both target folders as root-owned, then
 * copies the program, then writes the job definition. The copy goes through a temporary name and a
 * rename, and a failed definition write deletes the copied tool, so no tool is left behind without
 * its job. Uninstalling unlinks the definition and then the tool.
 */
#include "platform/service_management/blessing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "platform/service_management/job_definition.h"
#include "platform/service_management/root_owned_folder.h"

namespace lumora {
namespace {

// Owner read and execute, group and others read only: nobody, not even root through these bits,
// may write the installed program.
constexpr mode_t kHelperToolMode = 0544;

// Copies what the descriptor holds through a temporary name and renames, so that the job never
// sees half a program.
Result<void> copyProgram(int in, const std::filesystem::path& target) {
  // For a target ".../org.x" the copy is written to ".../org.x.new" in the same folder, so the
  // rename below stays within one filesystem.
  std::filesystem::path temporary = target.string() + ".new";
  ::unlink(temporary.c_str());
  // O_EXCL with O_NOFOLLOW refuses an existing name or a symlink. The unlink above clears a
  // leftover from an earlier failed copy, which would otherwise make every later install fail. The
  // file stays 0600 until it is complete.
  int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (out < 0) return std::unexpected(posixError(errno));
  char buffer[64 * 1024];
  ssize_t n;
  off_t offset = 0;
  bool ok = true;
  // pread from an explicit offset copies from the start whatever the descriptor's position, and
  // leaves that position unchanged.
  while ((n = ::pread(in, buffer, sizeof(buffer), offset)) > 0) {
    if (::write(out, buffer, static_cast<size_t>(n)) != n) {
      ok = false;
      break;
    }
    offset += n;
  }
  // Keeps the errno of a failed pread or write before the calls below can overwrite it.
  int saved = errno;
  // n == 0 means the whole file was read. Ownership and mode are set, and the data synced, before
  // the rename, so the final name never shows a file that lacks them.
  ok = ok && n == 0 && ::fchown(out, 0, 0) == 0 && ::fchmod(out, kHelperToolMode) == 0 &&
       ::fsync(out) == 0;
  if (!ok) saved = errno;
  if (::close(out) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  // rename replaces an existing tool in one step. On any failure the temporary file is removed and
  // the first error seen is returned.
  if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
    if (ok) saved = errno;
    ::unlink(temporary.c_str());
    return std::unexpected(posixError(saved));
  }
  return {};
}

}  // namespace

Result<void> installHelperTool(const TrustedHelper& helper, const std::string& label,
                               const ServiceLocations& locations) {
  auto launchdList = checkedEmbeddedLaunchdList(helper.fd(), helper.path(), label);
  if (!launchdList) return std::unexpected(launchdList.error());
  auto tool = locations.helperTool(label);
  auto definition = locations.jobDefinition(label);
  // Both folders must exist and be root-owned before anything is written into them.
  for (const auto& folder : {tool.parent_path(), definition.parent_path()}) {
    if (auto made = makeRootOwnedFolder(folder, locations.systemRoot); !made) return made;
  }
  if (auto copied = copyProgram(helper.fd(), tool); !copied) return copied;
  // The helper learns where it installs from its job, as an argument: nothing of its
  // environment decides where root writes.
  const std::vector<std::string> arguments = {"--system-root", locations.systemRoot.string()};
  // If the definition cannot be written, the copied tool is removed so that no program is left
  // without a job.
  if (auto written = writeJobDefinition(definition, *launchdList, tool, arguments); !written) {
    ::unlink(tool.c_str());
    return written;
  }
  return {};
}

Result<void> uninstallHelperTool(const std::string& label, const ServiceLocations& locations) {
  // The definition goes first, so no job is left pointing at a deleted tool. ENOENT counts as
  // success, so uninstalling twice works.
  for (const auto& path : {locations.jobDefinition(label), locations.helperTool(label)}) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::unexpected(posixError(errno));
  }
  return {};
}

}  // namespace lumora
