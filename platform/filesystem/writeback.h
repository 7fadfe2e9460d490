#pragma once

#include <filesystem>

namespace lumora {

// Asks the system to start writing the regular file's changed data to disk, and returns without
// waiting for it: a file that a later sync must find on disk is written while the processor is
// busy with something else, instead of during that sync. Only a hint: the data reach the disk in
// any case, and a file that cannot be opened (or is not a regular file) changes nothing.
void startWriteback(const std::filesystem::path& file);

}  // namespace lumora
