# What the shell tests share; sourced, not run.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls `$@` every 0.1 s for up to $1 seconds.
wait_for() {
  local timeout=$1; shift
  for _ in $(seq $((timeout * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
