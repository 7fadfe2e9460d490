/*
 * Takes a label's job lock by opening, or creating with mode 0600, "<label>.lock" beside the
 * label's socket and holding an exclusive flock on it without waiting, so the lock lasts as long
 * as the returned object's descriptor.
 */
#include "agent/job_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/service_management/service_management_error.h"

namespace lumora {

Result<JobLock> JobLock::take(const ServiceLocations& locations, const std::string& label) {
  auto path = locations.serviceSocket(label).parent_path() / (label + ".lock");
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (!fd) return std::unexpected(posixError(errno, "Cannot open " + path.string()));
  // A signal that interrupts flock is retried; a lock held elsewhere (EWOULDBLOCK) becomes the
  // EBUSY error, and any other failure becomes a POSIX error.
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      return std::unexpected(
          PlatformError(kServiceManagementErrorDomain, EBUSY,
                        "The job " + label +
                            " is in use by another installation; try again once it has finished"));
    }
    return std::unexpected(posixError(errno, "Cannot lock " + path.string()));
  }
  return JobLock(std::move(fd));
}

}  // namespace lumora
