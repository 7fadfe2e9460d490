#!/usr/bin/env bash
# Main-queue responsiveness of the windowed installer while the run downloads a package at full
# loopback speed and unpacks it: builds build/release, makes a package of SIZE (default 512M),
# serves it from the simulator on a free loopback port and runs lumora-responsiveness-bench
# (offscreen, with the progress screen rendering every state change). It prints how long blocks
# waited on the main queue (median, 99th percentile, longest; goal below 50 ms) and the largest
# backlog. WORK_DIR (default a new folder under TMPDIR) keeps the package between runs.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target lumora-responsiveness-bench lumora-vendor-simulator \
  lumora-package-builder

work=${WORK_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/lumora-responsiveness-XXXXXX")}
mkdir -p "$work/packages" "$work/home" "$work/tmp" "$work/root/Applications"
size=${SIZE:-512M}
if [[ ! -f "$work/packages/package.zip" || "$(cat "$work/packages/size" 2>/dev/null)" != "$size" ]]; then
  "$build/tools/package_builder/lumora-package-builder" --output "$work/packages/package.zip" \
    --version 1.0.0 --size "$size" >/dev/null
  echo "$size" >"$work/packages/size"
fi

"$build/tools/vendor_simulator/lumora-vendor-simulator" --packages "$work/packages" --port 0 \
  --version 1.0.0 --quiet >"$work/simulator.out" 2>/dev/null &
simulator=$!
trap 'kill $simulator 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [[ -s "$work/simulator.out" ]] && break
  sleep 0.1
done
server=$(head -n1 "$work/simulator.out")

echo "Package: $size, served from $server"
HOME="$work/home" TMPDIR="$work/tmp" LUMORA_SYSTEM_ROOT="$work/root" LUMORA_LOG_STDERR=0 \
  DOWNLOADER_SKIP_ON_DISK_CACHE=true \
  "$build/tools/benchmarks/responsiveness/lumora-responsiveness-bench" "$server"
