/*
 * Reads and writes the update server's JSON answer with nlohmann::json. Decoding parses through
 * parseBoundedJson and then checks BuildId, LocationUri, MD5 and Version in that order, stopping
 * at the first failure. With several faults, the earliest key therefore decides the error code.
 * Manifest and Signature are optional and never cause an error. Encoding writes the keys in a
 * fixed order.
 */
#include "app/network/get_latest_response_json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "app/network/bounded_json.h"

namespace lumora {
namespace {

Error corrupted() {
  return PlatformError(error_domain::kCocoa, cocoa_error::kCoderReadCorrupt,
                       "The data couldn’t be read because it isn’t in the correct format.");
}

Error missing() {
  return PlatformError(error_domain::kCocoa, cocoa_error::kCoderValueNotFound,
                       "The data couldn’t be read because it is missing.");
}

// The value of a required key, or the error of its absence.
Result<const nlohmann::json*> required(const nlohmann::json& object, const char* key) {
  auto found = object.find(key);
  // A null value counts as missing, so "BuildId": null gives kCoderValueNotFound rather than
  // kCoderReadCorrupt.
  if (found == object.end() || found->is_null()) return std::unexpected(missing());
  return &*found;
}

}  // namespace

Result<GetLatestResponse> decodeGetLatestResponse(std::string_view data) {
  auto json = parseBoundedJson(data);
  if (json.is_discarded() || !json.is_object()) return std::unexpected(corrupted());

  GetLatestResponse response;
  auto buildId = required(json, "BuildId");
  if (!buildId) return std::unexpected(buildId.error());
  // nlohmann::json stores non-negative integers as unsigned. A value above the int64_t maximum,
  // such as 18446744073709551615, would not fit BuildId, so it is refused before get<int64_t>.
  if ((*buildId)->is_number_unsigned()) {
    if ((*buildId)->get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()}) {
      return std::unexpected(corrupted());
    }
  } else if (!(*buildId)->is_number_integer()) {
    return std::unexpected(corrupted());
  }
  response.BuildId = (*buildId)->get<int64_t>();

  auto location = required(json, "LocationUri");
  if (!location) return std::unexpected(location.error());
  if (!(*location)->is_string()) return std::unexpected(corrupted());
  auto url = Url::parse((*location)->get<std::string>());
  if (!url) return std::unexpected(corrupted());
  response.LocationUri = *url;

  for (auto [key, field] : {std::pair{"MD5", &response.MD5}, {"Version", &response.Version}}) {
    auto value = required(json, key);
    if (!value) return std::unexpected(value.error());
    if (!(*value)->is_string()) return std::unexpected(corrupted());
    *field = (*value)->get<std::string>();
  }
  for (auto [key, field] :
       {std::pair{"Manifest", &response.Manifest}, {"Signature", &response.Signature}}) {
    auto value = json.find(key);
    // A value that is present but is not a string, such as {}, leaves the field empty instead of
    // failing the decode.
    if (value != json.end() && value->is_string()) *field = value->get<std::string>();
  }
  return response;
}

std::string encodeGetLatestResponse(const GetLatestResponse& response) {
  // ordered_json keeps insertion order, so the output always lists BuildId first; plain json would
  // sort the keys.
  nlohmann::ordered_json json;
  json["BuildId"] = response.BuildId;
  json["LocationUri"] = response.LocationUri.absoluteString();
  json["MD5"] = response.MD5;
  json["Version"] = response.Version;
  if (response.Manifest) json["Manifest"] = *response.Manifest;
  if (response.Signature) json["Signature"] = *response.Signature;
  return json.dump();
}

}  // namespace lumora
