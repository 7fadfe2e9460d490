/*
 * Builds a Landlock ruleset that handles every file-system right the running kernel's ABI knows,
 * adds one path-beneath rule per folder, then sets no_new_privs and restricts the calling thread.
 * Every failure returns its error without a ruleset in force, so an error leaves the thread
 * unconfined, as does a kernel without Landlock.
 */
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/filesystem/unique_fd.h"
#include "platform/sandbox/file_system_confinement.h"

namespace lumora {
namespace {

// The file-system rights Landlock knows, by ABI (the kernel refuses rights it does not know).
constexpr uint64_t kExecute = 1ULL << 0;
constexpr uint64_t kWriteFile = 1ULL << 1;
constexpr uint64_t kReadFile = 1ULL << 2;
constexpr uint64_t kReadDir = 1ULL << 3;
// All thirteen bits below kRefer.
constexpr uint64_t kAbi1 = (1ULL << 13) - 1;  // execute … make_sym
constexpr uint64_t kRefer = 1ULL << 13;       // ABI 2
constexpr uint64_t kTruncate = 1ULL << 14;    // ABI 3
constexpr uint64_t kIoctlDev = 1ULL << 15;    // ABI 5

uint64_t handledRights(int abi) {
  uint64_t rights = kAbi1;
  if (abi >= 2) rights |= kRefer;
  if (abi >= 3) rights |= kTruncate;
  if (abi >= 5) rights |= kIoctlDev;
  return rights;
}

uint64_t allowedRights(FolderAccess access, uint64_t handled) {
  // Read rules grant only file reading and folder listing, whatever the ABI handles.
  if (access == FolderAccess::read) return kReadFile | kReadDir;
  // Everything beneath the folder but running programs and opening devices.
  return handled & ~(kExecute | kIoctlDev);
}

}  // namespace

Result<Confinement> confineFileSystem(const std::vector<FolderRule>& rules) {
  // With the version flag and no attributes, the call returns the highest ABI the kernel supports,
  // or -1 when it has none.
  long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  if (abi < 1) return Confinement{};  // no Landlock in this kernel, or it is switched off
  const uint64_t handled = handledRights(static_cast<int>(abi));
  landlock_ruleset_attr attributes{};
  attributes.handled_access_fs = handled;
  UniqueFd ruleset(
      static_cast<int>(::syscall(SYS_landlock_create_ruleset, &attributes, sizeof(attributes), 0)));
  if (!ruleset) return std::unexpected(posixError(errno, "Cannot make a Landlock ruleset"));
  for (const auto& rule : rules) {
    // O_PATH opens the folder only to name it in the rule; the descriptor closes once the rule is
    // added.
    UniqueFd folder(::open(rule.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
      return std::unexpected(posixError(errno, "Cannot confine to " + rule.folder.string()));
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = allowedRights(rule.access, handled);
    beneath.parent_fd = folder.get();
    if (::syscall(SYS_landlock_add_rule, ruleset.get(), LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) !=
        0) {
      return std::unexpected(posixError(errno, "Cannot confine to " + rule.folder.string()));
    }
  }
  // The kernel refuses restrict_self to a thread without no_new_privs unless it holds
  // CAP_SYS_ADMIN.
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
    return std::unexpected(posixError(errno, "Cannot set no_new_privs"));
  }
  if (::syscall(SYS_landlock_restrict_self, ruleset.get(), 0) != 0) {
    return std::unexpected(posixError(errno, "Cannot enforce the Landlock ruleset"));
  }
  return Confinement{true, static_cast<int>(abi)};
}

}  // namespace lumora
