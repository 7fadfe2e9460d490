/*
 * Turns installer pipeline states into ProgressLine values and renders those values as one line of
 * status text. progressLineFor maps a state to an English phase and an optional fraction, then
 * passes the phase and the time-left format through the Localizer; it leaves time left, bytes and
 * rate unset. renderProgressLine measures every piece in terminal columns through the
 * terminal_text helpers and keeps off the last column. As room runs short it drops the bar, then
 * the rate, then the bytes, and cuts what is left only at the end. plainProgressLine gives a fixed
 * layout with no bar and no escape sequences.
 */
#include "app/console/progress_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/console/terminal_text.h"

namespace lumora::console {
namespace {

// Phases are padded to this column so that bars and percentages line up from one phase to the
// next.
constexpr int kPhaseColumn = 24;  // "Waiting for attribution" and a blank
// A bar narrower than this is dropped rather than drawn: at width 50, a 65-second download would
// leave the bar 7 columns, so that line has no bar.
constexpr int kMinBar = 10;
// Caps the bar on wide terminals: at width 200 a bare percentage leaves 168 columns, but the bar
// gets 40.
constexpr int kMaxBar = 40;
// Indexed by spinnerFrame modulo 4, so frame 5 shows '/' just as frame 1 does.
constexpr char kSpinner[] = {'|', '/', '-', '\\'};

// Clamps and then floors, so 0.147 gives 14 and 0.999 gives 99; 100 shows only for a full
// fraction. 1.5 gives 100 and -0.2 gives 0.
int percentOf(double fraction) {
  return static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 100));
}

// Hours appear only from 3600 seconds on. 65 gives "1:05", and 3725 gives 1, 62 % 60 = 2 and 5, so
// "1:02:05". withArguments then puts that text into the format's placeholder.
std::string timeLeftText(std::chrono::seconds left, std::string_view format) {
  auto total = left.count();
  auto duration = total >= 3600
                      ? fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60)
                      : fmt::format("{}:{:02}", total / 60, total % 60);
  return withArguments(format, {duration});
}

// Counts terminal columns, not bytes, so wide and combining characters count as the terminal shows
// them.
int widthOf(const std::string& text) {
  return displayWidth(text);
}

// The working phases carry the state's ratio and so get a bar. notStarted, readyToInstall and
// finished get no fraction and so a spinner. The English phase is also the key that
// progressLineFor localizes. A kind that matches no case falls through to an empty line.
ProgressLine progressLineInEnglish(const WebInstallerState& state) {
  using C = WebInstallerState::Case;
  switch (state.kind()) {
    case C::downloading:
      return {.phase = "Downloading", .fraction = state.ratio()};
    case C::waitingForTessera:
      return {.phase = "Waiting for attribution", .fraction = state.ratio()};
    case C::unzippingMainZip:
      return {.phase = "Unzipping package", .fraction = state.ratio()};
    case C::unarchivingBrowserVia7Z:
      return {.phase = "Extracting browser", .fraction = state.ratio()};
    case C::installing:
      return {.phase = "Installing", .fraction = state.ratio()};
    case C::notStarted:
      return {.phase = "Not started"};
    case C::readyToInstall:
      return {.phase = "Ready to install"};
    case C::finished:
      return {.phase = "Finished"};
  }
  return {};
}

// Filled is the floor of the clamped fraction times the width, and dashes fill the rest. For
// example, 0.35 of 37 is 12.95, which gives 12 '#' and 25 '-'. The colour sequence and its reset
// wrap the filled part only when that part is not empty, so an empty bar carries no escapes.
std::string bar(double fraction, int width, bool color) {
  int filled = static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * width));
  std::string done(static_cast<size_t>(filled), '#');
  std::string rest(static_cast<size_t>(width - filled), '-');
  if (color && filled > 0) done = "\x1b[32m" + done + "\x1b[0m";
  return "[" + done + rest + "]";
}

}  // namespace

// The phase and the default "%1 left" format both go through the Localizer, keyed by their English
// text, so the time left is later put into a translated placeholder.
ProgressLine progressLineFor(const WebInstallerState& state, const Localizer& texts) {
  ProgressLine line = progressLineInEnglish(state);
  line.phase = texts.text(line.phase);
  line.timeLeftFormat = texts.text(line.timeLeftFormat);
  return line;
}

