#!/usr/bin/env bash
# The crash campaign: what a kill at any moment leaves behind. Installs version 1 once, then for
# each kill starts an installation of version 2 with the console installer and SIGKILLs, at a
# random moment of the run, the installer (on the privileged road also the helper or the agent).
# After each kill it checks that
#   - the installed bundle is, file for file, version 1 or version 2;
#   - no helper or agent process, helper copy, job file or socket is left (privileged road);
#   - no tool the installer started (unzip, 7za) outlives it;
#   - nothing stray lies in the Applications folder 2 s after the kill (a staged or set-aside copy);
# then runs a follow-up installation that must succeed and leave the same nothing behind. It
# prints a table per road and phase (the installer's last state before the kill) and ends with
# status 1 when anything was wrong.
#
# Usage: crash_campaign.sh BUILD_DIR [KILLS_PER_ROAD [SIZE]]
#   ROADS="direct privileged" (default both; the privileged road needs root, where the agent
#   starts without a password); KEEP_WORK=1 keeps the scratch folder.
set -euo pipefail

build=$(realpath "$1")
kills=${2:-20}
size=${3:-32M}
roads=${ROADS:-direct privileged}
console=$build/app/console/lumora-console-installer
simulator=$build/tools/vendor_simulator/lumora-vendor-simulator
builder=$build/tools/package_builder/lumora-package-builder
label=org.lumora.webinstaller.helper

if [[ $roads == *privileged* && $(id -u) -ne 0 ]]; then
  echo "SKIP: the privileged road needs root (ROADS=direct runs the direct road alone)" >&2
  # Under CTest outside CI this is a skip; in CI, where the tests run as root, a failure.
  [[ -n "${CRASH_CAMPAIGN_UNDER_CTEST:-}" && -z "${CI:-}" ]] && exit 77
  exit 2
fi

