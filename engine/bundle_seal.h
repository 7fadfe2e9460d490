#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tree_copy.h"
#include "engine/written_digests.h"
#include "platform/error/error.h"

namespace lumora {

// The vendor's seal of a browser bundle, our stand-in for a code signature: the folder
// Contents/_Seal/ holds manifest.json (BundleIdentifier, Version and Entries: every entry of the
// bundle but Contents/_Seal itself, each with its Path, Type "directory", "file" or "link", Mode
// "0755" for folders and files, Size and SHA256 for files, Target for links) and signature (the
// base64 of the Ed25519 signature over manifest.json's exact bytes).
inline constexpr const char* kSealFolder = "Contents/_Seal";

// Whose seal a bundle must carry (the vendor's keys, as PEM public keys), and whether a bundle
// without any seal passes (a vendor's test build: LUMORA_ALLOW_UNSEALED).
struct SealTrust {
  std::vector<std::string> keys;
  bool allowUnsealed = false;
};

// What the check reads of the files.
enum class SealedContents {
  // Every file's SHA-256 is held against the sealed one.
  hashed,
  // The files' bytes are vouched for already: they were unpacked from a package whose SHA-256
  // the vendor's signed manifest gave. Their sizes are held against the seal, not their digests.
  vouchedFor,
};

// How the modes found are held against the sealed ones.
enum class SealedModes {
  // A bundle as unpacked by the user's own process: the owner's bits as sealed, the group's and
  // others' no more than sealed (an unpacking umask may have taken some away).
  asUnpacked,
  // A copy made by root for every user: exactly rootInstalledMode of the sealed mode.
  asInstalledByRoot,
};

// Whether the bundle is what the vendor sealed, checked in this order: a seal is there; its
// signature verifies under one of `trustedKeys`; its identifier and version are Info.plist's;
// the tree holds exactly the sealed entries (nothing more, nothing less), each of its sealed
// type, mode, size and SHA-256, links with their sealed text; no set-id or sticky bit, no FIFO,
// socket or device. The signature is checked before anything of the manifest is read as JSON.
// Fails with BrowserBundleErrors::sealBroken naming the first difference ("no seal",
// "signature not trusted", "Contents/MacOS/Lumora Browser: SHA-256 differs", "unsealed entry
// Contents/x", …). With `allowUnsealed` (a vendor's test build), a bundle without a seal passes
// with a warning in the log; a seal that is there must still hold. `written`: the digests this
// process took of the files it wrote into the bundle (a copy that nobody else can reach), which
// are compared instead of reading those files again. `contents`: whether the files' digests are
// taken at all.
Result<void> checkBundleSeal(const std::filesystem::path& bundle,
                             const std::vector<std::string>& trustedKeys, SealedModes modes,
                             bool allowUnsealed = false, const WrittenDigests* written = nullptr,
                             SealedContents contents = SealedContents::hashed);

// What a copy of the bundle may take, for a copier's admission (tree_copy.h): only entries the
// seal lists, of the sealed type, files of the sealed size, so that root writes nothing the
// vendor did not seal, not even for a moment. The seal's signature is checked first; a bundle
// without a seal is admitted whole where `trust` allows unsealed bundles. What the copy wrote is
// still held against the whole seal (checkBundleSeal) before it is used.
Result<EntryAdmission> sealAdmission(const std::filesystem::path& bundle, const SealTrust& trust);

// The vendor's side: writes the seal of the bundle as it is now, signed with the Ed25519 private
// key in `privateKeyPem` (the package builder seals its bundles so; a vendor may do the same
// with openssl and a few lines of any language). Entries are listed in path order.
Result<void> writeBundleSeal(const std::filesystem::path& bundle, std::string_view privateKeyPem);

}  // namespace lumora
