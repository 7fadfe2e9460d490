/*
 * Formats the update server's answer for the log; the manifest and the signature are left out of
 * the text.
 */
#include "app/shared/get_latest_response.h"

#include <fmt/format.h>

namespace lumora {

std::string toString(const GetLatestResponse& response) {
  return fmt::format("GetLatestResponse(BuildId: {}, LocationUri: {}, MD5: {}, Version: {})",
                     response.BuildId, response.LocationUri.absoluteString(), response.MD5,
                     response.Version);
}

}  // namespace lumora
