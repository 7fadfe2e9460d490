/*
 * Writes and checks a bundle's seal, a signed JSON manifest in kSealFolder that lists each entry's
 * path, type, and mode, size, digest or link target. writeBundleSeal lists the tree in sorted
 * order, signs the dumped manifest with Ed25519, and writes it with a base64 signature. Checking
 * verifies the signature against the trusted keys before parsing the manifest, and compares the
 * identifier and version with Info.plist. TreeCheck then walks the tree, ticking off each entry,
 * reports sealed entries that were never met, and finally hashes the collected files on a few
 * threads. sealAdmission instead returns a test for one entry at a time, checking type and size.
 */
#include "engine/bundle_seal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>
#include <thread>

#include "engine/browser_bundle_errors.h"
#include "engine/tree_copy.h"
#include "engine/tree_removal.h"
#include "platform/bundle/bundle.h"
#include "platform/digest/ed25519_signature.h"
#include "platform/digest/sha256.h"
#include "platform/filesystem/directory_entries.h"
#include "platform/filesystem/unique_fd.h"
#include "platform/log/logger.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Far more than the seal of any bundle, far less than what could exhaust root's memory.
constexpr size_t kMaximumManifestBytes = size_t{32} << 20;
// Both files are read before the signature is checked, so these limits refuse an oversized file
// before reading it.
constexpr size_t kMaximumSignatureBytes = 4096;

enum class EntryType { directory, file, link };

struct SealedEntry {
  EntryType type = EntryType::file;
  mode_t mode = 0;
  uint64_t size = 0;
  std::string sha256;
  std::string target;
};

struct Seal {
  std::string identifier;
  std::string version;
  std::map<std::string, SealedEntry> entries;
};

// A difference between the bundle and its seal, or a seal that cannot be read.
struct Difference {
  std::string text;
};
template <typename T>
using Checked = std::expected<T, Difference>;

// Reads a regular file of at most `maximum` bytes. O_NOFOLLOW refuses a link. O_NONBLOCK and
// O_NOCTTY keep a FIFO or device from blocking or becoming a terminal before fstat refuses it.
std::optional<std::string> readSmallFile(int folder, const char* name, size_t maximum) {
  UniqueFd fd(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<uint64_t>(st.st_size) > maximum) {
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(st.st_size), '\0');
  size_t total = 0;
  while (total < bytes.size()) {
    ssize_t got =
        ::pread(fd.get(), bytes.data() + total, bytes.size() - total, static_cast<off_t>(total));
    // A file that ends before its stat size (for example, truncated meanwhile) or fails to read
    // gives nothing.
    if (got <= 0) return std::nullopt;
    total += static_cast<size_t>(got);
  }
  return bytes;
}

// The signature is written with a trailing newline, and this strips it, along with any other
// surrounding space, before decoding.
std::string trimmed(std::string text) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  return text.substr(start);
}

// Accepts only relative paths made of non-empty components other than "." and "..". "a/b" passes;
// "/a", "a/", "a//b" and "a/../b" do not. So no sealed path can name something outside the bundle
// or alias another entry.
bool plainPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    auto part = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// Exactly four octal digits: "0755" gives 493, while "755" and "0800" are refused.
std::optional<mode_t> parsedMode(const std::string& text) {
  if (text.size() != 4) return std::nullopt;
  mode_t mode = 0;
  for (char c : text) {
    if (c < '0' || c > '7') return std::nullopt;
    mode = mode * 8 + static_cast<mode_t>(c - '0');
  }
  return mode;
}

