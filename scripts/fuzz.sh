#!/usr/bin/env bash
# Runs every fuzz target longer than the test command does: SECONDS each (default 300), in
# build/fuzz. A crash stops the run and leaves its input as build/fuzz/<target>-crash-….
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
out=${FUZZ_DIR:-build/fuzz}
mkdir -p "$out"
targets=(match_answer seven_zip_progress info_plist url_parser)
# The metadata decoder returns std::expected, which older clang cannot compile (clang 14 cannot).
if printf '#include <expected>\nstd::expected<int, int> f() { return 1; }\n' |
    clang++ -std=c++2b -fsyntax-only -x c++ - 2>/dev/null; then
  targets+=(metadata_decoder)
else
  echo "clang++ cannot compile std::expected: the metadata decoder is not fuzzed" >&2
fi
for target in "${targets[@]}"; do
  echo "== $target ($seconds s)"
  testing/fuzz/run_fuzz.sh "$PWD" "$out" "$seconds" "$target"
done
platform/xpc/fuzz/run_frame_fuzz.sh "$PWD" "$out" "$seconds"
