#!/usr/bin/env bash
# Compares the installer's network phases with the plain tools doing the same work, on one 1 GiB
# file, and prints the ratios (installer time / tool time; the goal is at most 1.10):
#   md5OfFile                                      vs  md5sum
#   the transfer (URL session + FileDownloader)    vs  curl -o, same simulator on loopback
#   BrowserDownloader (transfer digested as it arrives)  vs  the slower of curl -o and md5sum
#     (the best a download that verifies its bytes while they arrive can do)
# and, for the record, BrowserDownloader vs curl -o followed by md5sum, and vs a bare curl -o,
# which checks no digest.
# Builds a Release tree in BUILD_DIR (default build/release) first. Each timing is the best of
# RUNS runs (default 3). Everything is made in a scratch folder under TMPDIR and removed after.
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=${BUILD_DIR:-build/release}
runs=${RUNS:-3}
size_mib=${SIZE_MIB:-1024}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
  -DLUMORA_SANITIZE=OFF -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j2 --target lumora-vendor-simulator lumora-network-ratio-tool >/dev/null
simulator_bin="$build_dir/tools/vendor_simulator/lumora-vendor-simulator"
tool_bin="$build_dir/tools/benchmarks/lumora-network-ratio-tool"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumora-ratios-XXXXXX")
simulator_pid=""
cleanup() {
  if [[ -n $simulator_pid ]]; then kill "$simulator_pid" 2>/dev/null || true; wait "$simulator_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

mkdir -p "$scratch/packages" "$scratch/work" "$scratch/curl"
package="$scratch/packages/package.zip"
echo "Making a ${size_mib} MiB package in $scratch"
head -c "$((size_mib * 1024 * 1024))" /dev/urandom >"$package"
md5sum "$package" >/dev/null  # brings the file into the page cache for every contestant

now() { date +%s%N; }
# best_of COMMAND...: the shortest wall time of $runs runs, in seconds.
best_of() {
  local best=""
  for ((i = 0; i < runs; i++)); do
    rm -f "$scratch/work/package.zip" "$scratch/curl/package.zip" "$scratch/transfer.zip"
    local start end
    start=$(now)
    "$@" >/dev/null
    end=$(now)
    local took=$((end - start))
    if [[ -z $best || $took -lt $best ]]; then best=$took; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

expected_md5=$(md5sum "$package" | cut -d' ' -f1)
ours_md5=$("$tool_bin" md5 "$package")
if [[ $ours_md5 != "$expected_md5" ]]; then
  echo "md5OfFile gave $ours_md5, md5sum $expected_md5" >&2
  exit 1
fi

"$simulator_bin" --packages "$scratch/packages" --port 0 --quiet >"$scratch/simulator.out" &
simulator_pid=$!
for _ in $(seq 100); do
  [[ -s $scratch/simulator.out ]] && break
  sleep 0.05
done
base_url=$(head -n1 "$scratch/simulator.out")
url="$base_url/packages/package.zip"

md5sum_s=$(best_of md5sum "$package")
md5_s=$(best_of "$tool_bin" md5 "$package")
curl_s=$(best_of curl -s -f -o "$scratch/curl/package.zip" "$url")
transfer_s=$(best_of "$tool_bin" transfer "$url" "$scratch/transfer.zip")
curl_md5_s=$(best_of bash -c 'curl -s -f -o "$1" "$2" && md5sum "$1"' _ "$scratch/curl/package.zip" "$url")
download_s=$(best_of "$tool_bin" download "$url" "$expected_md5" "$scratch/work")

echo
printf '%-44s %8s s\n' "md5sum" "$md5sum_s" "md5OfFile" "$md5_s"
printf '%-44s %8s s\n' "curl -o (simulator, loopback)" "$curl_s" \
  "transfer: URL session + FileDownloader" "$transfer_s" \
  "curl -o, then md5sum" "$curl_md5_s" \
  "BrowserDownloader, cache skipped" "$download_s"
echo
printf 'md5OfFile / md5sum:                          %s\n' "$(ratio "$md5_s" "$md5sum_s")"
printf 'transfer / curl -o:                          %s\n' "$(ratio "$transfer_s" "$curl_s")"
slower_s=$(awk -v a="$curl_s" -v b="$md5sum_s" 'BEGIN { print (a > b) ? a : b }')
printf 'BrowserDownloader / slower of (curl, md5sum): %s  (goal: at most 1.10)\n' "$(ratio "$download_s" "$slower_s")"
printf 'BrowserDownloader / (curl -o, then md5sum):  %s\n' "$(ratio "$download_s" "$curl_md5_s")"
printf 'BrowserDownloader / curl -o (no digest):     %s\n' "$(ratio "$download_s" "$curl_s")"
