#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace lumora {

// The portable form of any error, the one that crosses a process boundary:
// (domain, code, description). An empty description means "none travelled".
struct PortableError {
  std::string domain;
  int64_t code = 0;
  std::string description;

  bool operator==(const PortableError&) const = default;
};

// The base of every kind of error value. Values are immutable and may be shared across threads.
class ErrorValue {
 public:
  virtual ~ErrorValue() = default;
  virtual std::string localizedDescription() const = 0;
  virtual PortableError portable() const = 0;
};

// An error of the platform: errno, libcurl, JSON and the like, or one that arrived from
// another process. Without a description it reads like the platform's generic text.
class PlatformError final : public ErrorValue {
 public:
  explicit PlatformError(PortableError fields) : fields_(std::move(fields)) {}
  PlatformError(std::string domain, int64_t code, std::string description)
      : fields_{std::move(domain), code, std::move(description)} {}

  const std::string& domain() const { return fields_.domain; }
  int64_t code() const { return fields_.code; }
  std::string localizedDescription() const override;
  PortableError portable() const override { return fields_; }

 private:
  PortableError fields_;
};

// Domains of the platform errors that the stand-ins produce.
namespace error_domain {
inline constexpr const char* kPosix = "NSPOSIXErrorDomain";  // errno values
inline constexpr const char* kUrl = "NSURLErrorDomain";      // transport failures, URL codes
inline constexpr const char* kCocoa = "NSCocoaErrorDomain";  // decoding and file failures
}  // namespace error_domain

// Codes of the kCocoa domain that the stand-ins produce.
namespace cocoa_error {
inline constexpr int64_t kFileWriteUnknown = 512;     // a file could not be written
inline constexpr int64_t kCoderReadCorrupt = 4864;    // malformed data, a value of the wrong type
inline constexpr int64_t kCoderValueNotFound = 4865;  // a missing key or value
}  // namespace cocoa_error

// A shared handle to an error value: cheap to copy, safe to pass between threads.
class Error {
 public:
  template <typename T>
  requires std::is_base_of_v<ErrorValue, std::decay_t<T>> Error(
      T&& value)  // NOLINT: any error value converts to Error
      : value_(std::make_shared<const std::decay_t<T>>(std::forward<T>(value))) {}

  std::string localizedDescription() const { return value_->localizedDescription(); }
  PortableError portable() const { return value_->portable(); }

  // The value as a given kind, or nullptr.
  template <typename T>
  const T* as() const {
    return dynamic_cast<const T*>(value_.get());
  }

 private:
  std::shared_ptr<const ErrorValue> value_;
};

// A value or the error that stopped it. A result left unlooked-at is a failure dropped in
// silence, so the compiler warns about one (cast to void where dropping it is the intent, with a
// comment saying why).
template <typename T>
class [[nodiscard]] Result : public std::expected<T, Error> {
 public:
  using std::expected<T, Error>::expected;
  Result() = default;
  Result(const std::expected<T, Error>& other) : std::expected<T, Error>(other) {}  // NOLINT
  Result(std::expected<T, Error>&& other)  // NOLINT: as implicit as the base's own
      : std::expected<T, Error>(std::move(other)) {}
};

// The one place where errno values become errors: the system's text for the value, after
// `context` and ": " when a context is given ("Couldn't copy /a/b: Permission denied").
Error posixError(int errnum, std::string_view context = {});
Error posixError(const std::error_code& code);

}  // namespace lumora
