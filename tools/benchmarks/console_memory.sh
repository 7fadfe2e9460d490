#!/usr/bin/env bash
# Peak resident memory of the console installer while it downloads and verifies a large package
# from the simulator on loopback (goal: below 64 MiB whatever the package size). SIZE_MIB sets
# the package size (default 1024); WORK_DIR the scratch folder. Not part of CTest.
set -euo pipefail
cd "$(dirname "$0")/../.."

size_mib=${SIZE_MIB:-1024}
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target lumora-vendor-simulator lumora-console-installer >/dev/null

work=${WORK_DIR:-$(mktemp -d /tmp/lumora-memory-XXXXXX)}
mkdir -p "$work/packages" "$work/home" "$work/tmp" "$work/root"
package="$work/packages/package.zip"
if [[ ! -f "$package" || $(stat -c %s "$package") -ne $((size_mib * 1024 * 1024)) ]]; then
  # Random bytes: the download and the digest are measured; unpacking is not reached.
  head -c $((size_mib * 1024 * 1024)) /dev/urandom >"$package"
fi

"$build/tools/vendor_simulator/lumora-vendor-simulator" --packages "$work/packages" --port 0 \
  --quiet >"$work/simulator.out" 2>/dev/null &
simulator=$!
trap 'kill $simulator 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -s "$work/simulator.out" ]] && break; sleep 0.1; done
server=$(head -n1 "$work/simulator.out")

# --prepare-only stops after unpacking; the random package fails there, after the download and
# its MD5 check, which is what is measured.
HOME="$work/home" TMPDIR="$work/tmp" LUMORA_SYSTEM_ROOT="$work/root" LUMORA_LOG_STDERR=0 \
  DOWNLOADER_SKIP_ON_DISK_CACHE=true \
  /usr/bin/time -f "%M %e" -o "$work/time.txt" \
  "$build/app/console/lumora-console-installer" --servers "$server" --prepare-only \
  >"$work/console.out" 2>&1 || true

read -r peak_kib seconds < <(tail -n1 "$work/time.txt")
grep -q "Downloading .*100%" "$work/console.out" || { echo "the download did not finish:"; cat "$work/console.out"; exit 1; }
echo "package: ${size_mib} MiB, downloaded and verified in ${seconds} s"
echo "peak resident memory: $((peak_kib / 1024)) MiB (goal: below 64 MiB)"
