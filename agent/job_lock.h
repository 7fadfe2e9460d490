#pragma once

#include <string>

#include "platform/error/error.h"
#include "platform/filesystem/unique_fd.h"
#include "platform/service_management/service_locations.h"

namespace lumora {

// Who has a label's job loaded on this machine: an exclusive lock on
// "<system root>/var/run/<label>.lock", held for as long as an agent has the job (or as a
// supervisor tidies after a killed agent). Two users' installations would otherwise replace each
// other's socket and remove each other's job files. The lock goes with the object (or with the
// process, however it ends).
class JobLock {
 public:
  // Takes the lock without waiting; fails with EBUSY ("… is in use …") when another process
  // holds it. The socket's folder must exist and be root's.
  static Result<JobLock> take(const ServiceLocations& locations, const std::string& label);

 private:
  explicit JobLock(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;
};

}  // namespace lumora
