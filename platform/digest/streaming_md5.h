#pragma once

#include <openssl/evp.h>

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
// same pass, each digest computed on a thread of its own so that hashing runs beside the
// transfer instead of after it: a fresh download is verified without reading the file a second
// time, and the SHA-256 costs no time the MD5 does not already take. The producer blocks only
// when a digest falls behind by more than a few buffers. Use from one producer thread.
class StreamingMd5 {
 public:
  explicit StreamingMd5(bool withSha256 = true);
  // Waits for the hashing threads.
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
  // One digest of the chunks handed to it, on its own thread.
  class HashingThread {
   public:
    explicit HashingThread(const EVP_MD* kind);
    ~HashingThread();
    HashingThread(const HashingThread&) = delete;
    HashingThread& operator=(const HashingThread&) = delete;

    // Blocks while a few chunks are still waiting.
    void add(std::shared_ptr<const std::vector<char>> chunk);
    // Waits for the chunks added; the digest in hexadecimal, empty when it failed.
    std::string finish();

   private:
    void run(const EVP_MD* kind);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<const std::vector<char>>> queued_;
    bool finished_ = false;
    std::string digest_;  // written by the thread before it ends
    std::thread thread_;
  };

  static constexpr size_t kChunkSize = 4 * 1024 * 1024;
  static constexpr size_t kMaximumQueued = 4;

  void handOn();

  std::vector<char> filling_;  // producer only
  std::unique_ptr<HashingThread> md5_;
  std::unique_ptr<HashingThread> sha256Thread_;  // when asked for
  bool finished_ = false;
  std::optional<std::string> digest_;
  std::string sha256_;
  uint64_t size_ = 0;
};

}  // namespace lumora
