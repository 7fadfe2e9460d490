#!/usr/bin/env bash
# Renders every view and control state of the windowed installer to PNG files on Qt's offscreen
# platform (no display needed), for reviewing the look: the install button and checkboxes in
# each state, keyboard focus rings, the progress bar, the progress screen in several states, the
# legal sentence in English, German, Japanese and Arabic, the first screen at both heights, both
# screens in every language and pseudo-locale, and the alerts.
# Usage: scripts/render-views.sh [OUTPUT_DIR]   (default build/release/views; SCALE=2 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target lumora-view-gallery

output=${1:-$build/views}
QT_QPA_PLATFORM=offscreen "$build/tools/view_gallery/lumora-view-gallery" --output "$output" --scale "${SCALE:-2}"
echo "Rendered into $output"
