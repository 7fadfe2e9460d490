/*
 * Checks that every symbolic link in a bundle stays inside it. It walks the tree through directory
 * descriptors and follows each link's text one component at a time, with the bundle's top as root.
 * checkBundleLinksStayInside opens the top. checkFolder lists each folder, enters real subfolders
 * with O_NOFOLLOW, and passes each link to resolve. resolve keeps the current position as a list
 * of components and shares one hop count across a chain of links. The first link that leaves,
 * loops past the hop limit or cannot be read stops the walk with EPERM.
 */
#include "engine/bundle_links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_error.h"
#include "engine/tree_removal.h"
#include "platform/filesystem/directory_entries.h"
#include "platform/filesystem/unique_fd.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// As the kernel allows (MAXSYMLINKS).
constexpr int kMaximumLinkHops = 40;

using Components = std::vector<std::string>;

// Builds a path relative to the bundle's descriptor: {"Contents","MacOS"} becomes
// "./Contents/MacOS". An empty list gives ".", the top itself, which is still a valid path for
// fstatat.
std::string joined(const Components& components) {
  std::string path = ".";
  for (const auto& component : components) path += "/" + component;
  return path;
}

std::optional<std::string> linkText(int bundleFd, const std::string& path) {
  // readlinkat neither terminates nor reports truncation. A result that fills the buffer may be
  // cut short, so the buffer is doubled (256, 512 and so on) until the text fits with room to
  // spare.
  std::string target(256, '\0');
  while (true) {
    ssize_t n = ::readlinkat(bundleFd, path.c_str(), target.data(), target.size());
    if (n < 0) return std::nullopt;
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// Where `target`, read in the folder `at` (components below the bundle's top), leads; nothing
// when it leaves the bundle. Components that do not exist are taken as written: the kernel
// would stop at them, so they cannot lead anywhere.
std::optional<Components> resolve(int bundleFd, Components at, std::string_view target, int& hops) {
  // Absolute text leaves the bundle whatever it names.
  if (target.starts_with('/')) return std::nullopt;
  while (!target.empty()) {
    size_t slash = target.find('/');
    std::string_view component = target.substr(0, slash);
    target = slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
    // Empty components (from "a//b" or a trailing slash) and "." leave the position where it is.
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      // ".." at the top would climb above the bundle. For example, "../.." read in Contents pops
      // to the top, and then a second ".." would be needed beyond it, which is refused.
      if (at.empty()) return std::nullopt;
      at.pop_back();
      continue;
    }
    at.emplace_back(component);
    struct stat st;
    std::string path = joined(at);
    // A missing component, or one that is not a link, is kept as written and the walk goes on from
    // it.
    if (::fstatat(bundleFd, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode)) {
      continue;
    }
    // The hop count is shared across the recursion, so a link "a" whose text is "a" stops after 40
    // hops instead of recursing forever.
    if (++hops > kMaximumLinkHops) return std::nullopt;
    auto text = linkText(bundleFd, path);
    if (!text) return std::nullopt;
    // A link's text is read from the folder that holds it, so the link's own name is dropped
    // first. The resolved place then becomes the position for the rest of the text. Traced for
    // "d/l/../x" with d/l → "../..": l resolves to the top, and then ".." is refused.
    at.pop_back();
    auto resolved = resolve(bundleFd, std::move(at), *text, hops);
    if (!resolved) return std::nullopt;
    at = std::move(*resolved);
  }
  return at;
}

Result<void> checkFolder(int bundleFd, int dirFd, const Components& at, const fs::path& bundle) {
  // A tree deeper than kMaximumTreeDepth fails with ELOOP, which bounds both the recursion and the
  // descriptors held open.
  if (static_cast<int>(at.size()) > kMaximumTreeDepth) {
    return std::unexpected(
        fileError(ELOOP, "read", (bundle / joined(at)).lexically_normal().string()));
  }
  return forEachDirectoryEntry(
      dirFd,
      [&](const dirent& item) -> Result<void> {
        Components child = at;
        child.emplace_back(item.d_name);
        struct stat st;
        if (::fstatat(dirFd, item.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
          return std::unexpected(fileError(errno, "read", (bundle / joined(child)).string()));
        }
        if (S_ISLNK(st.st_mode)) {
          auto text = linkText(dirFd, item.d_name);
          // Starts at 1 because the link being checked is itself the first hop.
          int hops = 1;
          // Resolution starts from `at`, the folder that holds the link, as the kernel reads
          // relative text. A link whose text cannot be read is refused as well.
          if (!text || !resolve(bundleFd, at, *text, hops)) {
            auto where = (bundle / joined(child)).lexically_normal().string();
            return std::unexpected(
                posixError(EPERM, "The link " + where + " leads outside the bundle"));
          }
          return {};
        }
        // Files and other entries that are neither folders nor links need no check.
        if (!S_ISDIR(st.st_mode)) return {};
        // O_NOFOLLOW means folders are entered only as real directories, never through a link;
        // links are judged only by resolve.
        UniqueFd sub(::openat(dirFd, item.d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!sub)
          return std::unexpected(fileError(errno, "read", (bundle / joined(child)).string()));
        return checkFolder(bundleFd, sub.get(), child, bundle);
      },
      [&](int errnum) { return fileError(errnum, "read", (bundle / joined(at)).string()); });
}

}  // namespace

Result<void> checkBundleLinksStayInside(const fs::path& bundle) {
  // If the bundle path itself is a link, the open fails instead of following it.
  UniqueFd top(::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!top) return std::unexpected(fileError(errno, "read", bundle.string()));
  // The top's descriptor serves both as the root for resolve and as the first folder listed.
  return checkFolder(top.get(), top.get(), {}, bundle);
}

}  // namespace lumora
