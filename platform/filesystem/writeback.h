#pragma once

#include <filesystem>

namespace lumora {

// Asks the system to start writing the regular file's changed data to disk, without waiting for
// the disk to confirm it: a file that a later sync must find on disk is written while the
// processor is busy with something else, instead of during that sync. Handing over blocks until
// the disk's queue has taken the data, which for a large file takes about as long as the writing
// itself: callers run it on a worker. Only a hint: the data reach the disk in any case, and a
// file that cannot be opened (or is not a regular file) changes nothing.
void startWriteback(const std::filesystem::path& file);
// The same for a regular file this process has open for writing.
void startWriteback(int fd);

}  // namespace lumora