// Exactly 64 lowercase hex digits; an uppercase digit is refused.
bool lowerHex64(const std::string& text) {
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// The manifest's entries, read only once its signature has verified.
Checked<Seal> parsedSeal(const std::string& manifest) {
  auto unreadable = [](const std::string& why) {
    return std::unexpected(Difference{"seal unreadable: " + why});
  };
  // With exceptions off, invalid JSON yields a discarded value instead of throwing.
  auto json = nlohmann::json::parse(manifest, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return unreadable("not a JSON object");
  Seal seal;
  if (!json.contains("BundleIdentifier") || !json["BundleIdentifier"].is_string() ||
      !json.contains("Version") || !json["Version"].is_string() || !json.contains("Entries") ||
      !json["Entries"].is_array()) {
    return unreadable("BundleIdentifier, Version or Entries missing");
  }
  seal.identifier = json["BundleIdentifier"].get<std::string>();
  seal.version = json["Version"].get<std::string>();
  // A single malformed entry makes the whole seal unreadable.
  for (const auto& item : json["Entries"]) {
    if (!item.is_object() || !item.contains("Path") || !item["Path"].is_string() ||
        !item.contains("Type") || !item["Type"].is_string()) {
      return unreadable("an entry without Path or Type");
    }
    std::string path = item["Path"].get<std::string>();
    if (!plainPath(path)) return unreadable("the path " + path);
    std::string type = item["Type"].get<std::string>();
    SealedEntry entry;
    if (type == "link") {
      entry.type = EntryType::link;
      if (!item.contains("Target") || !item["Target"].is_string()) {
        return unreadable(path + " has no Target");
      }
      entry.target = item["Target"].get<std::string>();
    } else if (type == "directory" || type == "file") {
      entry.type = type == "file" ? EntryType::file : EntryType::directory;
      auto mode = item.contains("Mode") && item["Mode"].is_string()
                      ? parsedMode(item["Mode"].get<std::string>())
                      : std::nullopt;
      if (!mode) return unreadable(path + " has no Mode");
      entry.mode = *mode;
      if (entry.type == EntryType::file) {
        if (!item.contains("Size") || !item["Size"].is_number_unsigned() ||
            !item.contains("SHA256") || !item["SHA256"].is_string() ||
            !lowerHex64(item["SHA256"].get<std::string>())) {
          return unreadable(path + " has no Size or SHA256");
        }
        entry.size = item["Size"].get<uint64_t>();
        entry.sha256 = item["SHA256"].get<std::string>();
      }
    } else {
      return unreadable(path + " has the type " + type);
    }
    // emplace keeps the first entry for a path, so a duplicate is refused instead of being
    // silently dropped.
    if (!seal.entries.emplace(path, std::move(entry)).second) {
      return unreadable(path + " is sealed twice");
    }
  }
  return seal;
}

// Only the permission bits are compared. For a root install, they must equal
// rootInstalledMode(sealed) exactly. Otherwise the owner bits must match and no extra bit may be
// set: against a sealed 0755, 0750 passes, 0775 fails (group write), and 0655 fails (owner).
bool modeMatches(mode_t found, mode_t sealed, SealedModes modes) {
  found &= 07777;
  if (modes == SealedModes::asInstalledByRoot) return found == rootInstalledMode(sealed);
  return (found & 0700) == (sealed & 0700) && (found & ~sealed) == 0;
}

std::optional<std::string> linkText(int folder, const char* name) {
  // Doubles the buffer until the link text fits, as readlinkat reports no truncation.
  std::string target(256, '\0');
  while (true) {
    ssize_t n = ::readlinkat(folder, name, target.data(), target.size());
    if (n < 0) return std::nullopt;
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// Compares the folder's entries with the seal, each found one ticked off in `seen`.
class TreeCheck {
 public:
  TreeCheck(const Seal& seal, SealedModes modes, const WrittenDigests* written,
            SealedContents contents)
      : seal_(seal), modes_(modes), written_(written), contents_(contents) {}

  // Stops at the first difference: the callback records it and returns an error to end the
  // listing. A recorded difference is reported in place of the listing failure that this causes.
  std::optional<Difference> folder(int dirFd, const std::string& prefix, int depth) {
    if (depth > kMaximumTreeDepth) return Difference{prefix + ": too deep"};
    std::optional<Difference> found;
    auto listed = forEachDirectoryEntry(
        dirFd,
        [&](const dirent& item) -> Result<void> {
          std::string path = prefix.empty() ? item.d_name : prefix + "/" + item.d_name;
          // The seal's own folder is not listed in the seal, so it is skipped.
          if (path == kSealFolder) return {};
          found = entry(dirFd, item.d_name, path, depth);
          if (found) return std::unexpected(Error(posixError(ECANCELED)));
          return {};
        },
        [&](int errnum) { return posixError(errnum); });
    if (found) return found;
    if (!listed) return Difference{(prefix.empty() ? "the bundle" : prefix) + ": cannot be read"};
    return std::nullopt;
  }

  // Runs after the walk. It reports the first sealed path, in path order, that was never met.
  std::optional<Difference> missing() const {
    for (const auto& [path, entry] : seal_.entries) {
      if (!seen_.contains(path)) return Difference{"missing entry " + path};
    }
    return std::nullopt;
  }

 private:
  std::optional<Difference> entry(int dirFd, const char* name, const std::string& path, int depth) {
    auto sealed = seal_.entries.find(path);
    if (sealed == seal_.entries.end()) return Difference{"unsealed entry " + path};
    // The entry is ticked off as soon as it is found in the seal, even if a later check fails.
    seen_.insert(path);
    const SealedEntry& expected = sealed->second;
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      return Difference{path + ": cannot be read"};
    }
    // Sockets, FIFOs and devices are refused outright.
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode)) {
      return Difference{path + ": not a file, folder or link"};
    }
    EntryType type = S_ISREG(st.st_mode)   ? EntryType::file
                     : S_ISDIR(st.st_mode) ? EntryType::directory
                                           : EntryType::link;
    if (type != expected.type) return Difference{path + ": type differs"};
    if (type == EntryType::link) {
      auto text = linkText(dirFd, name);
      // A link is compared by its text only; it is never followed.
      if (!text || *text != expected.target) return Difference{path + ": link differs"};
      return std::nullopt;
    }
    // Set-id and sticky bits are refused both when found on disk and when the seal asks for them.
    if (st.st_mode & (S_ISUID | S_ISGID | S_ISVTX)) {
      return Difference{path + ": set-id or sticky bit"};
    }
    if ((expected.mode & (S_ISUID | S_ISGID | S_ISVTX)) ||
        !modeMatches(st.st_mode, expected.mode, modes_)) {
      return Difference{path + ": mode differs"};
    }
    if (type == EntryType::directory) {
      UniqueFd sub(::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!sub) return Difference{path + ": cannot be read"};
      // Recurses through folder with depth + 1, so the depth limit applies across the walk.
      return folder(sub.get(), path, depth + 1);
    }
    // The size first: a file of another size is not read at all.
    if (static_cast<uint64_t>(st.st_size) != expected.size)
      return Difference{path + ": size differs"};
    // For vouchedFor, type, mode and size are checked, but content is not hashed.
    if (contents_ == SealedContents::vouchedFor) return std::nullopt;
    // A file whose digest was taken as it was written is not read again.
    if (auto digest = written_ ? written_->find(path) : std::nullopt) {
      if (*digest != expected.sha256) return Difference{path + ": SHA-256 differs"};
      return std::nullopt;
    }
    // Hashed once the walk is done, opened again then below the bundle's top (a bundle has
    // more files than a process may hold open).
    toHash_.push_back({path, &expected.sha256});
    return std::nullopt;
  }

 public:
  // Hashes the files the walk opened, on as many threads as the machine has cores (at most
  // four): the first file in the walk's order whose digest differs is the difference.
  std::optional<Difference> digests(int topFd) {
    // hardware_concurrency may return 0, so the count is kept between 1 and 4.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<char> matches(toHash_.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
      // The atomic counter gives each index to exactly one thread. matches is a vector of char,
      // not of bool, so each thread writes its own byte. The joins come before matches is read.
      for (size_t i = next++; i < toHash_.size(); i = next++) {
        UniqueFd file(::openat(topFd, toHash_[i].path.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st;
        // A file that cannot be opened now, or is no longer regular, keeps its 0 and is reported
        // as differing.
        if (!file || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        auto digest = sha256OfDescriptor(file.get());
        matches[i] = digest && *digest == *toHash_[i].expected;
      }
    };
    std::vector<std::thread> workers;
    // Starts threads − 1 workers, and the calling thread works too; there are never more workers
    // than files.
    for (size_t t = 1; t < threads && t < toHash_.size(); ++t) workers.emplace_back(work);
    work();
    for (auto& worker : workers) worker.join();
    // Results are scanned in walk order, so the reported file does not depend on which thread
    // finished first.
    for (size_t i = 0; i < toHash_.size(); ++i) {
      if (!matches[i]) return Difference{toHash_[i].path + ": SHA-256 differs"};
    }
    return std::nullopt;
  }

 private:
  struct FileToHash {
    std::string path;
    const std::string* expected;
  };
  std::vector<FileToHash> toHash_;

  const Seal& seal_;
  const SealedModes modes_;
  const WrittenDigests* written_;
  const SealedContents contents_;
  std::set<std::string> seen_;
};

// The seal of the bundle open at `top`, once its signature has verified; nothing for a bundle
// without a seal that the build accepts.
Checked<std::optional<Seal>> verifiedSeal(int top, const fs::path& bundle,
                                          const std::vector<std::string>& trustedKeys,
                                          bool allowUnsealed) {
  UniqueFd sealFolder(::openat(top, kSealFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  auto manifest = sealFolder
                      ? readSmallFile(sealFolder.get(), "manifest.json", kMaximumManifestBytes)
                      : std::nullopt;
  auto signatureText = sealFolder
                           ? readSmallFile(sealFolder.get(), "signature", kMaximumSignatureBytes)
                           : std::nullopt;
  // An unsealed bundle is accepted only when the seal folder is absent. A folder with a missing or
  // oversized file is "no seal" regardless of allowUnsealed.
  if (!manifest || !signatureText) {
    if (!sealFolder && allowUnsealed) {
      Logger("BrowserInstaller")
          .error("Warning: {} carries no seal; this build accepts unsealed bundles",
                 bundle.string());
      return std::optional<Seal>();
    }
    return std::unexpected(Difference{"no seal"});
  }
  // If base64 decoding fails, the loop breaks at once and the signature is untrusted.
  auto signature = decodeBase64(trimmed(*signatureText));
  bool trusted = false;
  for (const auto& key : trustedKeys) {
    if (!signature) break;
    auto verified = verifyEd25519(key, *manifest, *signature);
    // One trusted key is enough. A verification that itself fails counts as not verified.
    if (verified && *verified) {
      trusted = true;
      break;
    }
  }
  if (!trusted) return std::unexpected(Difference{"signature not trusted"});
  // The manifest is parsed only after a key has verified it.
  auto seal = parsedSeal(*manifest);
  if (!seal) return std::unexpected(seal.error());
  return std::optional<Seal>(std::move(*seal));
}

Checked<void> check(const fs::path& bundle, const std::vector<std::string>& trustedKeys,
                    SealedModes modes, bool allowUnsealed, const WrittenDigests* written,
                    SealedContents contents) {
  UniqueFd top(::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!top) return std::unexpected(Difference{"the bundle cannot be read"});
  auto verified = verifiedSeal(top.get(), bundle, trustedKeys, allowUnsealed);
  if (!verified) return std::unexpected(verified.error());
  // An unsealed bundle that was allowed skips every other check.
  if (!*verified) return {};
  auto seal = std::move(*verified);

  auto info = Bundle::open(Url::fileURL(bundle, true));
  // A bundle whose Info.plist cannot be opened fails here as well.
  if (!info || info->bundleIdentifier() != seal->identifier) {
    return std::unexpected(Difference{"BundleIdentifier differs from Info.plist"});
  }
  if (info->stringValue("CFBundleShortVersionString") != seal->version) {
    return std::unexpected(Difference{"Version differs from Info.plist"});
  }
  TreeCheck tree(*seal, modes, written, contents);
  // Structure comes first, then missing entries, then digests, so no file is hashed once a
  // difference has been found.
  if (auto difference = tree.folder(top.get(), "", 0)) return std::unexpected(*difference);
  if (auto difference = tree.missing()) return std::unexpected(*difference);
  if (auto difference = tree.digests(top.get())) return std::unexpected(*difference);
  return {};
}

// The seal's entries of the folder at `dirFd`, `prefix` its path inside the bundle.
Result<void> listEntries(int dirFd, const std::string& prefix, nlohmann::ordered_json& entries,
                         int depth) {
  if (depth > kMaximumTreeDepth) return std::unexpected(posixError(ELOOP, prefix));
  std::vector<std::string> names;
  auto listed = forEachDirectoryEntry(
      dirFd,
      [&](const dirent& item) -> Result<void> {
        names.emplace_back(item.d_name);
        return {};
      },
      [&](int errnum) { return posixError(errnum, prefix); });
  if (!listed) return listed;
  // Sorting makes the manifest independent of directory order. Each folder's entry is pushed
  // before its contents.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    std::string path = prefix.empty() ? name : prefix + "/" + name;
    if (path == kSealFolder) continue;
    struct stat st;
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      return std::unexpected(posixError(errno, path));
    }
    nlohmann::ordered_json entry;
    entry["Path"] = path;
    char mode[8];
    // Written as four octal digits, which parsedMode reads back; links carry no Mode.
    std::snprintf(mode, sizeof(mode), "%04o", static_cast<unsigned>(st.st_mode & 07777));
    if (S_ISLNK(st.st_mode)) {
      auto text = linkText(dirFd, name.c_str());
      if (!text) return std::unexpected(posixError(errno, path));
      entry["Type"] = "link";
      entry["Target"] = *text;
      entries.push_back(entry);
    } else if (S_ISDIR(st.st_mode)) {
      entry["Type"] = "directory";
      entry["Mode"] = mode;
      entries.push_back(entry);
      UniqueFd sub(::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!sub) return std::unexpected(posixError(errno, path));
      if (auto more = listEntries(sub.get(), path, entries, depth + 1); !more) return more;
    } else if (S_ISREG(st.st_mode)) {
      UniqueFd file(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
      auto digest = file ? sha256OfDescriptor(file.get()) : std::nullopt;
      // Hashing can fail without setting errno, and EIO is used then.
      if (!digest) return std::unexpected(posixError(errno ? errno : EIO, path));
      entry["Type"] = "file";
      entry["Mode"] = mode;
      entry["Size"] = static_cast<uint64_t>(st.st_size);
      entry["SHA256"] = *digest;
      entries.push_back(entry);
    } else {
      // FIFOs, sockets and devices cannot be sealed.
      return std::unexpected(posixError(EOPNOTSUPP, path));
    }
  }
  return {};
}

}  // namespace

Result<void> writeBundleSeal(const fs::path& bundle, std::string_view privateKeyPem) {
  UniqueFd top(::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!top) return std::unexpected(posixError(errno, bundle.string()));
  auto info = Bundle::open(Url::fileURL(bundle, true));
  if (!info || !info->bundleIdentifier()) {
    return std::unexpected(posixError(EINVAL, bundle.string() + " has no identifier to seal"));
  }
  nlohmann::ordered_json manifest;
  manifest["BundleIdentifier"] = *info->bundleIdentifier();
  manifest["Version"] = info->stringValue("CFBundleShortVersionString").value_or("");
  manifest["Entries"] = nlohmann::ordered_json::array();
  if (auto listed = listEntries(top.get(), "", manifest["Entries"], 0); !listed) return listed;
  // These exact bytes are both signed and written, so checking verifies what it reads from disk.
  std::string text = manifest.dump(1);
  auto signature = signEd25519(privateKeyPem, text);
  if (!signature) return std::unexpected(signature.error());
  std::error_code error;
  fs::create_directories(bundle / kSealFolder, error);
  if (error) return std::unexpected(posixError(error));
  // Binary mode keeps the written bytes identical to the signed text.
  std::ofstream(bundle / kSealFolder / "manifest.json", std::ios::binary | std::ios::trunc) << text;
  std::ofstream(bundle / kSealFolder / "signature", std::ios::trunc)
      << encodeBase64(*signature) << "\n";
  return {};
}

Result<EntryAdmission> sealAdmission(const fs::path& bundle, const SealTrust& trust) {
  // Logs the difference and builds the sealBroken error. The admission closure captures it by
  // value and uses it too.
  auto broken = [&](const std::string& difference) {
    Logger("BrowserInstaller")
        .error("The bundle at {} does not match its seal: {}", bundle.string(), difference);
    return Error(BrowserBundleErrors::sealBroken(Url::fileURL(bundle, true), difference));
  };
  UniqueFd top(::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!top) return std::unexpected(broken("the bundle cannot be read"));
  auto verified = verifiedSeal(top.get(), bundle, trust.keys, trust.allowUnsealed);
  if (!verified) return std::unexpected(broken(verified.error().text));
  // An allowed unsealed bundle gets an admission that accepts every entry.
  if (!*verified)
    return EntryAdmission(
        [](const std::string&, const struct stat&) -> Result<void> { return {}; });
  // Shared ownership keeps the seal alive for as long as any copy of the closure exists.
  auto seal = std::make_shared<Seal>(std::move(**verified));
  return EntryAdmission(
      [seal, broken](const std::string& path, const struct stat& st) -> Result<void> {
        // The seal's own folder and its two files, of their bounded sizes.
        const std::string sealFolder = kSealFolder;
        if (path == sealFolder) {
          if (S_ISDIR(st.st_mode)) return {};
          return std::unexpected(broken(path + ": type differs"));
        }
        // The seal does not list its own files, so they are admitted by type and within their
        // reading limits.
        if (path == sealFolder + "/manifest.json" || path == sealFolder + "/signature") {
          const uint64_t most =
              path.ends_with("/signature") ? kMaximumSignatureBytes : kMaximumManifestBytes;
          if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= most) return {};
          return std::unexpected(broken(path + ": not the seal's file"));
        }
        auto sealed = seal->entries.find(path);
        if (sealed == seal->entries.end()) return std::unexpected(broken("unsealed entry " + path));
        const SealedEntry& expected = sealed->second;
        bool sameType = (S_ISREG(st.st_mode) && expected.type == EntryType::file) ||
                        (S_ISDIR(st.st_mode) && expected.type == EntryType::directory) ||
                        (S_ISLNK(st.st_mode) && expected.type == EntryType::link);
        if (!sameType) return std::unexpected(broken(path + ": type differs"));
        // Only type and size are checked here; modes, link targets and digests are left to
        // checkBundleSeal.
        if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) != expected.size) {
          return std::unexpected(broken(path + ": size differs"));
        }
        return {};
      });
}

Result<void> checkBundleSeal(const fs::path& bundle, const std::vector<std::string>& trustedKeys,
                             SealedModes modes, bool allowUnsealed, const WrittenDigests* written,
                             SealedContents contents) {
  // The difference text is logged and also carried in the returned error.
  auto checked = check(bundle, trustedKeys, modes, allowUnsealed, written, contents);
  if (checked) return {};
  Logger("BrowserInstaller")
      .error("The bundle at {} does not match its seal: {}", bundle.string(), checked.error().text);
  return std::unexpected(
      BrowserBundleErrors::sealBroken(Url::fileURL(bundle, true), checked.error().text));
}

}  // namespace lumora
