/*
 * Assembles a root-mode PosixTreeCopier whose admission callback calls sealAdmission with its own
 * captured copy of the trust, and whose written-file callback hands each written file's descriptor
 * to the shared WrittenDigests.
 */
#include "engine/sealed_copy.h"

namespace lumora {

std::shared_ptr<PosixTreeCopier> makeSealedCopier(const SealTrust& trust,
                                                  std::optional<FileSystemIdentity> reader,
                                                  std::shared_ptr<WrittenDigests> written) {
  return std::make_shared<PosixTreeCopier>(
      PosixTreeCopier::Modes::rootInstalled, std::move(reader),
      [trust](const std::filesystem::path& source) { return sealAdmission(source, trust); },
      [written](const std::string& path, UniqueFd file) {
        written->digest(path, std::move(file));
      });
}

}  // namespace lumora
