#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/console/progress_line.h"
#include "app/flow/web_installer_state.h"
#include "app/shared/download_progress.h"

namespace lumora::console {

// Where progress goes: a terminal gets one status line redrawn in place; other output a line
// per step; quiet output nothing but the outcome.
enum class ProgressOutput { terminal, lines, quiet };

// Writes the run's progress and its outcome to `out`. Main queue only.
class ProgressDisplay {
 public:
  using Clock = std::chrono::steady_clock;

  // The phases are said in the language of `texts`.
  ProgressDisplay(std::FILE* out, ProgressOutput output, LineStyle style,
                  Localizer texts = Localizer());

  ProgressOutput output() const { return output_; }

  // A state of the pipeline, seen at `now`, with the package transfer's bytes while downloading
  // (for the rate and the time left).
  void show(const WebInstallerState& state, Clock::time_point now,
            std::optional<DownloadProgress> transfer = std::nullopt);
  // Turns the spinner of a line without a fraction.
  void tick();
  // A line of its own above the status line (the version being installed, a notice). Values
  // from outside are written with their control characters spelled out.
  void note(std::string_view text);
  // Before something else writes to the terminal (an alert): the status line goes, and the next
  // state draws it again.
  void clear();
  // The run's outcome, on a line of its own whatever the output. As a line per step, an outcome
  // that repeats the last step is not written twice.
  void finish(std::string_view text);
  // The end of the run: a status line still showing is ended with its line break.
  void end();

 private:
  void draw();
  // Rate and time left since the download was first seen; nothing until a second has passed.
  void estimate(ProgressLine& line, const WebInstallerState& state, Clock::time_point now,
                const std::optional<DownloadProgress>& transfer);

  std::FILE* const out_;
  const ProgressOutput output_;
  const LineStyle style_;
  Localizer texts_;
  std::optional<ProgressLine> status_;  // on a terminal: the line on screen
  std::string drawn_;                   // its text as drawn
  std::string lastLine_;                // as lines: the last line written
  // The first moment the download was seen, with its fraction, and the first moment its bytes
  // were, with them: the rate since then gives the time left.
  std::optional<std::pair<Clock::time_point, double>> downloadStart_;
  std::optional<std::pair<Clock::time_point, int64_t>> transferStart_;
};

// The display for standard output: quiet when asked, a status line on a terminal (not on a
// "dumb" one), lines elsewhere; coloured unless NO_COLOR is set to anything.
ProgressDisplay standardOutputDisplay(bool quiet, Localizer texts = Localizer());

}  // namespace lumora::console
