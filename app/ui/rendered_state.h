#pragma once

#include <QString>
#include <optional>

#include "app/flow/web_installer_state.h"

namespace lumora::ui {

// How the progress screen shows a pipeline state: the status line's key and suffix (none for a
// state that leaves the line as it is) and the run's overall fraction for the bar.
struct RenderedState {
  std::optional<QString> statusKey;
  QString suffix;
  double overallFraction = 0;
};

RenderedState renderedState(const WebInstallerState& state);

}  // namespace lumora::ui
