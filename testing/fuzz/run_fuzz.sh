#!/usr/bin/env bash
# Builds one of the project's fuzz targets with clang 19 (libFuzzer, ASan, UBSan) and runs it for
# a bounded time. The project builds with g++, which has no libFuzzer; clang 19 is the first of
# Debian's clangs that compiles libstdc++'s std::expected, which the metadata decoder returns.
#
#   run_fuzz.sh SOURCE_ROOT BUILD_DIR SECONDS TARGET
#   run_fuzz.sh --list                        (the targets, one a line)
#
# The seeds in testing/fuzz/corpus/TARGET/ are read, never written: what a run finds goes to
# BUILD_DIR/TARGET-corpus, where the next run continues, and a crash leaves its input as
# BUILD_DIR/TARGET-crash-…. The fuzzer's output is kept in BUILD_DIR/TARGET.log.
set -euo pipefail
targets=(metadata_decoder match_answer seven_zip_progress info_plist url_parser frame_decoder)
if [[ ${1:-} == --list ]]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
source_root=$1
out=$2
seconds=${3:-5}
target=$4

fuzzer=testing/fuzz/${target}_fuzz.cc
sources=()
libraries=()
max_len=65536
case "$target" in
  metadata_decoder)
    sources=(app/network/get_latest_response_json.cc app/shared/get_latest_response.cc
             app/network/bounded_json.cc platform/url/url.cc
             platform/error/error.cc)
    libraries=(-lfmt)
    ;;
  match_answer)
    sources=(app/network/tessera_answer.cc app/network/bounded_json.cc)
    ;;
  seven_zip_progress)
    sources=(app/package/seven_zip_progress.cc engine/product_constants.cc platform/text/unicode_text.cc)
    ;;
  info_plist)
    sources=(platform/bundle/bundle.cc platform/bundle/property_list_depth.cc platform/url/url.cc)
    libraries=($(pkg-config --libs libplist-2.0))
    ;;
  url_parser)
    sources=(platform/url/url.cc)
    ;;
  frame_decoder)
    fuzzer=platform/xpc/fuzz/frame_decoder_fuzz.cc
    sources=(platform/xpc/xpc_frame.cc)
    max_len=4096
    ;;
  *)
    echo "unknown fuzz target '$target'" >&2
    exit 2
    ;;
esac

# A missing compiler fails the test: a fuzz target that is not run must not look like one that
# passed.
cxx=${FUZZ_CXX:-clang++-19}
if ! command -v "$cxx" >/dev/null; then
  echo "$cxx not found: scripts/install-deps.sh installs it (clang-19, libclang-rt-19-dev)" >&2
  exit 1
fi

seeds=$source_root/testing/fuzz/corpus/$target
corpus=$out/$target-corpus
mkdir -p "$corpus"
paths=()
for source in "${sources[@]}" "$fuzzer"; do paths+=("$source_root/$source"); done
"$cxx" -std=c++2b -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$source_root" "${paths[@]}" "${libraries[@]}" -o "$out/${target}_fuzz"
# libFuzzer writes new inputs to the first folder only.
"$out/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$out/$target-" "$corpus" "$seeds" 2>&1 |
  tee "$out/$target.log"
