#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/filesystem/unique_fd.h"

namespace lumora {

// The SHA-256 of each file a copy wrote, taken from the copy itself right after its data were
// written (it lies in a folder only this process can reach), on threads of its own while the copy
// goes on with the next files: a check of the copy against the vendor's seal compares these
// instead of reading every file a second time. Keyed by the file's path inside the copied tree
// ("Contents/x").
class WrittenDigests {
 public:
  WrittenDigests() = default;
  WrittenDigests(const WrittenDigests&) = delete;
  WrittenDigests& operator=(const WrittenDigests&) = delete;
  ~WrittenDigests();

  // Takes the digest of the file open at `file` (from its start; the descriptor is this
  // object's now) on one of its threads; on the caller's thread when many files already wait,
  // so that a fast copy cannot run far ahead of the hashing with ever more files open. A file
  // that cannot be read gets no digest, and is read again by the check.
  void digest(const std::string& path, UniqueFd file);
  // The digest of the file at `path`, once every digest asked for has been taken.
  std::optional<std::string> find(const std::string& path) const;

 private:
  struct Job {
    std::string path;
    UniqueFd file;
  };
  void take(Job job);
  void work();

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<Job> waiting_;                     // under mutex_
  size_t running_ = 0;                          // under mutex_
  bool ending_ = false;                         // under mutex_
  std::map<std::string, std::string> digests_;  // under mutex_
  std::vector<std::thread> threads_;            // started by the first digest asked for
};

}  // namespace lumora
