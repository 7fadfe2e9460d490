#!/usr/bin/env bash
# Times the unarchiver's two steps against unzip and 7zz run by hand on the same package, in one
# run, and prints each ratio (goal: 1.10 or less). The package is built once and kept.
#
#   tools/benchmarks/unpack_ratios.sh            # 1 GiB bundle, 3 runs, median of each
#   SIZE=256M RUNS=5 tools/benchmarks/unpack_ratios.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=${BUILD_DIR:-build/release}
size=${SIZE:-1G}
files=${FILES:-256}
runs=${RUNS:-3}
work=${WORK_DIR:-$build_dir/unpack-bench}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j2 --target lumora-package-builder lumora-unpack-steps >/dev/null

mkdir -p "$work"
package="$work/package-$size.zip"
if [[ ! -f $package ]]; then
  echo "Building a package with a $size bundle in $files files (once)..."
  "$build_dir/tools/package_builder/lumora-package-builder" --output "$package" --size "$size" \
    --files "$files"
fi

now() { date +%s.%N; }
elapsed() { awk -v from="$1" -v to="$2" 'BEGIN { print to - from }'; }
ratio() { awk -v ours="$1" -v tool="$2" 'BEGIN { print ours / tool }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

by_hand="$work/by-hand"
steps="$work/unarchiver"
output="$steps/package-$size-output"
: >"$work/unzip.times"; : >"$work/7z.times"; : >"$work/zip-step.times"; : >"$work/7z-step.times"
export LUMORA_LOG_STDERR=0

for ((run = 1; run <= runs; run++)); do
  rm -rf "$by_hand" "$output"
  mkdir -p "$by_hand" "$steps"
  sync

  start=$(now)
  unzip -qq "$package" -d "$by_hand"
  end=$(now)
  elapsed "$start" "$end" >>"$work/unzip.times"

  start=$(now)
  7zz x -bsp1 -y "$by_hand/package/browser.7z" "-o$by_hand/package/app" >/dev/null
  end=$(now)
  elapsed "$start" "$end" >>"$work/7z.times"

  rm -rf "$by_hand"
  sync
  "$build_dir/tools/benchmarks/lumora-unpack-steps" "$package" "$steps" >"$work/steps.out"
  awk '$1 == "zip" { print $2 }' "$work/steps.out" >>"$work/zip-step.times"
  awk '$1 == "7z" { print $2 }' "$work/steps.out" >>"$work/7z-step.times"
done
rm -rf "$by_hand" "$output"

unzip_s=$(median <"$work/unzip.times")
sevenz_s=$(median <"$work/7z.times")
zip_step_s=$(median <"$work/zip-step.times")
sevenz_step_s=$(median <"$work/7z-step.times")

echo "Package $(basename "$package"): $(stat -c %s "$package") bytes; median of $runs runs"
printf '%-32s %9s %9s %7s\n' "step" "by hand" "ours" "ratio"
printf '%-32s %8.3fs %8.3fs %7.3f\n' "unzip -qq / unarchiveMainZip" "$unzip_s" "$zip_step_s" \
  "$(ratio "$zip_step_s" "$unzip_s")"
printf '%-32s %8.3fs %8.3fs %7.3f\n' "7zz x / unarchiveBrowserVia7Z" "$sevenz_s" "$sevenz_step_s" \
  "$(ratio "$sevenz_step_s" "$sevenz_s")"
echo "Goal: each ratio 1.10 or less."
