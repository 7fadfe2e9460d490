/*
 * Writes the installer's progress to a FILE in one of three modes fixed at construction. show
 * turns a pipeline state into a ProgressLine. As lines, it prints each new text once. On a
 * terminal, it adds the rate and time left, keeps the line in status_ and redraws it in place by
 * returning to the line's start and erasing it. tick, note, clear, finish and end all act on that
 * one status line, so other output must follow clear or go through note to avoid landing inside
 * it. standardOutputDisplay picks the mode from the quiet flag, isatty and TERM.
 */
#include "app/console/progress_display.h"

#include <fmt/format.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/log/log_escape.h"

namespace lumora::console {
namespace {

// Back to the start of the line and erase it.
constexpr std::string_view kClearLine = "\r\x1b[K";

// The terminal's width now (it may have been resized), or the style's when it does not say.
int columnsOf(std::FILE* out, int fallback) {
  winsize size{};
  // Fails on anything that is not a terminal, such as a memory stream; a reported width of zero is
  // treated as unknown too.
  if (::ioctl(::fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return fallback;
}

}  // namespace

ProgressDisplay::ProgressDisplay(std::FILE* out, ProgressOutput output, LineStyle style,
                                 Localizer texts)
    : out_(out), output_(output), style_(style), texts_(std::move(texts)) {}

void ProgressDisplay::estimate(ProgressLine& line, const WebInstallerState& state,
                               Clock::time_point now,
                               const std::optional<DownloadProgress>& transfer) {
  if (state.kind() != WebInstallerState::Case::downloading) return;
  // Both start points are set once and never reset here, so the rate is averaged from the first
  // sighting.
  if (!downloadStart_) downloadStart_ = {now, state.ratio()};
  if (transfer && !transferStart_) transferStart_ = {now, transfer->bytes};
  auto seconds = [](double value) {
    // Rounded up, so 0.2 s left shows as one second rather than zero.
    return std::chrono::seconds(static_cast<long>(std::ceil(value)));
  };
  // Too little seen yet for a rate worth showing: less than a second, or nothing new.
  if (transfer) {
    line.bytes = transfer->bytes;
    line.totalBytes = transfer->totalBytes;
    const std::chrono::duration<double> elapsed = now - transferStart_->first;
    const int64_t moved = transfer->bytes - transferStart_->second;
    // Example: 25 MiB at 5 s and 50 MiB at 7 s give 25 MiB over 2 s, which is 12.5 MiB/s; the 50
    // MiB left then take 4 s.
    if (elapsed >= std::chrono::seconds(1) && moved > 0) {
      double rate = static_cast<double>(moved) / elapsed.count();
      line.bytesPerSecond = rate;
      line.timeLeft = seconds(static_cast<double>(transfer->totalBytes - transfer->bytes) / rate);
    }
    // With bytes known, the estimate from the fraction is not used.
    return;
  }
  const std::chrono::duration<double> elapsed = now - downloadStart_->first;
  double done = state.ratio() - downloadStart_->second;
  // Example: 0 at 0 s and 0.5 at 2 s give 2 × 0.5 / 0.5 = 2 s left. Requiring 1% progress keeps a
  // tiny divisor from giving huge times.
  if (elapsed >= std::chrono::seconds(1) && done >= 0.01) {
    line.timeLeft = seconds(elapsed.count() * (1.0 - state.ratio()) / done);
  }
}

void ProgressDisplay::show(const WebInstallerState& state, Clock::time_point now,
                           std::optional<DownloadProgress> transfer) {
  if (output_ == ProgressOutput::quiet) return;
  ProgressLine line = progressLineFor(state, texts_);
  if (output_ == ProgressOutput::lines) {
    std::string text = plainProgressLine(line);
    // Many transfer callbacks fall on the same percentage.
    if (text == lastLine_) return;
    lastLine_ = text;
    fmt::print(out_, "{}\n", text);
    std::fflush(out_);
    return;
  }
  estimate(line, state, now, transfer);
  // The frame carries over, so a new state does not restart the spinner.
  line.spinnerFrame = status_ ? status_->spinnerFrame : 0;
  status_ = line;
  draw();
}

void ProgressDisplay::tick() {
  // Only a line without a fraction spins; otherwise the line does not change and nothing is drawn.
  if (output_ != ProgressOutput::terminal || !status_ || status_->fraction) return;
  ++status_->spinnerFrame;
  draw();
}

void ProgressDisplay::draw() {
  LineStyle style = style_;
  // The width is read again on each draw, so a resized terminal is followed.
  style.width = columnsOf(out_, style_.width);
  std::string text = renderProgressLine(*status_, style);
  // An identical line is not written again, which is why a repeated state adds no output.
  if (text == drawn_) return;
  drawn_ = text;
  fmt::print(out_, "{}{}", kClearLine, text);
  std::fflush(out_);
}

void ProgressDisplay::note(std::string_view text) {
  if (output_ == ProgressOutput::quiet) return;
  if (output_ == ProgressOutput::terminal && status_) fmt::print(out_, "{}", kClearLine);
  fmt::print(out_, "{}\n", escapedForLog(text));
  if (output_ == ProgressOutput::terminal && status_) {
    // The line on screen was erased, so the cached text must go, or draw would skip it as
    // unchanged.
    drawn_.clear();
    draw();
  }
  std::fflush(out_);
}

void ProgressDisplay::clear() {
  if (output_ != ProgressOutput::terminal || !status_) return;
  fmt::print(out_, "{}", kClearLine);
  std::fflush(out_);
  // With status_ gone, tick and note leave the line alone until the next show draws it afresh.
  status_.reset();
  drawn_.clear();
}

void ProgressDisplay::finish(std::string_view text) {
  clear();
  std::string line = escapedForLog(text);
  // Only as lines is a repeat of the last step dropped; on a terminal lastLine_ is updated but
  // never compared.
  if (output_ == ProgressOutput::lines && line == lastLine_) return;
  lastLine_ = line;
  fmt::print(out_, "{}\n", line);
  std::fflush(out_);
}

void ProgressDisplay::end() {
  if (output_ != ProgressOutput::terminal || !status_) return;
  // The line break keeps the last status line on screen; after clear or finish there is no line,
  // so nothing is written.
  fmt::print(out_, "\n");
  std::fflush(out_);
  status_.reset();
  drawn_.clear();
}

ProgressDisplay standardOutputDisplay(bool quiet, Localizer texts) {
  const char* term = std::getenv("TERM");
  const char* noColor = std::getenv("NO_COLOR");
  // A terminal that calls itself "dumb" may not handle the erase sequence, so it gets lines.
  bool terminal = ::isatty(STDOUT_FILENO) && !(term && std::strcmp(term, "dumb") == 0);
  ProgressOutput output = quiet      ? ProgressOutput::quiet
                          : terminal ? ProgressOutput::terminal
                                     : ProgressOutput::lines;
  // NO_COLOR set to an empty string still leaves colour on.
  return ProgressDisplay(stdout, output, {.width = 80, .color = !(noColor && *noColor)},
                         std::move(texts));
}

}  // namespace lumora::console
