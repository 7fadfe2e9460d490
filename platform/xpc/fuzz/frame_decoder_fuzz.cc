// libFuzzer target: arbitrary bytes through the frame decoder, fed in uneven pieces. Whatever
// decodes must encode back to the very bytes it came from. testing/fuzz/run_fuzz.sh builds it.
#include <cstdlib>
#include <vector>

#include "platform/xpc/xpc_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumora::FrameDecoder decoder;
  size_t position = 0;
  size_t consumedByFrames = 0;
  size_t piece = size > 0 ? (data[0] % 13) + 1 : 1;
  while (position < size) {
    size_t length = std::min(piece, size - position);
    decoder.feed(data + position, length);
    position += length;
    while (auto frame = decoder.next()) {
      auto bytes = lumora::encodeFrame(*frame);
      if (!bytes || consumedByFrames + bytes->size() > size ||
          !std::equal(bytes->begin(), bytes->end(), data + consumedByFrames)) {
        std::abort();
      }
      consumedByFrames += bytes->size();
    }
  }
  return 0;
}
