#include "platform/service_management/root_owned_folder.h"

#include <sys/stat.h>

#include "platform/service_management/service_management_error.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

Error refused(const fs::path& path, const std::string& why) {
  return PlatformError(kServiceManagementErrorDomain, EPERM,
                       "The folder " + path.string() + " " + why);
}

// Whether `path` is `root` or lies below it (both lexically normal and absolute).
bool atOrBelow(const fs::path& path, const fs::path& root) {
  auto relative = path.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

Result<void> checkOne(const fs::path& path, bool belowRoot) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return std::unexpected(posixError(errno, path.string()));
  // A link that root owns in a folder that only root can change stays as it is; where it leads
  // is checked along the real path.
  if (S_ISLNK(st.st_mode)) {
    if (st.st_uid != 0) return std::unexpected(refused(path, "is a link not owned by root"));
    return {};
  }
  if (!S_ISDIR(st.st_mode)) return std::unexpected(refused(path, "is not a folder"));
  if (st.st_uid != 0) return std::unexpected(refused(path, "is not owned by root"));
  bool sharedButSticky = !belowRoot && (st.st_mode & S_ISVTX);
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !sharedButSticky) {
    return std::unexpected(refused(path, "is writable by group or others"));
  }
  return {};
}

// Walks from "/" down to `folder`, creating what is missing when asked.
Result<void> checkChain(const fs::path& folder, const fs::path& root, bool create) {
  fs::path prefix;
  for (const auto& part : folder) {
    prefix /= part;
    bool below = atOrBelow(prefix, root);
    if (create && ::mkdir(prefix.c_str(), 0755) == 0) {
      // The agent's umask does not decide whether the client can reach its socket.
      if (::chmod(prefix.c_str(), 0755) != 0) return std::unexpected(posixError(errno));
    } else if (create && errno != EEXIST) {
      return std::unexpected(posixError(errno, "Cannot create " + prefix.string()));
    }
    if (auto checked = checkOne(prefix, below); !checked) return checked;
  }
  return {};
}

}  // namespace

Result<void> makeRootOwnedFolder(const fs::path& folder, const fs::path& systemRoot) {
  if (!systemRoot.is_absolute()) {
    return std::unexpected(
        PlatformError(kServiceManagementErrorDomain, EINVAL,
                      "The system root " + systemRoot.string() + " is not an absolute path"));
  }
  fs::path root = systemRoot.lexically_normal();
  fs::path target = folder.lexically_normal();
  if (!atOrBelow(target, root)) {
    return std::unexpected(
        PlatformError(kServiceManagementErrorDomain, EINVAL,
                      target.string() + " does not lie under the system root " + root.string()));
  }
  if (auto written = checkChain(target, root, true); !written) return written;
  std::error_code ec;
  fs::path realTarget = fs::canonical(target, ec);
  fs::path realRoot = ec ? fs::path() : fs::canonical(root, ec);
  if (ec) return std::unexpected(posixError(ec));
  return checkChain(realTarget, realRoot, false);
}

}  // namespace lumora
