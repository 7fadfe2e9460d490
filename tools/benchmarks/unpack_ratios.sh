#!/usr/bin/env bash
# Times the unarchiver's two steps against unzip and 7zz run by hand on the same package, in one
# run, and prints each ratio (goal: 1.10 or less). The package is built once and kept.
# The two sides alternate in order from run to run; on a shared machine other work only ever
# adds time, so the ratio is taken on the best run of each side (the median is shown beside it),
# and the CPU time (user + system, tools included) is compared as well: it hardly depends on load.
#
#   tools/benchmarks/unpack_ratios.sh            # 1 GiB bundle, 5 runs
#   SIZE=256M RUNS=5 tools/benchmarks/unpack_ratios.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=${BUILD_DIR:-build/release}
size=${SIZE:-1G}
files=${FILES:-256}
runs=${RUNS:-5}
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

ratio() { awk -v ours="$1" -v tool="$2" 'BEGIN { print ours / tool }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
best() { sort -g | head -n 1; }
column() { awk -v c="$1" '{ print $c }' "$2"; }

by_hand="$work/by-hand"
steps="$work/unarchiver"
output="$steps/package-$size-output"
: >"$work/unzip.times"; : >"$work/7z.times"; : >"$work/zip-step.times"; : >"$work/7z-step.times"
export LUMORA_LOG_STDERR=0

# Appends "<wall> <cpu>" of the command to the file.
timed() {
  local file=$1
  shift
  local TIMEFORMAT='%R %U %S'
  { time "$@" >/dev/null; } 2>"$work/time.out"
  awk '{ print $1, $2 + $3 }' "$work/time.out" >>"$file"
}

by_hand_run() {
  rm -rf "$by_hand"
  mkdir -p "$by_hand"
  sync
  timed "$work/unzip.times" unzip -qq "$package" -d "$by_hand"
  timed "$work/7z.times" 7zz x -bsp1 -y "$by_hand/package/browser.7z" "-o$by_hand/package/app"
  rm -rf "$by_hand"
}

unarchiver_run() {
  # The ZIP step removes an earlier output itself; that is not what is measured here.
  rm -rf "$output"
  mkdir -p "$steps"
  sync
  "$build_dir/tools/benchmarks/lumora-unpack-steps" "$package" "$steps" >"$work/steps.out"
  awk '$1 == "zip" { print $2, $3 }' "$work/steps.out" >>"$work/zip-step.times"
  awk '$1 == "7z" { print $2, $3 }' "$work/steps.out" >>"$work/7z-step.times"
  rm -rf "$output"
}

for ((run = 1; run <= runs; run++)); do
  if ((run % 2)); then
    by_hand_run
    unarchiver_run
  else
    unarchiver_run
    by_hand_run
  fi
done
rm -rf "$by_hand" "$output"

report() {  # label, by-hand times, our times
  local tool_best ours_best tool_median ours_median tool_cpu ours_cpu
  tool_best=$(column 1 "$2" | best); ours_best=$(column 1 "$3" | best)
  tool_median=$(column 1 "$2" | median); ours_median=$(column 1 "$3" | median)
  tool_cpu=$(column 2 "$2" | median); ours_cpu=$(column 2 "$3" | median)
  printf '%-30s %7.3fs %7.3fs %6.3f  %7.3fs %7.3fs %6.3f  %7.3fs %7.3fs %6.3f\n' "$1" \
    "$tool_best" "$ours_best" "$(ratio "$ours_best" "$tool_best")" \
    "$tool_median" "$ours_median" "$(ratio "$ours_median" "$tool_median")" \
    "$tool_cpu" "$ours_cpu" "$(ratio "$ours_cpu" "$tool_cpu")"
}

echo "Package $(basename "$package"): $(stat -c %s "$package") bytes; $runs runs; load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-30s %24s  %24s  %24s\n' "" "wall, best run" "wall, median" "CPU, median"
printf '%-30s %8s %8s %6s  %8s %8s %6s  %8s %8s %6s\n' "step (by hand / ours)" \
  "hand" "ours" "ratio" "hand" "ours" "ratio" "hand" "ours" "ratio"
report "unzip -qq / unarchiveMainZip" "$work/unzip.times" "$work/zip-step.times"
report "7zz x / unarchiveBrowserVia7Z" "$work/7z.times" "$work/7z-step.times"
echo "Goal: each wall-clock ratio 1.10 or less."
