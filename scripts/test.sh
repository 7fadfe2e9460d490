#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test under CTest. BUILD_DIR and extra CMake arguments may be given in the environment.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build_dir=${BUILD_DIR:-build/asan}
launcher=()
# A build on two cores is slow; ccache keeps what an earlier build of the same sources made.
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON "${launcher[@]}" ${CMAKE_ARGS:-}
cmake --build "$build_dir"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-suppressions=$PWD/testing/tsan.supp:halt_on_error=0}
export LUMORA_LOG_STDERR=${LUMORA_LOG_STDERR:-0}
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