// The unit is chosen from the exact count before rounding, so one byte short of a MiB shows
// "1024.0 KiB". GiB gets two decimals, so 1280 MiB shows "1.25 GiB".
std::string byteCountText(int64_t bytes) {
  constexpr double kKiB = 1024.0;
  const auto value = static_cast<double>(bytes);
  if (bytes < 1024) return fmt::format("{} B", bytes);
  if (value < kKiB * kKiB) return fmt::format("{:.1f} KiB", value / kKiB);
  if (value < kKiB * kKiB * kKiB) return fmt::format("{:.1f} MiB", value / (kKiB * kKiB));
  return fmt::format("{:.2f} GiB", value / (kKiB * kKiB * kKiB));
}

std::string renderProgressLine(const ProgressLine& line, LineStyle style) {
  // A character in the last column makes some terminals wrap, and the redraw would then start
  // a line too low.
  const int room = std::max(style.width - 1, 1);
  auto fitted = [room](const std::string& text) { return fittedToWidth(text, room); };
  // Without a fraction, only the phase and one spinner frame are shown, cut to the room.
  if (!line.fraction) {
    return fitted(fmt::format("{} {}", line.phase, kSpinner[line.spinnerFrame % 4]));
  }
  // A phase longer than the column (in a longer language) keeps one blank after it.
  const std::string phase =
      paddedToWidth(line.phase, std::max(kPhaseColumn, widthOf(line.phase) + 1));
  // Right-aligned in three digits, so the percentage always takes four columns: " 35%", "100%".
  const std::string percent = fmt::format("{:3}%", percentOf(*line.fraction));
  // Bytes show only when both the count and the total are known.
  const std::string bytes =
      line.bytes && line.totalBytes
          ? fmt::format("  {} of {}", byteCountText(*line.bytes), byteCountText(*line.totalBytes))
          : "";
  // The rate is truncated to whole bytes per second before it is formatted.
  const std::string rate =
      line.bytesPerSecond
          ? fmt::format("  {}/s", byteCountText(static_cast<int64_t>(*line.bytesPerSecond)))
          : "";
  const std::string left =
      line.timeLeft ? "  " + timeLeftText(*line.timeLeft, line.timeLeftFormat) : "";
  // The details in the order they go when the line is too narrow for them.
  const std::string tails[] = {bytes + rate + left, bytes + left, left};
  const std::string& richest = tails[0];
  const int withoutBar = widthOf(phase) + widthOf(percent) + widthOf(richest);
  // Example: at width 80, a 65-second download gives room 79, phase 24, " 35%" 4 and "  1:05 left"
  // 11, so the bar gets 79 - 39 - 3 = 37 columns.
  const int barWidth = std::min(kMaxBar, room - withoutBar - 3);  // the brackets and a blank
  // A bar is drawn only together with every detail; no layout has a bar and fewer details.
  if (barWidth >= kMinBar) {
    return phase + bar(*line.fraction, barWidth, style.color) + " " + percent + richest;
  }
  // Example: at width 80, kDownload would leave the bar only 4 columns, so this loop runs instead.
  // The full tail needs 24 + 4 + 44 = 72 ≤ 79 columns, so it is kept.
  for (const auto& tail : tails) {
    if (widthOf(phase) + widthOf(percent) + widthOf(tail) <= room) {
      return phase + percent + tail;
    }
  }
  // When even the time left does not fit, the phase and percentage are cut together from the end,
  // so the percentage goes before the phase does: at width 12 only "Waiting for" is left.
  return fitted(phase + percent);
}

// Pads the phase to a fixed 26 columns, whatever the terminal, and never cuts it. Without a
// fraction, the bare phase is returned.
std::string plainProgressLine(const ProgressLine& line) {
  if (!line.fraction) return line.phase;
  return fmt::format("{} {:3}%", paddedToWidth(line.phase, 26), percentOf(*line.fraction));
}

}  // namespace lumora::console
