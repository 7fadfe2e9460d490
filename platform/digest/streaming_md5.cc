#include "platform/digest/streaming_md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace lumora {

StreamingMd5::StreamingMd5() : hasher_([this] { hashQueued(); }) {
  filling_.reserve(kChunkSize);
}

StreamingMd5::~StreamingMd5() {
  if (hasher_.joinable()) finish();
}

void StreamingMd5::append(std::string_view bytes) {
  while (!bytes.empty()) {
    size_t taken = std::min(bytes.size(), kChunkSize - filling_.size());
    filling_.insert(filling_.end(), bytes.data(), bytes.data() + taken);
    bytes.remove_prefix(taken);
    if (filling_.size() < kChunkSize) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.size() < kMaximumQueued; });
    queued_.push_back(std::move(filling_));
    filling_ = {};
    filling_.reserve(kChunkSize);
    changed_.notify_all();
  }
}

std::optional<std::string> StreamingMd5::finish() {
  {
    std::lock_guard lock(mutex_);
    if (!filling_.empty()) queued_.push_back(std::move(filling_));
    finished_ = true;
  }
  changed_.notify_all();
  if (hasher_.joinable()) hasher_.join();
  if (failed_) return std::nullopt;
  return digest_;
}

void StreamingMd5::hashQueued() {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  EVP_MD_CTX_free);
  bool ok = context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1;
  for (;;) {
    std::vector<char> chunk;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !queued_.empty() || finished_; });
      if (queued_.empty()) break;
      chunk = std::move(queued_.front());
      queued_.pop_front();
    }
    changed_.notify_all();
    if (ok) ok = EVP_DigestUpdate(context.get(), chunk.data(), chunk.size()) == 1;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (ok) ok = EVP_DigestFinal_ex(context.get(), digest, &length) == 1;
  std::string text;
  for (unsigned int i = 0; ok && i < length; ++i) text += fmt::format("{:02x}", digest[i]);
  std::lock_guard lock(mutex_);
  failed_ = !ok;
  digest_ = std::move(text);
}

}  // namespace lumora
