#!/usr/bin/env bash
# Builds the frame decoder's fuzz target with clang (libFuzzer, ASan, UBSan) and runs it for a
# bounded time. Arguments: source root, build folder, seconds.
set -euo pipefail
source_root=$1
out=$2
seconds=${3:-20}
mkdir -p "$out/corpus"
clang++ -std=c++2b -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$source_root" \
  "$source_root/platform/xpc/xpc_frame.cc" "$source_root/platform/xpc/fuzz/frame_decoder_fuzz.cc" \
  -o "$out/frame_decoder_fuzz"
# Seeds: a goodbye and a message with one value of each kind.
printf '\x00\x00\x00\x01\x02' >"$out/corpus/goodbye"
printf '\x00\x00\x00\x2a\x01\x00\x00\x00\x01s\x04\x01\x00\x00\x00\x01u\x02\x01\x03\x3f\xf0\x00\x00\x00\x00\x00\x00\x04\x00\x00\x00\x01d\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00' \
  >"$out/corpus/message"
"$out/frame_decoder_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 "$out/corpus"
