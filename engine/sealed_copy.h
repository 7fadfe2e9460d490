#pragma once

#include <memory>
#include <optional>

#include "engine/bundle_seal.h"
#include "engine/tree_copy.h"
#include "engine/written_digests.h"
#include "platform/filesystem/file_system_identity.h"

namespace lumora {

// Root's copy of a user's bundle: only what the bundle's seal admits is written (sealAdmission),
// with the modes root installs, the source read as `reader`; the digest of every file is taken
// into `written` as soon as the file is written, on the thread that wrote it, so that the check
// of the copy against the seal (checkBundleSeal with `written`) needs no second read of it.
std::shared_ptr<PosixTreeCopier> makeSealedCopier(const SealTrust& trust,
                                                  std::optional<FileSystemIdentity> reader,
                                                  std::shared_ptr<WrittenDigests> written);

}  // namespace lumora
