/*
 * Parses an HTTP date by splitting it at spaces and trying the three layouts in turn. Each reader
 * checks its word count first, then writes the date and time into a shared Fields. The fields are
 * then checked as a calendar date and a time of day, and summed into a system_clock time point
 * counted as UTC.
 */
#include "platform/text/http_date.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace lumora {
namespace {

using std::chrono::system_clock;

struct Fields {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    // Runs of spaces give no empty words, so asctime's padded "Nov  6" reads as the words "Nov"
    // and "6".
    if (end > start) result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

// A number of exactly `minDigits` to `maxDigits` digits, nothing else.
std::optional<int> number(std::string_view text, size_t minDigits, size_t maxDigits) {
  // Digits are checked before from_chars because from_chars accepts a leading minus; with at most
  // four digits the value cannot overflow an int.
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> month(std::string_view name) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (size_t i = 0; i < kMonths.size(); ++i) {
    if (name == kMonths[i]) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

bool isDayName(std::string_view name, bool full) {
  static constexpr std::array<std::string_view, 7> kDays = {
      "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (auto day : kDays) {
    // An abbreviated name is the first three letters of the full one, so "Sun" passes only when
    // full is false and "Sunday" only when it is true.
    if (full ? name == day : name == day.substr(0, 3)) return true;
  }
  return false;
}

// "08:49:37" into the fields.
bool readTime(std::string_view text, Fields& fields) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  auto hour = number(text.substr(0, 2), 2, 2);
  auto minute = number(text.substr(3, 2), 2, 2);
  auto second = number(text.substr(6, 2), 2, 2);
  if (!hour || !minute || !second) return false;
  fields.hour = *hour;
  fields.minute = *minute;
  fields.second = *second;
  return true;
}

// The date's fields, when all three were read.
bool readDate(std::optional<int> day, std::optional<int> monthNumber, std::optional<int> year,
              Fields& fields) {
  if (!day || !monthNumber || !year) return false;
  fields.day = *day;
  fields.month = *monthNumber;
  fields.year = *year;
  return true;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
bool readPreferred(const std::vector<std::string_view>& w, Fields& fields) {
  // Expects six words with the first ending in a comma; the day name is checked but not against
  // the date.
  if (w.size() != 6 || !w[0].ends_with(',') || w[5] != "GMT") return false;
  if (!isDayName(w[0].substr(0, w[0].size() - 1), false)) return false;
  return readDate(number(w[1], 2, 2), month(w[2]), number(w[3], 4, 4), fields) &&
         readTime(w[4], fields);
}

// "Sunday, 06-Nov-94 08:49:37 GMT"; a two-digit year from 70 on is of the 1900s.
bool readRfc850(const std::vector<std::string_view>& w, Fields& fields) {
  if (w.size() != 4 || !w[0].ends_with(',') || w[3] != "GMT") return false;
  if (!isDayName(w[0].substr(0, w[0].size() - 1), true)) return false;
  std::string_view date = w[1];
  if (date.size() != 9 || date[2] != '-' || date[6] != '-') return false;
  auto year = number(date.substr(7, 2), 2, 2);
  // For example, "94" becomes 1994 and "27" becomes 2027.
  if (year) *year += *year >= 70 ? 1900 : 2000;
  return readDate(number(date.substr(0, 2), 2, 2), month(date.substr(3, 3)), year, fields) &&
         readTime(w[2], fields);
}

// "Sun Nov  6 08:49:37 1994"
bool readAsctime(const std::vector<std::string_view>& w, Fields& fields) {
  if (w.size() != 5 || !isDayName(w[0], false)) return false;
  // The day may have one or two digits here, since the padded form writes " 6".
  return readDate(number(w[2], 1, 2), month(w[1]), number(w[4], 4, 4), fields) &&
         readTime(w[3], fields);
}

}  // namespace

std::optional<system_clock::time_point> parseHttpDate(std::string_view text) {
  auto w = words(text);
  Fields fields;
  // The word counts 6, 4 and 5 differ, so at most one reader gets past its first check, and fields
  // left by a reader that fails later are never used.
  if (!readPreferred(w, fields) && !readRfc850(w, fields) && !readAsctime(w, fields)) {
    return std::nullopt;
  }
  // year_month_day takes any values; ok() below rejects days a month lacks, such as 31 Feb 1994.
  std::chrono::year_month_day date{std::chrono::year(fields.year),
                                   std::chrono::month(static_cast<unsigned>(fields.month)),
                                   std::chrono::day(static_cast<unsigned>(fields.day))};
  // A leap second reads as the second after it.
  if (!date.ok() || fields.hour > 23 || fields.minute > 59 || fields.second > 60) {
    return std::nullopt;
  }
  // Adds the time of day to whole days since the epoch; a second of 60 spills into the next
  // minute.
  return std::chrono::sys_days(date) + std::chrono::hours(fields.hour) +
         std::chrono::minutes(fields.minute) + std::chrono::seconds(fields.second);
}

}  // namespace lumora
