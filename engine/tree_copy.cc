#include "engine/tree_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/file_error.h"
#include "engine/tree_removal.h"
#include "platform/filesystem/directory_entries.h"
#include "platform/filesystem/file_data_copy.h"
#include "platform/filesystem/file_system_identity.h"
#include "platform/filesystem/unique_fd.h"
#include "platform/filesystem/writeback.h"
#include "platform/queue/serial_queue.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Files from this size on may be copied by the second thread.
constexpr off_t kSecondThreadBytes = off_t{1} << 20;

// Fills one opened destination file with the data of its source, on whichever thread runs it,
// with that thread's own copier.
using FileJob = std::move_only_function<Result<void>(FileDataCopier& copier)>;

// A second thread for large files: while it fills one, the walk goes on with the next entries,
// so that two files are in the kernel's hands at once. It takes a file only when it is idle;
// otherwise the walk copies the file itself.
class FileCopyWorker {
 public:
  // Takes `job` when idle and gives true; leaves it to the caller and gives false when busy.
  bool offer(FileJob& job) {
    if (busy_.exchange(true)) return false;
    queue_.async([this, job = std::make_shared<FileJob>(std::move(job))] {
      auto done = (*job)(copier_);
      if (!done) {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = done.error();
      }
      busy_ = false;
    });
    return true;
  }

  // Waits for the job in hand; the first failure of the jobs it ran.
  Result<void> finish() {
    queue_.sync([] {});
    std::lock_guard lock(mutex_);
    if (failure_) return std::unexpected(*failure_);
    return {};
  }

 private:
  FileDataCopier copier_;  // the queue's own
  std::atomic<bool> busy_{false};
  std::mutex mutex_;
  std::optional<Error> failure_;
  SerialQueue queue_{"TreeCopy"};  // last: its thread ends before anything it uses goes
};

class Copy {
 public:
  Copy(const BytesCopied& progress, PosixTreeCopier::Modes modes,
       const std::optional<FileSystemIdentity>& reader, EntryAdmission admission,
       const FileWritten& fileWritten)
      : progress_(progress),
        modes_(modes),
        reader_(reader),
        admission_(std::move(admission)),
        fileWritten_(fileWritten) {}

  // Waits for the file the second thread may still be filling; its failure, if any.
  Result<void> finish() { return worker_.finish(); }

  // Waits until everything the copy wrote is on disk: each file's data, then each folder's
  // entries, through descriptors of their own. Every file was handed to the disk as soon as it
  // was written, so this mostly waits for what is still on its way; and unlike a sync of the
  // whole file system it does not wait for what other programs left to write (a gigabyte just
  // unpacked, say).
  Result<void> makeDurable(const fs::path& destination) {
    for (const auto* items : {&writtenFiles_, &madeFolders_}) {
      const bool folders = items == &madeFolders_;
      for (const auto& inside : *items) {
        fs::path at = inside.empty() ? destination : destination / inside;
        UniqueFd fd(
            ::open(at.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (folders ? O_DIRECTORY : 0)));
        if (!fd || (folders ? ::fsync(fd.get()) : ::fdatasync(fd.get())) != 0) {
          return std::unexpected(fileError(errno, "copy", at.string()));
        }
      }
    }
    return {};
  }

