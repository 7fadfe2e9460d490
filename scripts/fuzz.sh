#!/usr/bin/env bash
# Runs the fuzz targets one after the other, each for SECONDS (default 600; a release runs 3600),
# niced, in build/fuzz (FUZZ_DIR); the targets named, or every one.
#
#   scripts/fuzz.sh [--merge] [SECONDS] [TARGET…]
#
# Each target continues from the corpus its last run left in FUZZ_DIR/TARGET-corpus (seeded by
# testing/fuzz/corpus/TARGET/). With --merge, the inputs of that corpus that reach code the
# repository's seeds do not are then added to testing/fuzz/corpus/TARGET/, to be committed.
# A crash leaves its input as FUZZ_DIR/TARGET-crash-… and does not stop the other targets; the
# figures of every run are printed at the end and kept in FUZZ_DIR/summary.tsv.
set -euo pipefail
cd "$(dirname "$0")/.."
merge=0
if [[ ${1:-} == --merge ]]; then
  merge=1
  shift
fi
seconds=${1:-600}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then mapfile -t targets < <(testing/fuzz/run_fuzz.sh --list); fi
out=${FUZZ_DIR:-build/fuzz}
mkdir -p "$out"

# The figures of one run, read from the fuzzer's log: seconds, executions, edges covered,
# corpus (inputs/bytes), and what it found.
figures() {
  local log=$1 status=$2 finding=none
  if ((status != 0)); then
    finding=$(grep -o 'Test unit written to .*' "$log" | tail -1 | sed 's/Test unit written to //')
    finding=${finding:-exit status $status}
  fi
  local stats
  stats=$(grep -E '#[0-9]+.*cov: [0-9]+.*corp: [0-9]+/' "$log" | tail -1)
  printf '%s\t%s\t%s\t%s\t%s\n' \
    "$(grep -oE '^Done [0-9]+ runs in [0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')" \
    "$(grep -oE 'number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')" \
    "$(grep -oE 'cov: [0-9]+' <<<"$stats" | grep -oE '[0-9]+$' || echo '?')" \
    "$(grep -oE 'corp: [0-9]+/[0-9]+[a-zA-Z]*' <<<"$stats" | sed 's/corp: //' || echo '?')" \
    "$finding"
}

summary=$out/summary.tsv
printf 'target\tseconds\texecutions\tcoverage\tcorpus\tfindings\n' >"$summary"
failed=0
for target in "${targets[@]}"; do
  echo "== $target ($seconds s)"
  status=0
  rm -f "$out/$target.log"
  nice -n 10 testing/fuzz/run_fuzz.sh "$PWD" "$out" "$seconds" "$target" >/dev/null || status=$?
  if ((status != 0)); then failed=1; fi
  touch "$out/$target.log"
  printf '%s\t%s\n' "$target" "$(figures "$out/$target.log" "$status")" | tee -a "$summary"
  if ((merge && status == 0)); then
    nice -n 10 "$out/${target}_fuzz" -merge=1 "testing/fuzz/corpus/$target" "$out/$target-corpus" \
      2>"$out/$target-merge.log"
    grep -E 'MERGE-OUTER: [0-9]+ new files' "$out/$target-merge.log" || true
  fi
done
echo
column -t -s $'\t' "$summary"
exit "$failed"
