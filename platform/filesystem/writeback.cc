#include "platform/filesystem/writeback.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/filesystem/unique_fd.h"

namespace lumora {

void startWriteback(const std::filesystem::path& file) {
  // Never through a link, and without blocking on a pipe somebody put in its place.
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  startWriteback(fd.get());
}

void startWriteback(int fd) {
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

}  // namespace lumora
