/*
 * Parses the one supported AppleScript login-item command into a name and a path, in two passes.
 * tokenize splits the script into words, decoded string literals and four symbols. It fails on an
 * unclosed string, an unknown escape or any other character. parseLoginItemCommand then walks the
 * tokens with Parser's single cursor, matches the fixed prefix and reads the key: value list into
 * a map. Finally it checks which keys are present and what kind each value is. Every failure is a
 * syntax error with osascript's compile-error number.
 */
#include "platform/osascript/login_item_command.h"

#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace lumora {
namespace {

// A word's value is its characters, a text's value is the string with its escapes already decoded,
// and a symbol's value is its single character.
struct Token {
  enum class Kind { word, text, symbol };
  Kind kind;
  std::string value;
};

Error syntaxError(const std::string& message) {
  // osascript's own number for a script it cannot compile.
  return PlatformError("OSAScriptErrorDomain", -2741, message);
}

Result<std::vector<Token>> tokenize(const std::string& script) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    // Bytes are cast to unsigned char because passing a negative char, such as a byte above 0x7F,
    // to the ctype functions is undefined.
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      size_t start = i;
      // A word starts with a letter and goes on with letters, digits or underscores, so
      // "login_item2" is one word; a leading digit is an unexpected character.
      while (i < script.size() &&
             (std::isalnum(static_cast<unsigned char>(script[i])) || script[i] == '_')) {
        ++i;
      }
      tokens.push_back({Token::Kind::word, script.substr(start, i - start)});
    } else if (c == '"') {
      std::string text;
      ++i;
      while (true) {
        if (i >= script.size()) return std::unexpected(syntaxError("A string is not closed."));
        char d = script[i++];
        // An unescaped quote ends the string; any other byte, line breaks included, belongs to it.
        if (d == '"') break;
        if (d != '\\') {
          text += d;
          continue;
        }
        // A backslash that is the script's last character also counts as an unclosed string.
        if (i >= script.size()) return std::unexpected(syntaxError("A string is not closed."));
        char escaped = script[i++];
        switch (escaped) {
          case '"':
          case '\\':
            text += escaped;
            break;
          case 'n':
            text += '\n';
            break;
          case 'r':
            text += '\r';
            break;
          case 't':
            text += '\t';
            break;
          default:
            return std::unexpected(
                syntaxError(fmt::format("Unknown escape \\{} in a string.", escaped)));
        }
      }
      tokens.push_back({Token::Kind::text, std::move(text)});
    } else if (c == '{' || c == '}' || c == ':' || c == ',') {
      tokens.push_back({Token::Kind::symbol, std::string(1, c)});
      ++i;
    } else {
      // Tokenizing stops at the first character it does not know, such as "(" or a digit outside a
      // string.
      return std::unexpected(syntaxError(fmt::format("Unexpected character '{}'.", c)));
    }
  }
  return tokens;
}

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  // The cursor advances only on a match, so a failed expect leaves it in place and the caller can
  // try another token, as the "}" and then "," checks do.
  bool expect(Token::Kind kind, const std::string& value) {
    if (at_ >= tokens_.size() || tokens_[at_].kind != kind || tokens_[at_].value != value) {
      return false;
    }
    ++at_;
    return true;
  }
  // Stops at the first mismatch; the words matched before it stay consumed, and any mismatch ends
  // parsing with an error.
  bool words(std::initializer_list<const char*> expected) {
    for (const char* word : expected) {
      if (!expect(Token::Kind::word, word)) return false;
    }
    return true;
  }
  // Returns the current token and advances past it, or nullopt at the end.
  std::optional<Token> next() {
    if (at_ >= tokens_.size()) return std::nullopt;
    return tokens_[at_++];
  }
  bool atEnd() const { return at_ == tokens_.size(); }

 private:
  std::vector<Token> tokens_;
  size_t at_ = 0;
};

}  // namespace

Result<LoginItemCommand> parseLoginItemCommand(const std::string& script) {
  auto tokens = tokenize(script);
  if (!tokens) return std::unexpected(tokens.error());
  Parser parser(std::move(*tokens));
  // Values are compared exactly, so the keywords are case-sensitive: "Tell" fails.
  if (!parser.words({"tell", "application"}) ||
      !parser.expect(Token::Kind::text, "System Events") ||
      !parser.words({"to", "make", "login", "item", "at", "end", "with", "properties"}) ||
      !parser.expect(Token::Kind::symbol, "{")) {
    return std::unexpected(syntaxError(
        "Only \"tell application \"System Events\" to make login item at end with properties "
        "{…}\" is understood here."));
  }

  std::map<std::string, Token> properties;
  while (true) {
    auto key = parser.next();
    // An empty list "{}" fails here, because "}" is a symbol, not a property name.
    if (!key || key->kind != Token::Kind::word) {
      return std::unexpected(syntaxError("A property name is missing."));
    }
    if (!parser.expect(Token::Kind::symbol, ":")) {
      return std::unexpected(syntaxError(fmt::format("\":\" is missing after {}.", key->value)));
    }
    auto value = parser.next();
    // Either a word or a text is accepted here; each key's kind is checked later, so hidden:false
    // passes as a word.
    if (!value || value->kind == Token::Kind::symbol) {
      return std::unexpected(syntaxError(fmt::format("The value of {} is missing.", key->value)));
    }
    // emplace leaves the map unchanged when the key is already there, so a false .second catches a
    // name given twice.
    if (!properties.emplace(key->value, *value).second) {
      return std::unexpected(syntaxError(fmt::format("{} is given twice.", key->value)));
    }
    // After each value, "}" ends the list and "," goes on; a trailing "," before "}" fails at the
    // next key.
    if (parser.expect(Token::Kind::symbol, "}")) break;
    if (!parser.expect(Token::Kind::symbol, ",")) {
      return std::unexpected(syntaxError("\",\" or \"}\" is missing between the properties."));
    }
  }
  // Any token after the closing brace fails, such as a second command.
  if (!parser.atEnd()) return std::unexpected(syntaxError("Something follows the command."));

  // The map iterates its keys in sorted order, so when several keys are unknown, the error names
  // the alphabetically first.
  for (const auto& [key, value] : properties) {
    if (key != "name" && key != "path" && key != "hidden") {
      return std::unexpected(
          syntaxError(fmt::format("A login item has no property {} here.", key)));
    }
  }
  auto name = properties.find("name");
  auto path = properties.find("path");
  auto hidden = properties.find("hidden");
  // Both name and path must be present and both must be strings; a bare word such as name:foo
  // fails.
  if (name == properties.end() || name->second.kind != Token::Kind::text ||
      path == properties.end() || path->second.kind != Token::Kind::text) {
    return std::unexpected(syntaxError("A login item needs a name and a path, both strings."));
  }
  // A login item that starts hidden has no counterpart in an autostart entry.
  if (hidden != properties.end() &&
      (hidden->second.kind != Token::Kind::word || hidden->second.value != "false")) {
    // Reached for hidden:true, or for "false" in quotes, which is a text token, not a word.
    return std::unexpected(syntaxError("Only hidden:false is understood here."));
  }
  // The values are the decoded strings, so a path written "a\"b" arrives as a"b.
  return LoginItemCommand{name->second.value, path->second.value};
}

}  // namespace lumora
