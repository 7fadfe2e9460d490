#!/usr/bin/env bash
# Compares the engine's copy of a ~1 GiB bundle of many files with `cp -a` of the same tree, in
# one run, and prints the ratio (goal: at most 1.10). Release build in build/release.
#
# Fairness: the two copies take turns, round after round, so that both meet the same machine
# load; the first round only warms the page cache (both then read a cached source); the median
# and the best of the other rounds count, in wall-clock time and in CPU time (user + system,
# which a busy machine disturbs less). Before every copy the previous one is removed and
# everything is synced, so that no copy pays for another's write-back. The "copy + sync" lines
# compare the copy followed by a sync of the file system (what an installation waits for before
# its swap) with `cp -a` followed by `sync -f`.
#
#   tools/benchmarks/install_copy_ratio.sh [MiB]     (default 1024; ROUNDS=8; work folder under $TMPDIR)
#   READER=UID (as root): the engine reads the source as that user, as the helper reads its
#   client's bundle (the tree is made readable by everyone)
set -euo pipefail
cd "$(dirname "$0")/../.."

size_mib=${1:-1024}
rounds=${ROUNDS:-8}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target lumora_install_copy_bench -j2 >/dev/null
bench=build/release/tools/benchmarks/lumora_install_copy_bench

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-copy-bench-XXXXXX")
reader=()
if [[ -n ${READER:-} ]]; then
  reader=(--reader "$READER")
  chmod 755 "$work"
fi
trap 'rm -rf "$work"' EXIT
source="$work/Lumora Browser.app"
"$bench" make-tree "$source" "$size_mib"
echo "tree: $(du -sh "$source" | cut -f1), $(find "$source" -type f | wc -l) files," \
  "$(find "$source" -type l | wc -l) links; $rounds rounds, the first one not counted"

fresh() {
  rm -rf "$work/copy"
  sync
}
# Runs a command and prints "<wall seconds> <CPU seconds>" (user + system, children included).
measure() {
  local TIMEFORMAT='%R %U %S' line
  line=$({ time "$@" >/dev/null; } 2>&1)
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$line"
}
cp_copy() {
  cp -a "$source" "$work/copy"
  if [[ ${1:-} == --sync ]]; then sync -f "$work"; fi
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
least() { sort -g | head -n 1; }
report() { # label, engine samples, cp samples (one "<wall> <cpu>" per line)
  local column name statistic engine plain
  for column in 1 2; do
    name=$([[ $column == 1 ]] && echo "wall" || echo "CPU ")
    for statistic in median least; do
      engine=$(awk -v c=$column '{ print $c }' <<<"$2" | $statistic)
      plain=$(awk -v c=$column '{ print $c }' <<<"$3" | $statistic)
      printf '%-12s %s %-6s  engine %.3f s   cp -a %.3f s   ratio %.3f\n' "$1" "$name" \
        "$([[ $statistic == least ]] && echo best || echo median)" "$engine" "$plain" \
        "$(awk -v a="$engine" -v b="$plain" 'BEGIN { print a / b }')"
    done
  done
}

for mode in "" --sync; do
  engine_samples=""
  cp_samples=""
  for ((round = 0; round < rounds; round++)); do
    fresh
    engine=$(measure "$bench" copy "$source" "$work/copy" $mode "${reader[@]}")
    fresh
    plain=$(measure cp_copy $mode)
    if ((round > 0)); then
      engine_samples+="$engine"$'\n'
      cp_samples+="$plain"$'\n'
    fi
  done
  report "copy${mode:+" + sync"}" "${engine_samples%$'\n'}" "${cp_samples%$'\n'}"
done
