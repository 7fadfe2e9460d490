#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// An absolute URL: scheme, authority, path, query and fragment, kept as written (percent-escapes
// intact) with decoded views. File URLs are made from paths and encode what a path may hold.
class Url {
 public:
  // Parses an absolute URL; nothing for text that is not one (no scheme, blanks, bad port…).
  static std::optional<Url> parse(std::string_view text);
  // The file URL of an absolute path; a directory's URL ends in "/".
  static Url fileURL(const std::filesystem::path& path, bool isDirectory = false);

  const std::string& absoluteString() const { return text_; }
  const std::string& scheme() const { return scheme_; }  // lower-case
  const std::string& host() const { return host_; }
  std::optional<int> port() const { return port_; }
  const std::string& encodedPath() const { return path_; }
  // The path with percent-escapes decoded (undecodable escapes are kept as written).
  std::string path() const;
  const std::optional<std::string>& query() const { return query_; }
  bool isFileURL() const { return scheme_ == "file"; }
  // The file-system path of a file URL.
  std::filesystem::path filePath() const { return std::filesystem::path(path()); }
  // The same without the "/" that ends a folder's URL: the item itself, as logs print it and as
  // lstat and rename see it (with the slash they would follow a link to a folder).
  std::filesystem::path itemPath() const;
  // The decoded path split at "/": "/" first for an absolute path, then each component.
  std::vector<std::string> pathComponents() const;
  std::string lastPathComponent() const;

  // The same URL with another query (without "?"); nothing removes the query.
  Url withQuery(std::optional<std::string> query) const;
  // The same URL with another path, given percent-encoded.
  Url withEncodedPath(std::string path) const;

  bool operator==(const Url& other) const { return text_ == other.text_; }

 private:
  void rebuild();

  std::string text_;
  std::string scheme_;
  std::optional<std::string> authority_;
  std::string host_;
  std::optional<int> port_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

// Escapes what may not stand in a URL path ("/" is kept).
std::string percentEncodePath(std::string_view text);
// Decodes percent-escapes; nothing when an escape is malformed.
std::optional<std::string> percentDecode(std::string_view text);
// Percent-encodes a query parameter's value: only the unreserved characters (letters, digits,
// "-._~") stay.
std::string percentEncodeQueryValue(std::string_view text);

}  // namespace lumora
