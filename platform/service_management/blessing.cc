#include "platform/service_management/blessing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "platform/service_management/job_definition.h"

namespace lumora {
namespace {

constexpr mode_t kHelperToolMode = 0544;
constexpr mode_t kFolderMode = 0755;

Result<void> makeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return std::unexpected(posixError(ec));
  return {};
}

// Copies through a temporary name and renames, so that the job never sees half a program.
Result<void> copyProgram(const std::filesystem::path& source, const std::filesystem::path& target) {
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return std::unexpected(posixError(errno));
  std::filesystem::path temporary = target.string() + ".new";
  ::unlink(temporary.c_str());
  int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    int saved = errno;
    ::close(in);
    return std::unexpected(posixError(saved));
  }
  char buffer[64 * 1024];
  ssize_t n;
  bool ok = true;
  while ((n = ::read(in, buffer, sizeof(buffer))) > 0) {
    if (::write(out, buffer, static_cast<size_t>(n)) != n) {
      ok = false;
      break;
    }
  }
  int saved = errno;
  ok = ok && n == 0 && ::fchown(out, 0, 0) == 0 && ::fchmod(out, kHelperToolMode) == 0 &&
       ::fsync(out) == 0;
  if (!ok) saved = errno;
  ::close(in);
  if (::close(out) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
    if (ok) saved = errno;
    ::unlink(temporary.c_str());
    return std::unexpected(posixError(saved));
  }
  return {};
}

}  // namespace

Result<void> installHelperTool(const std::filesystem::path& helperSource, const std::string& label,
                               const ServiceLocations& locations) {
  auto launchdList = checkedEmbeddedLaunchdList(helperSource, label);
  if (!launchdList) return std::unexpected(launchdList.error());
  auto tool = locations.helperTool(label);
  auto definition = locations.jobDefinition(label);
  for (const auto& folder : {tool.parent_path(), definition.parent_path()}) {
    if (auto made = makeFolder(folder); !made) return made;
    ::chmod(folder.c_str(), kFolderMode);
  }
  if (auto copied = copyProgram(helperSource, tool); !copied) return copied;
  std::map<std::string, std::string> environment;
  if (locations.systemRoot != "/")
    environment["LUMORA_SYSTEM_ROOT"] = locations.systemRoot.string();
  if (auto written = writeJobDefinition(definition, *launchdList, tool, environment); !written) {
    ::unlink(tool.c_str());
    return written;
  }
  return {};
}

Result<void> uninstallHelperTool(const std::string& label, const ServiceLocations& locations) {
  for (const auto& path : {locations.jobDefinition(label), locations.helperTool(label)}) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::unexpected(posixError(errno));
  }
  return {};
}

}  // namespace lumora
