#pragma once

#include <cstdint>

namespace lumora {

// How far a package transfer is: the bytes on disk of the bytes the server announced.
struct DownloadProgress {
  int64_t bytes = 0;
  int64_t totalBytes = 0;  // more than zero

  double ratio() const { return static_cast<double>(bytes) / static_cast<double>(totalBytes); }
  bool operator==(const DownloadProgress&) const = default;
};

}  // namespace lumora
