#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/error/error.h"
#include "platform/filesystem/unique_fd.h"

namespace lumora {

// A helper tool that the agent is about to bless, opened once without following a link: it is
// a regular file owned by root that neither group nor others may write, and its SHA-256 is one
// of the digests the agent was built to trust (the stand-in for a code-signing requirement).
// Every later read (its embedded lists, its copy) goes through the same descriptor, so that
// nothing can swap the file between the check and the use.
class TrustedHelper {
 public:
  static Result<TrustedHelper> open(const std::filesystem::path& file,
                                    const std::vector<std::string>& trustedDigests);

  int fd() const { return fd_.get(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  TrustedHelper(UniqueFd fd, std::filesystem::path path)
      : fd_(std::move(fd)), path_(std::move(path)) {}

  UniqueFd fd_;
  std::filesystem::path path_;
};

}  // namespace lumora
