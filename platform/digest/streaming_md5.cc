/*
 * Computes MD5, and optionally SHA-256, of bytes appended over time. It gathers them into 4 MiB
 * chunks and hands each full chunk to one worker thread per digest. The producer calls append and
 * then finish. Each HashingThread keeps a bounded queue guarded by its mutex and condition
 * variable. Its finish wakes the worker, waits for the queue to drain and the thread to be joined,
 * and then reads the digest the worker stored.
 */
#include "platform/digest/streaming_md5.h"

#include <openssl/evp.h>

#include "platform/digest/evp_digest.h"

namespace lumora {

StreamingMd5::StreamingMd5(bool withSha256)
    : md5_(std::make_unique<HashingThread>(EVP_md5())),
      sha256Thread_(withSha256 ? std::make_unique<HashingThread>(EVP_sha256()) : nullptr) {
  // Reserving the full chunk up front keeps the buffer from regrowing as it fills.
  filling_.reserve(kChunkSize);
}

StreamingMd5::~StreamingMd5() {
  // Destroying the object without calling finish still drains and joins both workers.
  if (!finished_) finish();
}

void StreamingMd5::append(std::string_view bytes) {
  size_ += bytes.size();
  while (!bytes.empty()) {
    // Copies at most what fits in the current chunk; e.g. 5 MiB appended to an empty buffer hands
    // on 4 MiB and keeps 1 MiB.
    size_t taken = std::min(bytes.size(), kChunkSize - filling_.size());
    filling_.insert(filling_.end(), bytes.data(), bytes.data() + taken);
    bytes.remove_prefix(taken);
    if (filling_.size() == kChunkSize) handOn();
  }
}

// Both digests read the same chunk.
void StreamingMd5::handOn() {
  // The full buffer becomes one shared, read-only chunk that both workers can use without a copy.
  // filling_ is reset after the move because a moved-from vector's state is unspecified.
  auto chunk = std::make_shared<const std::vector<char>>(std::move(filling_));
  filling_ = {};
  filling_.reserve(kChunkSize);
  // add blocks while this worker already has kMaximumQueued chunks waiting, which bounds memory to
  // a few chunks per digest.
  md5_->add(chunk);
  if (sha256Thread_) sha256Thread_->add(std::move(chunk));
}

std::optional<std::string> StreamingMd5::finish() {
  if (!finished_) {
    finished_ = true;
    // The last, partial chunk is handed on only if it holds bytes, so no empty chunk is queued.
    if (!filling_.empty()) handOn();
    std::string md5 = md5_->finish();
    if (sha256Thread_) sha256_ = sha256Thread_->finish();
    // An empty hexadecimal string marks a worker's failure. A failure of either worker leaves
    // digest_ unset, and sha256() then gives nothing too.
    bool failed = md5.empty() || (sha256Thread_ && sha256_.empty());
    if (!failed) digest_ = std::move(md5);
  }
  // Later calls return the stored result without hashing again.
  return digest_;
}

std::optional<std::string> StreamingMd5::sha256() const {
  if (!digest_ || sha256_.empty()) return std::nullopt;
  return sha256_;
}

StreamingMd5::HashingThread::HashingThread(const EVP_MD* kind)
    : thread_([this, kind] { run(kind); }) {}

StreamingMd5::HashingThread::~HashingThread() {
  if (thread_.joinable()) finish();
}

void StreamingMd5::HashingThread::add(std::shared_ptr<const std::vector<char>> chunk) {
  std::unique_lock lock(mutex_);
  // Waits for room under the mutex; the worker's notify after each pop wakes this wait.
  changed_.wait(lock, [this] { return queued_.size() < kMaximumQueued; });
  queued_.push_back(std::move(chunk));
  changed_.notify_all();
}

std::string StreamingMd5::HashingThread::finish() {
  {
    std::lock_guard lock(mutex_);
    // The flag ends the worker only once its queue is empty, so every chunk added before finish is
    // still hashed.
    finished_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  return digest_;
}

void StreamingMd5::HashingThread::run(const EVP_MD* kind) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  EVP_MD_CTX_free);
  bool ok = context && EVP_DigestInit_ex(context.get(), kind, nullptr) == 1;
  for (;;) {
    std::shared_ptr<const std::vector<char>> chunk;
    {
      std::unique_lock lock(mutex_);
      // Sleeps until there is a chunk or finish was called. The chunk is hashed outside the lock,
      // so the producer can queue more in the meantime.
      changed_.wait(lock, [this] { return !queued_.empty() || finished_; });
      if (queued_.empty()) break;
      chunk = std::move(queued_.front());
      queued_.pop_front();
    }
    changed_.notify_all();
    // After one failed update, the remaining chunks are taken but not hashed, and the digest comes
    // out empty.
    if (ok) ok = EVP_DigestUpdate(context.get(), chunk->data(), chunk->size()) == 1;
  }
  // digest_ is written before the thread ends, and the join in finish makes it visible to the
  // caller.
  digest_ = ok ? finishHex(context.get()) : "";
}

}  // namespace lumora
