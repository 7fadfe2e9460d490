#!/usr/bin/env bash
# The privileged road as an unprivileged user meets it, through the real pkexec and polkitd:
# installs this build into a scratch prefix (the agent's polkit action goes where polkitd reads
# actions), makes a test account, starts a system bus and polkitd where none runs, and lets a
# polkit rule answer for that account. Then, as that account:
#   - the whole job into a root-owned system root: installed, nothing of the helper left, the
#     password window's show and close "1" events received;
#   - with the rule answering no: "No authorization given", nothing installed, nothing left;
#   - the ways a user could try to have a program of their own run as root: each refused.
# Needs root to set up; CI runs as root. Elsewhere it is skipped with its reason; in CI a
# missing peer fails it.
#
# Usage: privileged_road_polkit_test.sh BUILD_DIR SIMULATOR PACKAGE_BUILDER
set -euo pipefail

build=$1 simulator=$2 builder=$3
source "$(dirname "$0")/shell_test_lib.sh"
source "$(dirname "$0")/polkit_peer_lib.sh"
polkit_require

user=lumora-polkit-test
label=org.lumora.webinstaller.helper
work=$(mktemp -d /tmp/lumora-polkit-XXXXXX)
chmod 755 "$work"  # the account runs the installed front end from here
prefix=$work/prefix
pids=()

cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pkill -f "$work/root/Applications/Lumora Browser.app" 2>/dev/null || true
  polkit_cleanup
  if [[ $status -ne 0 ]]; then
    echo "--- installer output"; cat "$work"/run-*.out 2>/dev/null | tail -n 40 || true
    echo "--- simulator log"; grep -E "^\[vendor-simulator\]|body:" "$work/simulator.log" 2>/dev/null | tail -n 30 || true
  fi
  [[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT

polkit_start_peers
polkit_account "$user"

# The installation: root's, as an administrator would install it, serving the scratch root.
polkit_install "$build" "$prefix" "$work/root"
grep -q "<annotate key=\"org.freedesktop.policykit.exec.path\">$agent</annotate>" "$policy" ||
  fail "the action does not name the installed agent"
for program in "$agent" "$prefix/libexec/lumora-installer/$label"; do
  [[ $(stat -c '%u %a' "$program") == "0 755" ]] || fail "$program is $(stat -c '%u %a' "$program")"
done
answer() { polkit_answer "$1" "$user"; }

mkdir -p "$work/packages" "$work/root/Applications"
"$builder" --output "$work/packages/package.zip" --version 2.5.0 --size 2M >/dev/null
echo "disk image placeholder" >"$work/packages/LumoraBrowser.dmg"
"$simulator" --packages "$work/packages" --port 0 --version 2.5.0 \
  >"$work/simulator.out" 2>"$work/simulator.log" &
pids+=($!)
wait_for 10 test -s "$work/simulator.out" || fail "the simulator did not start"
server=$(head -n1 "$work/simulator.out")

# One run of the console installer as the account, with a home of its own.
run_as_user() {
  local name=$1 home=$work/home-$1
  mkdir -p "$home/tmp"
  chown -R "$user" "$home"
  local status=0
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$home/tmp" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    LUMORA_SYSTEM_ROOT="$work/root" "$console" --servers "$server" --no-add-to-dock \
    --no-set-default-browser >"$work/run-$name.out" 2>&1 || status=$?
  echo "$status"
}
nothing_left() {
  [[ ! -e $work/root/Library/PrivilegedHelperTools/$label ]] &&
    [[ ! -e $work/root/Library/LaunchDaemons/$label.plist ]] &&
    [[ ! -e $work/root/var/run/$label.sock ]] &&
    ! pgrep -f "$agent" >/dev/null && ! pgrep -f "PrivilegedHelperTools/$label" >/dev/null
}

# Refused: nothing installed, nothing left.
answer NO
status=$(run_as_user denied)
[[ $status -ne 0 ]] || fail "the denied run ended with status 0"
grep -q "No authorization given" "$work/run-denied.out" || fail "the denied run did not say so"
grep -q "authorization was refused or cancelled" "$work/run-denied.out" ||
  fail "the denied run did not say in plain words what to try"
[[ ! -e "$work/root/Applications/Lumora Browser.app" ]] || fail "installed without authorization"
wait_for 5 nothing_left || fail "the denied run left something behind"

# Granted: the helper installs as root, and is gone afterwards.
answer YES
: >"$work/simulator.log.mark"
status=$(run_as_user granted)
[[ $status -eq 0 ]] || fail "the granted run ended with status $status"
version=$(grep -A1 CFBundleShortVersionString \
  "$work/root/Applications/Lumora Browser.app/Contents/Info.plist" | grep -o '2\.5\.0' || true)
[[ $version == 2.5.0 ]] || fail "Lumora Browser 2.5.0 is not installed"
[[ $(stat -c %u "$work/root/Applications/Lumora Browser.app") == 0 ]] ||
  fail "the installed bundle is not root's"
wait_for 5 nothing_left || fail "the helper, its job file, its socket or the agent is left"
grep -q '"Object":"adminPassWindow"' "$work/simulator.log" || fail "no password window event"
grep '"Object":"adminPassWindow"' "$work/simulator.log" | grep -q '"Action":"show"' ||
  fail "no password window show event"
grep '"Object":"adminPassWindow"' "$work/simulator.log" | grep '"Action":"close"' |
  grep -q '"Value":"1"' || fail "no password window close \"1\" event"

# What a user might try with the agent itself, the rule still granting the action.
evil=$work/evil
mkdir -p "$evil/root/Library/PrivilegedHelperTools" "$evil/tools"
cp "$prefix/libexec/lumora-installer/$label" "$evil/tools/$label"
printf '#!/bin/sh\ntouch %s/ran-as-root\n' "$work" >"$evil/tools/evil"
chmod 755 "$evil/tools/evil"
chown -R "$user" "$evil"
chmod 755 "$evil" "$evil/tools"
ask_agent() {  # AGENT REQUEST [AGENT ARGUMENTS...]
  local program=$1 request=$2
  shift 2
  printf '%s\n' "$request" | runuser -u "$user" -- env -i PATH=/usr/bin:/bin pkexec "$program" \
    "$@" 2>/dev/null || true
}
expect_refused() {  # NAME ANSWER REASON
  grep -q "^ready" <<<"$2" || [[ $3 == "Not authorized" ]] || fail "$1: the agent did not start"
  grep -q "^ok" <<<"$2" && fail "$1: accepted"
  [[ $3 == "Not authorized" ]] || grep -q "$3" <<<"$2" || fail "$1: not refused for '$3': $2"
  [[ ! -e $work/ran-as-root ]] || fail "$1: a program of the user's ran as root"
  wait_for 5 nothing_left || fail "$1: something is left"
}
expect_refused "a request that names the user's program" \
  "$(ask_agent "$agent" "$(printf 'bless\t%s\t%s' "$label" "$evil/tools/evil")")" \
  "Unknown request"
# The system root is root's, in the file beside the agent: a caller can name none.
expect_refused "a caller that expects a root of the user's" \
  "ready $(ask_agent "$agent" "$(printf 'bless\t%s' "$label")" --expect-system-root "$evil/root")" \
  "installs under the system root $work/root, not under $evil/root"
answer=$(ask_agent "$agent" "$(printf 'bless\t%s\nremove\t%s' "$label" "$label")" \
  --system-root "$evil/root")
grep -q "^ok" <<<"$answer" || fail "the agent did not serve its own root: $answer"
[[ -z $(ls -A "$evil/root/Library/PrivilegedHelperTools") && ! -e $evil/root/var ]] ||
  fail "the agent wrote under a root its caller named"
wait_for 5 nothing_left || fail "something is left after a blessing at the agent's own root"
# A copy of the agent beside a helper of the user's is not the action's program: pkexec asks
# for an administrator, whom nobody can answer here.
cp "$agent" "$evil/tools/lumora-privileged-agent"
chown "$user" "$evil/tools/lumora-privileged-agent"
answer=$(ask_agent "$evil/tools/lumora-privileged-agent" "$(printf 'bless\t%s' "$label")")
[[ -z $answer ]] || fail "a copy of the agent was run as root: $answer"
expect_refused "a copy of the agent beside the user's helper" "" "Not authorized"

echo "PASS: the privileged road through pkexec and polkitd, as $user"
