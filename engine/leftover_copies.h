#pragma once

#include <filesystem>

namespace lumora {

// Tidies what installations that ended early left beside `destination` (the installed bundle's
// path): an installed copy that a swap had set aside while nothing is at the destination goes
// back; every other leftover staging or replaced copy is removed. Only this process's user's
// own folders count: anything else of that name (a link, a file, another user's folder) is left
// alone and logged, so that nobody can make this process change something that is not its own.
// Failures are logged; the installation goes on.
void removeLeftoverCopies(const std::filesystem::path& destination);

}  // namespace lumora
