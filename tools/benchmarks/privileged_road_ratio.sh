#!/usr/bin/env bash
# Compares the privileged road (authorization, blessing, the helper started on its socket, its
# copy as root, removal) with `cp -a` of the same bundle into the same folder, and with the direct
# road, in one run, and prints the ratios (goal: privileged / cp -a at most 1.0; the direct road
# moves the bundle, which the helper must not do). Release build in build/release; run as root,
# so that the privileged agent starts without an authentication dialog.
#
#   tools/benchmarks/privileged_road_ratio.sh [MiB]     (default 1024; ROUNDS=5; work folder under $TMPDIR)
set -euo pipefail
cd "$(dirname "$0")/../.."

size_mib=${1:-1024}
rounds=${ROUNDS:-5}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target lumora_privileged_road_bench lumora-privileged-agent \
  org.lumora.webinstaller.helper -j2 >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-privileged-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The agent installs under the system root its installation names: the benchmark's.
./scripts/stage-installation.sh build/release "$work/prefix" "$work/root"
LUMORA_LOG_STDERR=0 build/release/tools/benchmarks/lumora_privileged_road_bench "$work" \
  "$size_mib" "$rounds" "$work/prefix/libexec/lumora-installer"
