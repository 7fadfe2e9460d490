#pragma once

#include <sys/types.h>

#include <optional>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// Whom the kernel checks file permissions against: a user, its primary group and its other
// groups. Root uses it to read on a user's behalf exactly what that user could read.
struct FileSystemIdentity {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;

  // The user's identity as the user database gives it (primary and supplementary groups).
  static Result<FileSystemIdentity> ofUser(uid_t uid);
};

// On Linux the file-system identity (fsuid, fsgid and the supplementary groups) belongs to the
// thread, not the process: a thread that opens files for the user takes the identity itself,
// and others keep their own. Taking an identity needs root; a process that is not root runs as
// itself anyway, and with no identity nothing changes either.

// While it lives, the calling thread's supplementary groups are the identity's; they go back to
// what they were when it ends. They decide nothing for root's own accesses (a file-system user of
// root reads and writes regardless), so a walk can hold them throughout and switch only the
// user and group ids around each look at the source (FileSystemIds).
class ThreadGroups {
 public:
  explicit ThreadGroups(const std::optional<FileSystemIdentity>& identity);
  ~ThreadGroups();
  ThreadGroups(const ThreadGroups&) = delete;
  ThreadGroups& operator=(const ThreadGroups&) = delete;
  bool ok() const { return !failed_; }

 private:
  bool changed_ = false;
  bool failed_ = false;
  std::vector<gid_t> previous_;
};

// While it lives, the calling thread's fsuid and fsgid are the identity's; they go back when it
// ends. The supplementary groups are ThreadGroups' business.
class FileSystemIds {
 public:
  explicit FileSystemIds(const std::optional<FileSystemIdentity>& identity);
  ~FileSystemIds();
  FileSystemIds(const FileSystemIds&) = delete;
  FileSystemIds& operator=(const FileSystemIds&) = delete;
  // False when the identity could not be taken: the caller must not go on as itself.
  bool ok() const { return !failed_; }

 private:
  bool changed_ = false;
  bool failed_ = false;
  uid_t previousUid_ = 0;
  gid_t previousGid_ = 0;
};

// Both at once, for a single look.
class ActingAs {
 public:
  explicit ActingAs(const std::optional<FileSystemIdentity>& identity)
      : groups_(identity), ids_(identity) {}
  bool ok() const { return groups_.ok() && ids_.ok(); }

 private:
  ThreadGroups groups_;
  FileSystemIds ids_;
};

}  // namespace lumora
