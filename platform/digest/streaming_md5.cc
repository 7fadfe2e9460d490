#include "platform/digest/streaming_md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/digest/evp_digest.h"

namespace lumora {

StreamingMd5::StreamingMd5(bool withSha256)
    : withSha256_(withSha256), hasher_([this] { hashQueued(); }) {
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

std::optional<std::string> StreamingMd5::sha256() const {
  if (failed_ || sha256_.empty()) return std::nullopt;
  return sha256_;
}

namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

}  // namespace

void StreamingMd5::hashQueued() {
  Context md5(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  Context sha256(withSha256_ ? EVP_MD_CTX_new() : nullptr, EVP_MD_CTX_free);
  bool ok =
      md5 && EVP_DigestInit_ex(md5.get(), EVP_md5(), nullptr) == 1 &&
      (!withSha256_ || (sha256 && EVP_DigestInit_ex(sha256.get(), EVP_sha256(), nullptr) == 1));
  uint64_t size = 0;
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
    if (ok) {
      ok = EVP_DigestUpdate(md5.get(), chunk.data(), chunk.size()) == 1 &&
           (!withSha256_ || EVP_DigestUpdate(sha256.get(), chunk.data(), chunk.size()) == 1);
    }
    size += chunk.size();
  }
  std::string md5Text = ok ? finishHex(md5.get()) : "";
  std::string sha256Text = ok && withSha256_ ? finishHex(sha256.get()) : "";
  ok = ok && !md5Text.empty() && (!withSha256_ || !sha256Text.empty());
  std::lock_guard lock(mutex_);
  failed_ = !ok;
  digest_ = std::move(md5Text);
  sha256_ = std::move(sha256Text);
  size_ = size;
}

}  // namespace lumora
