/*
 * Maps each pipeline state to the progress screen's status key, suffix and overall bar fraction,
 * stretching the state's own ratio over that state's share of the bar.
 */
#include "app/ui/rendered_state.h"

namespace lumora::ui {

RenderedState renderedState(const WebInstallerState& state) {
  using C = WebInstallerState::Case;
  // For example, downloading at ratio 0.5 gives 0.4 × 0.5 = 0.2, and unarchiving at 0.5 gives 0.5
  // + 0.1 = 0.6.
  const double r = state.ratio();
  switch (state.kind()) {
    case C::notStarted:
      return {"Please wait", "", 0};
    case C::downloading:
      return {"Please wait, downloading content", "...", 0.4 * r};
    case C::waitingForTessera:
      return {"Please wait, downloading content", "...", 0.4 + 0.01 * r};
    case C::unzippingMainZip:
      return {"Please wait, optimizing content", "..", 0.41 + 0.09 * r};
    case C::unarchivingBrowserVia7Z:
      return {"Please wait, optimizing content", "...", 0.5 + 0.2 * r};
    case C::readyToInstall:
      return {"Please wait, installing", "...", 0.8};
    case C::installing:
      return {"Please wait, installing", "....", 0.8 + 0.2 * r};
    case C::finished:
      // With no key, the status line keeps its last text.
      return {std::nullopt, "", 1.0};
  }
  // Reached only for a kind that none of the cases names.
  return {std::nullopt, "", 0};
}

}  // namespace lumora::ui
