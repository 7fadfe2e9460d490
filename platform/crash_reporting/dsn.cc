#include "platform/crash_reporting/dsn.h"

#include <fmt/format.h>

namespace lumora {
namespace {

Error invalidDsn(std::string_view text, std::string_view why) {
  return PlatformError("CrashReporting", 1, fmt::format("invalid DSN \"{}\": {}", text, why));
}

}  // namespace

Result<Dsn> Dsn::parse(std::string_view text) {
  Dsn dsn;
  dsn.text = std::string(text);
  auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) return std::unexpected(invalidDsn(text, "no scheme"));
  dsn.scheme = std::string(text.substr(0, schemeEnd));
  if (dsn.scheme != "http" && dsn.scheme != "https") {
    return std::unexpected(invalidDsn(text, "the scheme is neither http nor https"));
  }
  auto rest = text.substr(schemeEnd + 3);
  auto authorityEnd = rest.find('/');
  auto authority = rest.substr(0, authorityEnd);
  auto path =
      authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);

  auto at = authority.rfind('@');
  if (at == std::string_view::npos) return std::unexpected(invalidDsn(text, "no public key"));
  auto userInfo = authority.substr(0, at);
  dsn.publicKey = std::string(userInfo.substr(0, userInfo.find(':')));
  dsn.hostAndPort = std::string(authority.substr(at + 1));
  if (dsn.publicKey.empty()) return std::unexpected(invalidDsn(text, "no public key"));
  if (dsn.hostAndPort.empty() || dsn.hostAndPort.starts_with(':')) {
    return std::unexpected(invalidDsn(text, "no host"));
  }

  while (path.ends_with('/')) path.remove_suffix(1);
  auto lastSlash = path.rfind('/');
  if (path.empty() || lastSlash == std::string_view::npos) {
    return std::unexpected(invalidDsn(text, "no project"));
  }
  dsn.project = std::string(path.substr(lastSlash + 1));
  dsn.pathPrefix = std::string(path.substr(0, lastSlash));
  if (dsn.project.empty()) return std::unexpected(invalidDsn(text, "no project"));
  if (path.find_first_of("?# ") != std::string_view::npos) {
    return std::unexpected(invalidDsn(text, "a query, fragment or blank in the path"));
  }
  return dsn;
}

std::string Dsn::envelopeEndpoint() const {
  return fmt::format("{}://{}{}/api/{}/envelope/", scheme, hostAndPort, pathPrefix, project);
}

std::string Dsn::authHeader(std::string_view clientName) const {
  return fmt::format("Sentry sentry_version=7, sentry_client={}, sentry_key={}", clientName,
                     publicKey);
}

}  // namespace lumora
