#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/error/error.h"
#include "platform/filesystem/file_system_identity.h"
#include "platform/filesystem/unique_fd.h"

namespace lumora {

// Called after every chunk with the number of file bytes copied so far.
using BytesCopied = std::function<void(uint64_t bytesCopied)>;

// Asked before each entry below the top of a copy is made, with its path inside the tree
// ("Contents/x") and what it is (a file: as opened); an error refuses the copy before anything of
// that entry is written. The helper admits only what the vendor's seal lists, of the sealed type
// and size, so that no unsealed, swollen or sparse file makes root write.
using EntryAdmission = std::function<Result<void>(const std::string& path, const struct stat& st)>;
// Gives the admission for one copy from its source (looked at with the reader's identity).
using AdmissionFactory = std::function<Result<EntryAdmission>(const std::filesystem::path& source)>;

// Told of each regular file of a copy once its data are written, with its path inside the tree
// and a descriptor of the copy, open for reading, that is the receiver's to keep: the helper takes
// the digest of what it wrote there, beside the copy, instead of reading the copy again.
using FileWritten = std::function<void(const std::string& path, UniqueFd file)>;

// Why an interface: tests wrap the real copy to make it fail. The real one is PosixTreeCopier.
class TreeCopier {
 public:
  virtual ~TreeCopier() = default;
  // Copies the tree at `source` to `destination`, which must not exist yet. A folder's copy keeps
  // mode 0700 at its top: the caller gives it its final mode once the copy is complete. On
  // success everything the copy wrote is on disk (its files' data and its folders' entries, made
  // durable through their own descriptors: the rest of the file system is not waited for). On
  // failure a partial copy may be left at `destination`; removing it is the caller's business.
  virtual Result<void> copyTree(const std::filesystem::path& source,
                                const std::filesystem::path& destination,
                                const BytesCopied& progress) = 0;
  // Moves the tree at `source` to `destination`, which must not exist yet, with one rename: no
  // byte is written. Fails (EXDEV) when the two lie on different file systems; nothing has
  // changed then.
  virtual Result<void> moveTree(const std::filesystem::path& source,
                                const std::filesystem::path& destination);
};

// Regular files with their contents, permission bits and modification times (holes stay holes);
// directories with their permission bits; symbolic links as links, never followed. Anything else
// (pipes, sockets, devices) has no place in a bundle and fails the copy; so do a tree deeper than
// kMaximumTreeDepth and a source that holds the copy. A file is copied up to the size it had
// when opened. File data moves in the kernel where it can (copy_file_range, then sendfile),
// through a large buffer otherwise.
//
// `modes`: the copy keeps the permission bits as they are, or gives every item the mode root
// installs for every user (rootInstalledMode).
// `sourceReader`: whose file-system identity the walk takes whenever it looks at or opens the
// source (root copying for a user reads only what that user could); nothing: its own.
// `admission` and `fileWritten`: see above; nothing: every entry is admitted, nobody is told.
class PosixTreeCopier final : public TreeCopier {
 public:
  enum class Modes { asTheyAre, rootInstalled };
  explicit PosixTreeCopier(Modes modes = Modes::asTheyAre,
                           std::optional<FileSystemIdentity> sourceReader = std::nullopt,
                           AdmissionFactory admission = {}, FileWritten fileWritten = {})
      : modes_(modes),
        sourceReader_(std::move(sourceReader)),
        admission_(std::move(admission)),
        fileWritten_(std::move(fileWritten)) {}
  Result<void> copyTree(const std::filesystem::path& source,
                        const std::filesystem::path& destination,
                        const BytesCopied& progress) override;

 private:
  Modes modes_;
  std::optional<FileSystemIdentity> sourceReader_;
  AdmissionFactory admission_;
  FileWritten fileWritten_;
};

// The mode root gives what it installs for every user of the machine: no setuid or setgid bit,
// nobody but the owner may write, and what the owner may read or run, everybody may (a bundle
// unpacked under a narrow umask must still run for every user).
mode_t rootInstalledMode(mode_t mode);

// Gives every item of the tree at `root`, the root included, its rootInstalledMode; links are
// neither followed nor changed.
Result<void> applyRootInstalledModes(const std::filesystem::path& root);

// The sum of the sizes of the regular files in the tree (links are not followed), looked at with
// `reader`'s file-system identity when one is given.
Result<uint64_t> treeByteSize(const std::filesystem::path& root,
                              const std::optional<FileSystemIdentity>& reader = std::nullopt);

}  // namespace lumora
