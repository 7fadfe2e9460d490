#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/flow/web_installer_state.h"
#include "app/shared/localizer.h"

namespace lumora::console {

// What the status line says at one moment: a pure value, so the rendering can be tested
// without a terminal.
struct ProgressLine {
  std::string phase;                              // "Downloading", in the user's language
  std::optional<double> fraction = std::nullopt;  // 0…1; without one, a spinner
  std::optional<std::chrono::seconds> timeLeft = std::nullopt;
  // While downloading: the bytes on disk of the package's, and the rate they came at.
  std::optional<int64_t> bytes = std::nullopt;
  std::optional<int64_t> totalBytes = std::nullopt;
  std::optional<double> bytesPerSecond = std::nullopt;
  int spinnerFrame = 0;
  std::string timeLeftFormat = "%1 left";  // the language's, "1:05" in its place holder
};

struct LineStyle {
  int width = 80;      // the terminal's columns; the line keeps off the last one
  bool color = false;  // colour the filled part of the bar
};

// The phase and fraction of a pipeline state, without time left, in the language of `texts`.
// "finished" has no line of its own: its text is the run's outcome.
ProgressLine progressLineFor(const WebInstallerState& state, const Localizer& texts = Localizer());

// "Downloading  [#######-------]  35%  12.3 MiB of 35.0 MiB  4.1 MiB/s  0:05 left" fitted into
// the style's width: the bar shrinks first, then goes, then the rate, the bytes and the time
// left; the phase is cut last. Widths are the terminal's columns, whatever the script.
std::string renderProgressLine(const ProgressLine& line, LineStyle style);

// "512 B", "12.3 KiB", "35.0 MiB", "1.25 GiB".
std::string byteCountText(int64_t bytes);

// The line for output that is not a terminal: "Downloading                 35%", no bar, no
// control characters.
std::string plainProgressLine(const ProgressLine& line);

}  // namespace lumora::console
