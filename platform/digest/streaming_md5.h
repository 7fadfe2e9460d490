#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lumora {

// The MD5 digest of bytes as they arrive, their count and, when asked for, their SHA-256 in the
// same pass, computed on a thread of its own so that hashing runs beside the transfer instead of
// after it: a fresh download is verified without reading the file a second time. The producer
// blocks only when the hashing falls behind by more than a few buffers. Use from one producer
// thread.
class StreamingMd5 {
 public:
  explicit StreamingMd5(bool withSha256 = true);
  // Waits for the hashing thread.
  ~StreamingMd5();
  StreamingMd5(const StreamingMd5&) = delete;
  StreamingMd5& operator=(const StreamingMd5&) = delete;

  void append(std::string_view bytes);
  // The digest of everything appended, as 32 lower-case hexadecimal characters; nothing when
  // the digest could not be computed. No append may follow.
  std::optional<std::string> finish();
  // After finish(): the SHA-256 of everything appended (64 lower-case hexadecimal characters;
  // nothing when it was not asked for or could not be computed) and how many bytes that was.
  std::optional<std::string> sha256() const;
  uint64_t size() const { return size_; }

 private:
  void hashQueued();

  static constexpr size_t kChunkSize = 4 * 1024 * 1024;
  static constexpr size_t kMaximumQueued = 4;

  const bool withSha256_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<char>> queued_;  // full chunks waiting for the hashing thread
  std::vector<char> filling_;             // producer only
  bool finished_ = false;
  bool failed_ = false;
  std::string digest_;
  std::string sha256_;
  uint64_t size_ = 0;
  std::thread hasher_;
};

}  // namespace lumora
