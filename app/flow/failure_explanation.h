#pragma once

#include "app/shared/localized_text.h"
#include "platform/error/error.h"

namespace lumora {

// What a failed run tells the user beside the failure's own message: one plain sentence per
// family of errors, saying what went wrong and what to try. Chosen from the error's type, domain
// and code, and those of its causes (an error from the helper arrives wrapped, its own domain and
// code inside). The error texts of the log and analytics stay as they are.
enum class FailureFamily {
  noConnection,          // the servers could not be reached
  damagedDownload,       // the package arrived other than it was sent
  diskFull,              // no space left for the download, the unpacking or the copy
  authorizationRefused,  // the administrator's authorization was refused or cancelled
  notTheVendors,         // an answer or a bundle that the vendor did not sign or seal
  other,
};

FailureFamily failureFamily(const Error& error);

// The family's sentence, as a string-table key (the English text).
LocalizedText failureExplanation(const Error& error);

}  // namespace lumora