  // The top of the tree: a folder stays 0700, its final mode is the caller's to give once the
  // copy is complete, so that nobody else reaches into a copy while it is written.
  Result<void> top(const std::filesystem::path& source, const std::filesystem::path& destination) {
    struct stat st;
    if (auto looked = asReader([&] { return ::lstat(source.c_str(), &st); }); looked != 0) {
      return std::unexpected(fileError(errno, "read", source.string()));
    }
    sourcePrefix_ = source.string() + "/";
    return entry(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), st, source.string(), 0);
  }

 private:
  // Runs a look at the source with the reader's file-system identity: the source is read only
  // as far as the reader could read it. Gives what `look` gives, -1 with EACCES when the
  // identity could not be taken.
  template <typename Look>
  auto asReader(Look look) -> decltype(look()) {
    FileSystemIds reader(reader_);
    if (!groups_.ok() || !reader.ok()) {
      errno = EACCES;
      return -1;
    }
    return look();
  }

  // The entry's path inside the tree, as the admission knows it; empty for the top.
  std::string inside(const std::string& path) const {
    if (path + "/" == sourcePrefix_) return {};
    return path.starts_with(sourcePrefix_) ? path.substr(sourcePrefix_.size()) : path;
  }

  Result<void> admit(const std::string& path, const struct stat& st, int depth) const {
    if (!admission_ || depth == 0) return {};
    return admission_(inside(path), st);
  }

  Result<void> entry(int srcDir, const char* srcName, int dstDir, const char* dstName,
                     const struct stat& st, const std::string& path, int depth) {
    if (auto admitted = admit(path, st, depth); !admitted) return admitted;
    if (S_ISREG(st.st_mode)) return file(srcDir, srcName, dstDir, dstName, path, depth);
    if (S_ISDIR(st.st_mode)) return directory(srcDir, srcName, dstDir, dstName, path, depth);
    if (S_ISLNK(st.st_mode)) return link(srcDir, srcName, dstDir, dstName, st, path);
    return std::unexpected(fileError(EOPNOTSUPP, "copy", path));
  }

  Result<void> file(int srcDir, const char* srcName, int dstDir, const char* dstName,
                    const std::string& path, int depth) {
    // Not blocking, so that a FIFO swapped in cannot hold the copy; what was opened is what
    // counts, not what the listing saw.
    UniqueFd in(asReader([&] {
      return ::openat(srcDir, srcName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
    if (!in) return std::unexpected(fileError(errno, "read", path));
    struct stat st;
    if (::fstat(in.get(), &st) != 0) return std::unexpected(fileError(errno, "read", path));
    if (!S_ISREG(st.st_mode)) return std::unexpected(fileError(EOPNOTSUPP, "copy", path));
    // Admitted again as opened: a file swapped or grown since the listing is held to the same.
    if (auto admitted = admit(path, st, depth); !admitted) return admitted;
    // Readable too: whoever is told of the written file reads it through this descriptor.
    UniqueFd out(
        ::openat(dstDir, dstName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out) return std::unexpected(fileError(errno, "copy", path));
    writtenFiles_.push_back(inside(path));
    // The names are made here, in the walk's order; the data may follow on the second thread.
    FileJob fill = [this, in = std::move(in), out = std::move(out), st,
                    path](FileDataCopier& copier) mutable {
      return this->fill(in.get(), std::move(out), st, path, copier);
    };
    if (st.st_size >= kSecondThreadBytes && worker_.offer(fill)) return {};
    return fill(copier_);
  }

  Result<void> fill(int in, UniqueFd out, const struct stat& st, const std::string& path,
                    FileDataCopier& copier) {
    ::posix_fadvise(in, 0, 0, POSIX_FADV_SEQUENTIAL);  // a hint: its failure changes nothing
    auto copied = sparse(st) ? sparseData(in, out.get(), st, path, copier)
                             : data(in, out.get(), static_cast<uint64_t>(st.st_size), path, copier);
    if (!copied) return copied;
    // The copy is complete only on disk: each file starts on its way now, while the next ones
    // are copied, instead of all at the end.
    startWriteback(out.get());
    if (fileWritten_) {
      UniqueFd told(::fcntl(out.get(), F_DUPFD_CLOEXEC, 0));
      if (!told) return std::unexpected(fileError(errno, "copy", path));
      fileWritten_(inside(path), std::move(told));
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::fchmod(out.get(), modeOf(st)) != 0 || ::futimens(out.get(), times) != 0) {
      return std::unexpected(fileError(errno, "copy", path));
    }
    // A write error can still surface when the file is closed.
    if (::close(out.release()) != 0) return std::unexpected(fileError(errno, "copy", path));
    return {};
  }

  // At most `size` bytes (the size the file had when it was opened): a file that grows while it
  // is copied does not make the copy grow with it.
  Result<void> data(int in, int out, uint64_t size, const std::string& path,
                    FileDataCopier& copier) {
    int errnum = copier.copy(
        in, out, [this](uint64_t bytes) { count(bytes); }, size);
    if (errnum != 0) return std::unexpected(fileError(errnum, "copy", path));
    return {};
  }

  void count(uint64_t bytes) {
    // Both threads count; the caller hears one total at a time, never a smaller one.
    std::lock_guard lock(progressMutex_);
    copied_ += bytes;
    if (progress_) progress_(copied_);
  }

  // Fewer blocks than its size needs: a file with holes, which is copied with its holes, so that
  // its copy takes no more of the disk than the original does.
  static bool sparse(const struct stat& st) {
    return static_cast<uint64_t>(st.st_blocks) * 512 < static_cast<uint64_t>(st.st_size);
  }

  Result<void> sparseData(int in, int out, const struct stat& st, const std::string& path,
                          FileDataCopier& copier) {
    const off_t size = st.st_size;
    off_t at = 0;
    while (at < size) {
      off_t dataStart = ::lseek(in, at, SEEK_DATA);
      if (dataStart < 0 && errno == ENXIO) break;  // only a hole is left
      if (dataStart < 0) return std::unexpected(fileError(errno, "read", path));
      if (dataStart >= size) break;
      off_t dataEnd = ::lseek(in, dataStart, SEEK_HOLE);
      if (dataEnd < 0) return std::unexpected(fileError(errno, "read", path));
      dataEnd = std::min(dataEnd, size);
      count(static_cast<uint64_t>(dataStart - at));  // the hole counts as copied
      // Finding the hole moved the source's position: both go to where the data starts.
      if (::lseek(in, dataStart, SEEK_SET) < 0 || ::lseek(out, dataStart, SEEK_SET) < 0) {
        return std::unexpected(fileError(errno, "copy", path));
      }
      auto copied = data(in, out, static_cast<uint64_t>(dataEnd - dataStart), path, copier);
      if (!copied) return copied;
      at = dataEnd;
    }
    count(static_cast<uint64_t>(size - std::min(at, size)));
    if (::ftruncate(out, size) != 0) return std::unexpected(fileError(errno, "copy", path));
    return {};
  }

  Result<void> directory(int srcDir, const char* srcName, int dstDir, const char* dstName,
                         const std::string& path, int depth) {
    constexpr int kOpenDirectory = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    if (depth > kMaximumTreeDepth) return std::unexpected(fileError(ELOOP, "copy", path));
    UniqueFd src(asReader([&] { return ::openat(srcDir, srcName, kOpenDirectory); }));
    if (!src) return std::unexpected(fileError(errno, "read", path));
    struct stat st;
    if (::fstat(src.get(), &st) != 0) return std::unexpected(fileError(errno, "read", path));
    // A source that holds the copy itself would be copied into itself without end.
    if (depth > 0 && st.st_dev == top_.st_dev && st.st_ino == top_.st_ino) {
      return std::unexpected(fileError(ELOOP, "copy", path));
    }
    // Owner-writable while it is filled; its own bits are set once its entries are in.
    if (::mkdirat(dstDir, dstName, 0700) != 0) {
      return std::unexpected(fileError(errno, "copy", path));
    }
    UniqueFd dst(::openat(dstDir, dstName, kOpenDirectory));
    if (!dst) return std::unexpected(fileError(errno, "copy", path));
    if (depth == 0 && ::fstat(dst.get(), &top_) != 0) {
      return std::unexpected(fileError(errno, "copy", path));
    }

    auto listed = forEachDirectoryEntry(
        src.get(),
        [&](const dirent& item) -> Result<void> {
          std::string childPath = path + "/" + item.d_name;
          struct stat childStat;
          if (asReader([&] {
                return ::fstatat(src.get(), item.d_name, &childStat, AT_SYMLINK_NOFOLLOW);
              }) != 0) {
            return std::unexpected(fileError(errno, "read", childPath));
          }
          return entry(src.get(), item.d_name, dst.get(), item.d_name, childStat, childPath,
                       depth + 1);
        },
        [&](int errnum) { return fileError(errnum, "read", path); });
    if (!listed) return listed;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    const mode_t mode = depth == 0 ? S_IRWXU : modeOf(st);
    if (::fchmod(dst.get(), mode) != 0 || ::futimens(dst.get(), times) != 0) {
      return std::unexpected(fileError(errno, "copy", path));
    }
    madeFolders_.push_back(inside(path));  // after its entries: the deepest folders first
    return {};
  }

  Result<void> link(int srcDir, const char* srcName, int dstDir, const char* dstName,
                    const struct stat& st, const std::string& path) {
    // st_size is the target's length; a link that changed meanwhile is read again.
    std::string target(static_cast<size_t>(st.st_size) + 1, '\0');
    while (true) {
      ssize_t n =
          asReader([&] { return ::readlinkat(srcDir, srcName, target.data(), target.size()); });
      if (n < 0) return std::unexpected(fileError(errno, "read", path));
      if (static_cast<size_t>(n) < target.size()) {
        target.resize(static_cast<size_t>(n));
        break;
      }
      target.resize(target.size() * 2);
    }
    if (::symlinkat(target.c_str(), dstDir, dstName) != 0) {
      return std::unexpected(fileError(errno, "copy", path));
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::utimensat(dstDir, dstName, times, AT_SYMLINK_NOFOLLOW) != 0) {
      return std::unexpected(fileError(errno, "copy", path));
    }
    return {};
  }

  mode_t modeOf(const struct stat& st) const {
    return modes_ == PosixTreeCopier::Modes::rootInstalled ? rootInstalledMode(st.st_mode)
                                                           : st.st_mode & 07777;
  }

  const BytesCopied& progress_;
  const PosixTreeCopier::Modes modes_;
  const std::optional<FileSystemIdentity>& reader_;
  const EntryAdmission admission_;
  const FileWritten& fileWritten_;
  std::string sourcePrefix_;
  // The reader's groups for the whole walk; each look switches the user and group ids only.
  ThreadGroups groups_{reader_};
  struct stat top_ {};                     // the copy's top folder, once made
  std::vector<std::string> writtenFiles_;  // the walk's own, as it makes each file's name
  std::vector<std::string> madeFolders_;   // the walk's own
  std::mutex progressMutex_;
  uint64_t copied_ = 0;    // under progressMutex_
  FileDataCopier copier_;  // the walk's own
  FileCopyWorker worker_;  // last: its thread ends before anything it uses goes
};

}  // namespace

Result<void> TreeCopier::moveTree(const fs::path& source, const fs::path& destination) {
  if (::rename(source.c_str(), destination.c_str()) != 0) {
    return std::unexpected(fileError(errno, "move", source.string()));
  }
  return {};
}

mode_t rootInstalledMode(mode_t mode) {
  mode &= 07777 & ~(S_ISUID | S_ISGID | S_IWGRP | S_IWOTH);
  const mode_t ownerReadRun = mode & (S_IRUSR | S_IXUSR);
  return mode | ownerReadRun >> 3 | ownerReadRun >> 6;
}

Result<void> applyRootInstalledModes(const fs::path& root) {
  std::error_code ec;
  auto clear = [](const fs::path& at) -> Result<void> {
    struct stat st;
    if (::lstat(at.c_str(), &st) != 0)
      return std::unexpected(fileError(errno, "read", at.string()));
    if (S_ISLNK(st.st_mode) || rootInstalledMode(st.st_mode) == (st.st_mode & 07777)) return {};
    if (::fchmodat(AT_FDCWD, at.c_str(), rootInstalledMode(st.st_mode), AT_SYMLINK_NOFOLLOW) != 0) {
      return std::unexpected(fileError(errno, "copy", at.string()));
    }
    return {};
  };
  // The root first and each folder before its contents: a folder that others may write to is
  // closed before anything in it is looked at.
  if (auto cleared = clear(root); !cleared) return cleared;
  if (!fs::is_directory(fs::symlink_status(root, ec))) return {};
  fs::recursive_directory_iterator it(root, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (auto cleared = clear(it->path()); !cleared) return cleared;
  }
  if (ec) return std::unexpected(fileError(ec.value(), "read", root.string()));
  return {};
}

Result<void> PosixTreeCopier::copyTree(const fs::path& source, const fs::path& destination,
                                       const BytesCopied& progress) {
  EntryAdmission admission;
  if (admission_) {
    ActingAs reader(sourceReader_);
    auto made =
        reader.ok()
            ? admission_(source)
            : Result<EntryAdmission>(std::unexpected(fileError(EACCES, "read", source.string())));
    if (!made) return std::unexpected(made.error());
    admission = std::move(*made);
  }
  Copy copy(progress, modes_, sourceReader_, std::move(admission), fileWritten_);
  auto walked = copy.top(source, destination);
  auto filled = copy.finish();
  if (!walked) return walked;
  if (!filled) return filled;
  return copy.makeDurable(destination);
}

Result<uint64_t> treeByteSize(const fs::path& root,
                              const std::optional<FileSystemIdentity>& reader) {
  ActingAs asReader(reader);
  if (!asReader.ok()) return std::unexpected(fileError(EACCES, "read", root.string()));
  std::error_code ec;
  auto fail = [&](const fs::path& at) {
    return std::unexpected(fileError(ec.value(), "read", at.string()));
  };
  auto status = fs::symlink_status(root, ec);
  if (ec) return fail(root);
  if (fs::is_regular_file(status)) {
    auto size = fs::file_size(root, ec);
    if (ec) return fail(root);
    return size;
  }
  if (!fs::is_directory(status)) return 0;
  uint64_t total = 0;
  fs::recursive_directory_iterator it(root, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it.depth() >= kMaximumTreeDepth)
      return std::unexpected(fileError(ELOOP, "read", root.string()));
    auto entryStatus = it->symlink_status(ec);
    if (ec) return fail(it->path());
    if (fs::is_regular_file(entryStatus)) {
      total += it->file_size(ec);
      if (ec) return fail(it->path());
    }
  }
  if (ec) return fail(root);
  return total;
}

}  // namespace lumora
