#!/usr/bin/env bash
# Compares the helper's verified copy of a ~1 GiB sealed bundle of many files (only what the seal
# admits is written, each file's digest is taken as it is written, the copy is checked against
# the seal and is on disk when it ends) with `cp -a` of the same tree, and with `cp -a` followed
# by a sync of the file system, in one run, and prints the ratios (goal: at most 1.0 against
# `cp -a`). Release build in build/release.
#
# Two conditions: "clean", every copy starts with nothing left for the disk to write; "unpacked",
# the source has just been written and not synced, as 7za leaves it right before the job copies
# it (what the job meets). Fairness: the copies take turns, round after round, so that all meet
# the same machine load; the first round only warms the page cache; the median and the best of
# the other rounds count, in wall-clock time and in CPU time (user + system).
#
#   tools/benchmarks/install_copy_ratio.sh [MiB]     (default 1024; ROUNDS=6; work folder under $TMPDIR)
#   READER=UID (as root): the source is read as that user, as the helper reads its client's
#   bundle (the tree is made readable by everyone)
set -euo pipefail
cd "$(dirname "$0")/../.."

size_mib=${1:-1024}
rounds=${ROUNDS:-6}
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
master="$work/master/Lumora Browser.app"
source="$work/Lumora Browser.app"
"$bench" make-tree "$master" "$size_mib"
cp -a "$master" "$source"
echo "tree: $(du -sh "$source" | cut -f1), $(find "$source" -type f | wc -l) files," \
  "$(find "$source" -type l | wc -l) links; $rounds rounds, the first one not counted"

# Before each copy: the previous copy goes; "clean" then syncs everything, "unpacked" writes the
# source anew and leaves it unsynced.
prepare() {
  rm -rf "$work/copy"
  if [[ $1 == unpacked ]]; then
    sync
    rm -rf "$source"
    cp -a "$master" "$source"
  else
    sync
  fi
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
report() { # label, verified samples, plain samples (one "<wall> <cpu>" per line)
  local column name statistic engine plain
  for column in 1 2; do
    name=$([[ $column == 1 ]] && echo "wall" || echo "CPU ")
    for statistic in median least; do
      engine=$(awk -v c=$column '{ print $c }' <<<"$2" | $statistic)
      plain=$(awk -v c=$column '{ print $c }' <<<"$3" | $statistic)
      printf '%-30s %s %-6s  verified %.3f s   plain %.3f s   ratio %.3f\n' "$1" "$name" \
        "$([[ $statistic == least ]] && echo best || echo median)" "$engine" "$plain" \
        "$(awk -v a="$engine" -v b="$plain" 'BEGIN { print a / b }')"
    done
  done
}

for condition in clean unpacked; do
  verified_samples=""
  cp_samples=""
  cp_sync_samples=""
  for ((round = 0; round < rounds; round++)); do
    prepare $condition
    verified=$(measure "$bench" copy "$source" "$work/copy" --verified "${reader[@]}")
    prepare $condition
    plain=$(measure cp_copy)
    prepare $condition
    plain_sync=$(measure cp_copy --sync)
    if ((round > 0)); then
      verified_samples+="$verified"$'\n'
      cp_samples+="$plain"$'\n'
      cp_sync_samples+="$plain_sync"$'\n'
    fi
  done
  report "$condition: vs cp -a" "${verified_samples%$'\n'}" "${cp_samples%$'\n'}"
  report "$condition: vs cp -a, sync" "${verified_samples%$'\n'}" "${cp_sync_samples%$'\n'}"
done
