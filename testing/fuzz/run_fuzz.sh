#!/usr/bin/env bash
# Builds one of the installer's fuzz targets with clang (libFuzzer, ASan, UBSan) and runs it for
# a bounded time, the way platform/xpc/fuzz does for the frame decoder.
# Arguments: source root, build folder, seconds, target (metadata_decoder, match_answer,
# seven_zip_progress, info_plist, url_parser).
set -euo pipefail
source_root=$1
out=$2
seconds=${3:-5}
target=$4

sources=()
libraries=()
seeds=()
case "$target" in
  metadata_decoder)
    sources=(app/network/get_latest_response.cc app/network/bounded_json.cc platform/url/url.cc
             platform/error/error.cc)
    libraries=(-lfmt)
    seeds=('{"BuildId":4242,"LocationUri":"https://example.org/p/package.zip","MD5":"0123456789abcdef0123456789abcdef","Version":"1.2.3"}')
    ;;
  match_answer)
    sources=(app/network/bounded_json.cc)
    seeds=('{"rawData":"abc","other":[1,{"x":null}]}' '[]')
    ;;
  seven_zip_progress)
    sources=(app/package/seven_zip_progress.cc engine/product_constants.cc platform/text/unicode_text.cc)
    seeds=($'\b\b\b\b 42% 13 - Lumora Browser.app/Contents/MacOS/Lumora Browser' ' 100% 7')
    ;;
  info_plist)
    sources=(platform/bundle/bundle.cc platform/bundle/property_list_depth.cc platform/url/url.cc)
    libraries=($(pkg-config --libs libplist-2.0))
    seeds=('<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>CFBundleIdentifier</key><string>org.lumora.browser</string><key>List</key><array><dict/></array></dict></plist>')
    ;;
  url_parser)
    sources=(platform/url/url.cc)
    seeds=('https://user@example.org:8080/a%20b/c?d=e&f#g' 'file:///tmp/Lumora%20Browser.app/')
    ;;
  *)
    echo "unknown fuzz target '$target'" >&2
    exit 2
    ;;
esac

mkdir -p "$out/$target-corpus"
for i in "${!seeds[@]}"; do printf '%s' "${seeds[$i]}" >"$out/$target-corpus/seed-$i"; done
paths=()
for source in "${sources[@]}"; do paths+=("$source_root/$source"); done
clang++ -std=c++2b -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$source_root" "${paths[@]}" "$source_root/testing/fuzz/${target}_fuzz.cc" \
  "${libraries[@]}" -o "$out/${target}_fuzz"
"$out/${target}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -artifact_prefix="$out/$target-" "$out/$target-corpus"
