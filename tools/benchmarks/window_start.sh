#!/usr/bin/env bash
# The windowed installer as people start it: the time from starting lumora-installer to its
# window being visible on an X display (Xvfb), and the peak resident memory of a run that shows
# the window, waits a second and quits. The update server (the simulator on loopback) never
# answers, so what is measured is the start and the window, not a download. ROUNDS (default 5)
# runs; prints each, the median and the best. Not part of CTest.
set -euo pipefail
cd "$(dirname "$0")/../.."

rounds=${ROUNDS:-5}
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target lumora-installer lumora-vendor-simulator >/dev/null
for tool in Xvfb xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (./scripts/install-deps.sh)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-window-start-XXXXXX")
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
mkdir -p "$work/packages" "$work/home" "$work/tmp" "$work/root"

source testing/shell_test_lib.sh
simulator=$build/tools/vendor_simulator/lumora-vendor-simulator
start_simulator --fault latest:stall --quiet
start_xvfb

visible() { xdotool search --onlyvisible --name '^Lumora Installer$' >/dev/null 2>&1; }
times=() peaks=()
for round in $(seq "$rounds"); do
  start=$(date +%s%N)
  HOME="$work/home" TMPDIR="$work/tmp" LUMORA_SYSTEM_ROOT="$work/root" LUMORA_LOG_STDERR=0 \
    /usr/bin/time -f "%M" -o "$work/peak.txt" "$build/app/window/lumora-installer" --servers "$server" &
  timer=$!
  until visible; do
    kill -0 "$timer" 2>/dev/null || { echo "the installer ended before its window showed"; exit 1; }
    sleep 0.002
  done
  shown=$(date +%s%N)
  sleep 1
  # Quitting is deferred until the final analytics event is sent (at most a second).
  pkill -TERM -P "$timer"
  wait "$timer" || true
  times+=($(((shown - start) / 1000000)))
  peaks+=($(($(tail -n1 "$work/peak.txt") / 1024)))
  echo "round $round: window visible after ${times[-1]} ms, peak resident memory ${peaks[-1]} MiB"
  # The next round starts with no window of this one left.
  while visible; do sleep 0.05; done
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
best() { printf '%s\n' "$@" | sort -n | head -n1; }
echo "start to visible window: median $(median "${times[@]}") ms, best $(best "${times[@]}") ms"
echo "peak resident memory: median $(median "${peaks[@]}") MiB, best $(best "${peaks[@]}") MiB"
