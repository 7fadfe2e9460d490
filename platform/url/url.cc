/*
 * Parses an absolute URL by peeling off, in order, the scheme, fragment, query and "//" authority,
 * leaving the rest as the encoded path. Parts are kept as written, except that scheme and host are
 * lower-cased. Decoded views are computed on demand from the stored path, and the with-methods
 * copy the URL, replace one part and reassemble the text with rebuild.
 */
#include "platform/url/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lumora {
namespace {

bool isSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Characters that never stand unescaped in a URL.
bool isForbidden(char c) {
  auto u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up are forbidden too, so raw UTF-8 is refused and must arrive percent-encoded.
  return u <= 0x20 || u >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' ||
         c == '`' || c == '{' || c == '|' || c == '}';
}

// Keeps "/" and ":" so a path's separators survive encoding; "%" is not in the set, so a literal
// percent sign is escaped.
bool isUnreservedPathChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("-._~/!$&'()*+,;=:@").find(c) != std::string_view::npos;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseAuthority(std::string_view authority, std::string& host, std::optional<int>& port) {
  // The last "@" ends any userinfo, which is dropped from the host.
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view portText;
  if (authority.starts_with('[')) {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    // A bracketed IPv6 literal keeps its brackets in the host.
    host = std::string(authority.substr(0, close + 1));
    auto rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest[0] != ':') return false;
      portText = rest.substr(1);
    }
  } else {
    auto colon = authority.find(':');
    host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (!portText.empty()) {
    int value = 0;
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    if (ec != std::errc() || end != portText.data() + portText.size() || value < 0 ||
        value > 65535) {
      return false;
    }
    port = value;
  }
  std::transform(host.begin(), host.end(), host.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return true;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
  // A space, a control character or a non-ASCII byte anywhere refuses the whole text.
  if (text.empty() || std::any_of(text.begin(), text.end(), isForbidden)) return std::nullopt;
  auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(text[0])) ||
      !std::all_of(text.begin(), text.begin() + colon, isSchemeChar)) {
    return std::nullopt;
  }
  Url url;
  // text_ keeps the original spelling, so a scheme written "HTTP" stays upper-case here while
  // scheme_ is lower-cased.
  url.text_ = std::string(text);
  url.scheme_ = std::string(text.substr(0, colon));
  std::transform(url.scheme_.begin(), url.scheme_.end(), url.scheme_.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  std::string_view rest = text.substr(colon + 1);
  if (auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment_ = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (auto question = rest.find('?'); question != std::string_view::npos) {
    url.query_ = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  // Only "//" introduces an authority, so "mailto:a@b" has none and its path is "a@b".
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    auto slash = rest.find('/');
    auto authority = rest.substr(0, slash);
    if (!parseAuthority(authority, url.host_, url.port_)) return std::nullopt;
    url.authority_ = std::string(authority);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  url.path_ = std::string(rest);
  return url;
}

Url Url::fileURL(const std::filesystem::path& path, bool isDirectory) {
  std::string encoded = percentEncodePath(path.lexically_normal().string());
  if (isDirectory && !encoded.ends_with('/')) encoded += '/';
  return *parse("file://" + encoded);
}

std::string Url::path() const {
  auto decoded = percentDecode(path_);
  // An escape like "%zz" makes decoding fail, and the encoded text is then returned unchanged.
  return decoded ? *decoded : path_;
}

std::filesystem::path Url::itemPath() const {
  std::string decoded = path();
  while (decoded.size() > 1 && decoded.back() == '/') decoded.pop_back();
  return decoded;
}

std::vector<std::string> Url::pathComponents() const {
  std::vector<std::string> components;
  std::string decoded = path();
  if (decoded.empty()) return components;
  // Splits after decoding, so "%2F" counts as a separator; "/a//b/" gives "/", "a", "b" because
  // empty pieces are skipped.
  if (decoded.starts_with('/')) components.push_back("/");
  size_t start = 0;
  while (start <= decoded.size()) {
    size_t slash = decoded.find('/', start);
    if (slash == std::string::npos) slash = decoded.size();
    if (slash > start) components.push_back(decoded.substr(start, slash - start));
    start = slash + 1;
  }
  return components;
}

std::string Url::lastPathComponent() const {
  auto components = pathComponents();
  return components.empty() ? std::string() : components.back();
}

Url Url::withQuery(std::optional<std::string> query) const {
  Url copy = *this;
  copy.query_ = std::move(query);
  copy.rebuild();
  return copy;
}

// The new path is taken as given, without escaping or checks.
Url Url::withEncodedPath(std::string path) const {
  Url copy = *this;
  copy.path_ = std::move(path);
  copy.rebuild();
  return copy;
}

void Url::rebuild() {
  text_ = scheme_ + ":";
  if (authority_) text_ += "//" + *authority_;
  text_ += path_;
  if (query_) text_ += "?" + *query_;
  if (fragment_) text_ += "#" + *fragment_;
}

namespace {

// Escapes every byte that `keep` refuses as %XX (upper-case hexadecimal).
std::string percentEncode(std::string_view text, bool (*keep)(char)) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  for (char c : text) {
    if (keep(c)) {
      result += c;
    } else {
      auto u = static_cast<unsigned char>(c);
      result += '%';
      // The high nibble comes first, so the byte 0xC3 becomes "%C3".
      result += kHex[u >> 4];
      result += kHex[u & 0xf];
    }
  }
  return result;
}

bool isUnreservedChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string percentEncodePath(std::string_view text) {
  return percentEncode(text, isUnreservedPathChar);
}

// Also escapes "/", "&" and "=", so "a&b" becomes "a%26b".
std::string percentEncodeQueryValue(std::string_view text) {
  return percentEncode(text, isUnreservedChar);
}

std::optional<std::string> percentDecode(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      result += text[i];
      continue;
    }
    // A "%" with fewer than two characters after it reads as a missing digit and fails.
    int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
    int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    result += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return result;
}

}  // namespace lumora
