/*
 * Hashes written files on up to four threads that the first digest call starts; they take Jobs
 * from waiting_ under mutex_, and changed_ signals every change. digest queues a job, or hashes it
 * on the caller's thread once 64 wait. take hashes outside the lock, then stores or erases the
 * digest. find waits until nothing waits or runs. The destructor sets ending_ and joins the
 * threads, which empty the queue first.
 */
#include "engine/written_digests.h"

#include <algorithm>

#include "platform/digest/sha256.h"

namespace lumora {
namespace {

// Files open and waiting for a hashing thread at most.
constexpr size_t kMostWaiting = 64;

}  // namespace

WrittenDigests::~WrittenDigests() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void WrittenDigests::digest(const std::string& path, UniqueFd file) {
  std::unique_lock lock(mutex_);
  if (threads_.empty()) {
    // hardware_concurrency may give 0; the clamp turns that into one thread.
    const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    for (size_t i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  }
  if (waiting_.size() >= kMostWaiting) {
    // Counted before unlocking, so a find in between waits for this job.
    ++running_;
    lock.unlock();
    take(Job{path, std::move(file)});
    return;
  }
  waiting_.push_back(Job{path, std::move(file)});
  changed_.notify_all();
}

std::optional<std::string> WrittenDigests::find(const std::string& path) const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && running_ == 0; });
  auto found = digests_.find(path);
  if (found == digests_.end()) return std::nullopt;
  return found->second;
}

// Hashes one file outside the lock (running_ counts it), then keeps its digest.
void WrittenDigests::take(Job job) {
  auto sha256 = sha256OfDescriptor(job.file.get());
  job.file = UniqueFd();
  {
    std::lock_guard lock(mutex_);
    if (sha256) {
      digests_[job.path] = std::move(*sha256);
    } else {
      // A failed read drops an earlier digest of the same path.
      digests_.erase(job.path);
    }
    --running_;
  }
  changed_.notify_all();
}

void WrittenDigests::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // ending, with nothing left to hash
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    lock.unlock();
    take(std::move(job));
    lock.lock();
  }
}

}  // namespace lumora
