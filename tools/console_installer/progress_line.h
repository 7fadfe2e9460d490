#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "app/flow/web_installer_state.h"

namespace lumora::console {

// What the status line says at one moment: a pure value, so the rendering can be tested
// without a terminal.
struct ProgressLine {
  std::string phase;                              // "Downloading"
  std::optional<double> fraction = std::nullopt;  // 0…1; without one, a spinner
  std::optional<std::chrono::seconds> timeLeft = std::nullopt;
  int spinnerFrame = 0;
};

struct LineStyle {
  int width = 80;      // the terminal's columns; the line keeps off the last one
  bool color = false;  // colour the filled part of the bar
};

// The phase and fraction of a pipeline state, without time left. "finished" has no line of its
// own: its text is the run's outcome.
ProgressLine progressLineFor(const WebInstallerState& state);

// "Downloading        [#######-------------]  35%  1:05 left" fitted into the style's width:
// the bar shrinks first, then goes, then the time left; the phase is cut last.
std::string renderProgressLine(const ProgressLine& line, LineStyle style);

// The line for output that is not a terminal: "Downloading                 35%", no bar, no
// control characters.
std::string plainProgressLine(const ProgressLine& line);

}  // namespace lumora::console