work=$(mktemp -d /tmp/lumora-crash-XXXXXX)
root=$work/root
app=$root/Applications/Lumora\ Browser.app
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pkill -KILL -f "$work/" 2>/dev/null || true
  [[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../../testing/shell_test_lib.sh"

serve_version version1 1.0.0 "$size"
server1=$served
serve_version version2 2.0.0 "$size"
server2=$served

mkdir -p "$work/home" "$work/tmp" "$root/Applications"
# The console as an installation lays it out, with an agent that serves this scratch root.
"$(dirname "$0")/../../scripts/stage-installation.sh" "$build" "$work/prefix" "$root" "$console"
console=$work/prefix/bin/lumora-console-installer
log=$work/home/Library/Logs/Lumora\ Installer/lumora-console-installer.log

# Starts one installation in the background; its pid in $installer.
start_run() {
  local server=$1 road=$2
  local force=false
  [[ $road == privileged ]] && force=true
  { : >"$log"; } 2>/dev/null || true
  env HOME="$work/home" TMPDIR="$work/tmp" LUMORA_SYSTEM_ROOT="$root" LUMORA_LOG_STDERR=0 \
    INSTALLER_FORCE_NON_ADMIN=$force INSTALLER_SKIP_VERSION_CHECK=true \
    "$console" --servers "$server" --yes --no-add-to-dock --no-set-default-browser \
    >"$work/run.out" 2>&1 &
  installer=$!
}
# The installer opens the browser as it ends; it is closed at once, so that other tests on the
# machine that look for a running browser are not held up by this one.
close_browser() { pkill -f "$root/Applications/Lumora Browser.app/Contents/MacOS" 2>/dev/null || true; }
run_to_end() {
  start_run "$@"
  local status=0
  wait "$installer" || status=$?
  close_browser
  return $status
}

# Everything of the privileged road that must be gone once a run has ended.
root_leftovers() {
  local left=()
  [[ -e $root/Library/PrivilegedHelperTools/$label ]] && left+=("helper copy")
  [[ -e $root/Library/LaunchDaemons/$label.plist ]] && left+=("job file")
  [[ -e $root/var/run/$label.sock ]] && left+=("socket")
  pgrep -f "$root/Library/PrivilegedHelperTools/$label" >/dev/null && left+=("helper process")
  pgrep -f "lumora-privileged-agent.*$root" >/dev/null && left+=("agent process")
  echo "${left[*]}"
}
tools_left() { pgrep -f "$work/tmp/" >/dev/null && echo "tool process" || true; }
stray_files() {
  find "$root/Applications" -mindepth 1 -maxdepth 1 ! -name "Lumora Browser.app" -printf '%f\n'
}
installed_is() { [[ -d $app ]] && [[ $(bundle_fingerprint "$app") == "$1" ]]; }

# Version 1 installed, and version 2 once, for their fingerprints; the run's length sets how late
# a kill may come.
run_to_end "$server1" direct || fail "installing version 1 failed: $(tail -n 3 "$work/run.out")"
v1=$(bundle_fingerprint "$app")
cp -a "$app" "$work/version-1.app"
started=$(date +%s%N)
run_to_end "$server2" direct || fail "installing version 2 failed: $(tail -n 3 "$work/run.out")"
length_ms=$((($(date +%s%N) - started) / 1000000))
v2=$(bundle_fingerprint "$app")
[[ $v1 != "$v2" ]] || fail "versions 1 and 2 are the same bundle"

declare -A count broken root_left tool_left stray follow_failed
phases=()
problems=0
note() {
  echo "kill $1: $2" >&2
  problems=$((problems + 1))
}

for road in $roads; do
  for ((i = 1; i <= kills; i++)); do
    rm -rf "$app"
    cp -a "$work/version-1.app" "$app"
    # On the privileged road half the kills go to the helper or the agent, at a random moment of
    # their short lives; the others, and every kill on the direct road, to the installer at a
    # random moment of its run.
    victim=installer
    if [[ $road == privileged ]]; then
      case $((RANDOM % 4)) in
        2) victim=helper ;;
        3) victim=agent ;;
      esac
    fi
    start_run "$server2" "$road"
    target=$installer
    if [[ $victim == installer ]]; then
      sleep "$(awk -v ms=$((RANDOM % (length_ms + 1))) 'BEGIN { printf "%.3f", ms / 1000 }')"
    else
      pattern="$root/Library/PrivilegedHelperTools/$label"
      [[ $victim == agent ]] && pattern="lumora-privileged-agent.*$root"
      target=""
      for _ in $(seq 400); do
        # The agent runs under a supervisor of the same program: either may be the one killed.
        target=$(pgrep -f "$pattern" | shuf -n1 || true)
        [[ -n $target ]] && break
        kill -0 "$installer" 2>/dev/null || break
        sleep 0.01
      done
      [[ -n $target ]] || target=$installer victim=installer
      sleep "$(awk -v ms=$((RANDOM % 300)) 'BEGIN { printf "%.3f", ms / 1000 }')"
    fi
    phase=$(grep -o 'Setting state [a-zA-Z0-9]*' "$log" 2>/dev/null | tail -n1 | cut -d' ' -f3 || true)
    phase=${phase:-starting}
    kill -KILL "$target" 2>/dev/null || true
    wait "$installer" 2>/dev/null || true
    close_browser
    key="$road $victim $phase"
    [[ -n ${count[$key]:-} ]] || phases+=("$key")
    count[$key]=$((${count[$key]:-0} + 1))
    # The helper finishes what it started; the agent notices its client is gone.
    sleep 2
    label_of_kill="$road/$victim/$phase #$i"
    if ! installed_is "$v1" && ! installed_is "$v2"; then
      broken[$key]=$((${broken[$key]:-0} + 1))
      note "$label_of_kill" "the installed bundle is neither version 1 nor version 2"
    fi
    left=$(root_leftovers)
    if [[ -n $left ]]; then
      root_left[$key]=$((${root_left[$key]:-0} + 1))
      note "$label_of_kill" "left $left"
    fi
    if [[ -n $(tools_left) ]]; then
      tool_left[$key]=$((${tool_left[$key]:-0} + 1))
      note "$label_of_kill" "a tool outlived the installer"
      pkill -KILL -f "$work/tmp/" || true
    fi
    if [[ -n $(stray_files) ]]; then
      stray[$key]=$((${stray[$key]:-0} + 1))
      echo "kill $label_of_kill: left in Applications: $(stray_files | tr '\n' ' ')" >&2
    fi
    if ! run_to_end "$server2" "$road" || ! installed_is "$v2" || [[ -n $(stray_files) ]] ||
      ! wait_for 5 test -z "$(root_leftovers)"; then
      follow_failed[$key]=$((${follow_failed[$key]:-0} + 1))
      note "$label_of_kill" "the follow-up run failed or left something: $(tail -n 2 "$work/run.out")"
    fi
    # The follow-up leaves only the package in the working folder.
    extra=$(find "$work/tmp" -mindepth 2 -maxdepth 2 ! -name package.zip ! -name '.*' -printf '%f ' 2>/dev/null || true)
    [[ -z $extra ]] || note "$label_of_kill" "the follow-up left in the working folder: $extra"
  done
done

printf '\n%-11s %-10s %-30s %6s %7s %10s %11s %6s %10s\n' road killed "phase" kills broken \
  "root left" "tools left" stray "follow-up"
for key in "${phases[@]}"; do
  read -r road victim phase <<<"$key"
  printf '%-11s %-10s %-30s %6d %7d %10d %11d %6d %10d\n' "$road" "$victim" "$phase" \
    "${count[$key]}" "${broken[$key]:-0}" "${root_left[$key]:-0}" "${tool_left[$key]:-0}" \
    "${stray[$key]:-0}" "${follow_failed[$key]:-0}"
done
echo
echo "run length ${length_ms} ms, package $size; problems: $problems"
[[ $problems -eq 0 ]]
