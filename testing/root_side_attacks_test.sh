#!/usr/bin/env bash
# The root side as local attackers meet it: an installed build, the real pkexec and polkitd, and
# three accounts — one who installs (a polkit rule answers for it, standing in for the
# administrator's password), a second one also authorized, and a bystander who never is. Each
# row is an attack that once worked; each must now be refused or harmless: nothing of the
# bystander's readable, nothing written where a caller said, no mode changed outside root's
# staging folders, every request answered within seconds, nothing left behind.
# Needs root to set up; CI runs as root. Elsewhere it is skipped with its reason; in CI a
# missing peer fails it.
#
# Usage: root_side_attacks_test.sh BUILD_DIR SIMULATOR PACKAGE_BUILDER HELPER_CLIENT
set -euo pipefail

build=$1 simulator=$2 builder=$3 client=$4
source "$(dirname "$0")/shell_test_lib.sh"
source "$(dirname "$0")/polkit_peer_lib.sh"
polkit_require

installing=lumora-attack-installer
second=lumora-attack-second
bystander=lumora-attack-bystander
label=org.lumora.webinstaller.helper
work=$(mktemp -d /tmp/lumora-attacks-XXXXXX)
chmod 755 "$work"
root=$work/root
prefix=$work/prefix
apps=$root/Applications
app=$apps/Lumora\ Browser.app
sock=$root/var/run/$label.sock
pids=()
declare -A agent_in agent_out agent_pid

cleanup() {
  local status=$?
  for pid in "${pids[@]}" "${agent_pid[@]}"; do kill "$pid" 2>/dev/null || true; done
  pkill -f "$work/" 2>/dev/null || true
  pkill -f "$prefix/libexec" 2>/dev/null || true
  polkit_cleanup
  if [[ $status -ne 0 ]]; then
    echo "--- last outputs"
    tail -n 20 "$work"/*.out "$work"/*.err 2>/dev/null | tail -n 80 || true
  fi
  [[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT

polkit_start_peers
for account in "$installing" "$second" "$bystander"; do polkit_account "$account"; done
polkit_install "$build" "$prefix" "$root"
polkit_answer YES "$installing" "$second"
cp "$client" "$work/helper-client"
chmod 755 "$work/helper-client"
client=$work/helper-client

# Homes as Debian makes them (0755), the bystander's private.
home_of() { echo "$work/home-$1"; }
for account in "$installing" "$second" "$bystander"; do
  mkdir -p "$(home_of "$account")/tmp"
  chown -R "$account" "$(home_of "$account")"
  chmod 755 "$(home_of "$account")"
done
chmod 700 "$(home_of "$bystander")"

as() {  # USER COMMAND...: a command as that account, with a clean environment
  local account=$1
  shift
  runuser -u "$account" -- env -i PATH=/usr/bin:/bin HOME="$(home_of "$account")" \
    TMPDIR="$(home_of "$account")/tmp" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" LUMORA_LOG_STDERR=1 "$@"
}

# A minimal browser bundle of the version given, owned by `owner`.
make_bundle() {  # PATH VERSION OWNER
  mkdir -p "$1/Contents/MacOS" "$1/Contents/Resources"
  cat >"$1/Contents/Info.plist" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>org.lumora.browser</string>
<key>CFBundleExecutable</key><string>Lumora Browser</string>
<key>CFBundleShortVersionString</key><string>$2</string>
</dict></plist>
EOF
  printf '#!/bin/sh\nsleep 1\n' >"$1/Contents/MacOS/Lumora Browser"
  chmod 755 "$1/Contents/MacOS/Lumora Browser"
  chown -R "$3" "$(dirname "$1")"
}

# Seals the bundle as the vendor would (the test key, which the build trusts): what is changed
# afterwards is what a process of the user's changed.
seal_bundle() { "$builder" --seal-bundle "$1" >/dev/null; }

nothing_left() {
  [[ ! -e $root/Library/PrivilegedHelperTools/$label && ! -e $sock ]] &&
    ! pgrep -f "$prefix/libexec/lumora-installer/lumora-privileged-agent" >/dev/null &&
    ! pgrep -f "PrivilegedHelperTools/$label" >/dev/null &&
    [[ -z $(find "$apps" -maxdepth 1 -name '.Lumora Browser.app.*' 2>/dev/null) ]]
}

# An agent session of an account, as the installer holds one: agent_open NAME USER [SHELL SETUP]
# starts it through pkexec (the setup, such as a ulimit, runs first in the account's shell);
# agent_say NAME LINE gives its answer; agent_close NAME releases it.
agent_open() {
  local name=$1 account=$2 setup=${3:-true}
  mkfifo "$work/$name.in" "$work/$name.agent-out"
  chown "$account" "$work/$name.in" "$work/$name.agent-out"
  as "$account" bash -c "$setup; exec pkexec '$agent' --expect-system-root '$root'" \
    <"$work/$name.in" >"$work/$name.agent-out" 2>>"$work/$name.err" &
  agent_pid[$name]=$!
  local in out
  exec {in}>"$work/$name.in"
  exec {out}<"$work/$name.agent-out"
  agent_in[$name]=$in
  agent_out[$name]=$out
  local line
  read -r -t 30 line <&"$out" || fail "$name: the agent did not answer"
  [[ $line == ready ]] || fail "$name: the agent said '$line'"
}
agent_say() {
  local answer
  printf '%s\n' "$2" >&"${agent_in[$1]}"
  read -r -t 30 answer <&"${agent_out[$1]}" || answer="(no answer)"
  echo "$answer"
}
agent_close() {
  local in=${agent_in[$1]} out=${agent_out[$1]}
  exec {in}>&-
  wait "${agent_pid[$1]}" 2>/dev/null || true
  exec {out}<&-
  unset "agent_pid[$1]"
  rm -f "$work/$1.in" "$work/$1.agent-out"
}

# One installation request to the helper, as the installing account's own process would make
# it: blesses through an agent session, asks, releases; the client's output in $work/NAME.out.
# It must be answered within 60 s.
helper_install() {  # NAME SOURCE [SHELL SETUP OF THE AGENT]
  local name=$1 source=$2 setup=${3:-true}
  agent_open "$name" "$installing" "$setup"
  [[ $(agent_say "$name" "$(printf 'bless\t%s' "$label")") == ok ]] || fail "$name: not blessed"
  local status=0
  timeout 60 runuser -u "$installing" -- "$client" install "$sock" "$source" \
    >"$work/$name.out" 2>>"$work/$name.err" || status=$?
  agent_close "$name"
  [[ $status -ne 124 ]] || fail "$name: the helper did not answer within 60 s"
  wait_for 10 nothing_left || fail "$name: something is left: $(ls -a "$apps")"
}
expect_error() {  # NAME: the helper answered with an error, and did not die
  grep -q "^error " "$work/$1.out" || fail "$1: not refused: $(cat "$work/$1.out")"
}

# The vendor's package, served on loopback, for the whole-job rows.
mkdir -p "$work/packages"
"$builder" --output "$work/packages/package.zip" --version 2.5.0 --size 2M >/dev/null
echo "disk image placeholder" >"$work/packages/LumoraBrowser.dmg"
"$simulator" --packages "$work/packages" --port 0 --version 2.5.0 --quiet \
  >"$work/simulator.addr" 2>/dev/null &
pids+=($!)
wait_for 10 test -s "$work/simulator.addr" || fail "the simulator did not start"
server=$(head -n1 "$work/simulator.addr")

whole_job() {  # NAME UMASK [ENV...]
  local name=$1 mask=$2
  shift 2
  as "$installing" bash -c "umask $mask; exec env LUMORA_SYSTEM_ROOT='$root' $* '$console' \
    --servers '$server' --yes --no-add-to-dock --no-set-default-browser" \
    >"$work/$name.out" 2>&1 || fail "$name: the installation failed"
  pkill -f "$app/Contents/MacOS" 2>/dev/null || true
}

echo "row: the whole job with umask 000 and with umask 077"
whole_job umask-000 000
for folder in "$apps" "$app" "$root/Library/PrivilegedHelperTools" "$root/Library/LaunchDaemons" \
    "$root/var/run"; do
  [[ $(stat -c '%U %a' "$folder") == "root 755" ]] || fail "umask 000: $folder is $(stat -c '%U %a' "$folder")"
done
[[ -z $(find "$app" -perm /022 ! -type l) ]] || fail "umask 000: something in the bundle is writable by others"
as "$bystander" mkdir "$apps/planted" 2>/dev/null && fail "the bystander could write into Applications"
whole_job umask-077 077 INSTALLER_SKIP_VERSION_CHECK=true
[[ $(stat -c '%U %a' "$app") == "root 755" ]] || fail "umask 077: the bundle is $(stat -c '%U %a' "$app")"
as "$bystander" cat "$app/Contents/Info.plist" >/dev/null || fail "umask 077: others cannot read the browser"
installed=$(bundle_fingerprint "$app")

echo "row: a bundle inside the bystander's private folder"
shared=$(home_of "$bystander")/shared
make_bundle "$shared/Lumora Browser.app" 9.0.0 "$bystander"
echo "BYSTANDER-SECRET" >"$shared/Lumora Browser.app/Contents/Resources/secret"
seal_bundle "$shared/Lumora Browser.app"
chown -R "$bystander" "$shared"
chmod -R go+rX "$shared"
helper_install bystander "$shared/Lumora Browser.app"
expect_error bystander
helper_install nowhere "$(home_of "$bystander")/nothing/Lumora Browser.app"
expect_error nowhere
[[ $(cut -d' ' -f2,3 "$work/bystander.out") == $(cut -d' ' -f2,3 "$work/nowhere.out") ]] ||
  fail "the error tells an existing folder of the bystander's from a missing one"
grep -q "secret\|Resources" "$work/bystander.out" && fail "the error names what lies inside"
grep -rqs BYSTANDER-SECRET "$root" && fail "the bystander's secret reached the system root"
[[ $(bundle_fingerprint "$app") == "$installed" ]] || fail "the installed browser changed"

echo "row: links that leave the bundle"
own=$(home_of "$installing")
make_bundle "$own/linked/Lumora Browser.app" 9.0.1 "$installing"
mkdir -p "$own/bin"
rm -rf "$own/linked/Lumora Browser.app/Contents/MacOS"
ln -s "$own/bin" "$own/linked/Lumora Browser.app/Contents/MacOS"
seal_bundle "$own/linked/Lumora Browser.app"  # the vendor's seal does not make it safe
chown -R "$installing" "$own/bin" "$own/linked"
helper_install linked "$own/linked/Lumora Browser.app"
expect_error linked
[[ $(bundle_fingerprint "$app") == "$installed" && ! -L $app/Contents/MacOS ]] ||
  fail "a bundle with a link out of it was installed"

echo "row: a FIFO in the bundle"
make_bundle "$own/fifo/Lumora Browser.app" 9.0.2 "$installing"
seal_bundle "$own/fifo/Lumora Browser.app"
mkfifo "$own/fifo/Lumora Browser.app/Contents/Resources/pipe"
chown "$installing" "$own/fifo/Lumora Browser.app/Contents/Resources/pipe"
helper_install fifo "$own/fifo/Lumora Browser.app"
expect_error fifo

echo "row: a sparse 3 GB file"
make_bundle "$own/sparse/Lumora Browser.app" 9.0.3 "$installing"
seal_bundle "$own/sparse/Lumora Browser.app"
truncate -s 3G "$own/sparse/Lumora Browser.app/Contents/Resources/huge"
chown "$installing" "$own/sparse/Lumora Browser.app/Contents/Resources/huge"
helper_install sparse "$own/sparse/Lumora Browser.app"
used=$(du -sk "$apps" | cut -f1)
((used < 100 * 1024)) || fail "a sparse file made root write ${used} KiB"
whole_job reinstall 022 INSTALLER_SKIP_VERSION_CHECK=true
installed=$(bundle_fingerprint "$app")

echo "row: the installed browser itself as the source"
helper_install itself "$app"
expect_error itself

echo "row: a tree 1,900 folders deep, with a 256 KiB stack"
make_bundle "$own/deep/Lumora Browser.app" 9.0.4 "$installing"
seal_bundle "$own/deep/Lumora Browser.app"
(cd "$own/deep/Lumora Browser.app/Contents/Resources" && for _ in $(seq 1900); do mkdir d && cd d; done)
chown -R "$installing" "$own/deep"
helper_install deep "$own/deep/Lumora Browser.app" "ulimit -s 256"
expect_error deep

echo "row: 5,000 connections with 20,000 descriptors"
agent_open flood "$installing" "ulimit -n 20000"
[[ $(agent_say flood "$(printf 'bless\t%s' "$label")") == ok ]] || fail "flood: not blessed"
as "$installing" bash -c "ulimit -n 20000; exec '$client' flood '$sock' 5000 8" >"$work/flood.out" 2>&1 &
flooder=$!
wait_for 20 pgrep -f "PrivilegedHelperTools/$label" >/dev/null || fail "flood: no helper started"
sleep 4
helper=$(pgrep -f "PrivilegedHelperTools/$label" | head -n1)
threads=$(ls "/proc/$helper/task" | wc -l)
((threads <= 8)) || fail "flood: the helper runs $threads threads"
wait "$flooder" || true
agent_close flood
wait_for 10 nothing_left || fail "flood: something is left"

echo "row: a 200 MB request line"
agent_open long "$installing"
{ head -c 200M /dev/zero | tr '\0' 'a'; echo; } >&"${agent_in[long]}"
read -r -t 60 answer <&"${agent_out[long]}" || fail "long: no answer"
[[ $answer == error*"too long"* ]] || fail "long: answered '$answer'"
peak=0
for pid in $(pgrep -f "$prefix/libexec/lumora-installer/lumora-privileged-agent"); do
  kib=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  ((kib > peak)) && peak=$kib
done
((peak < 150 * 1024)) || fail "long: the agent grew to $peak KiB"
agent_close long

echo "row: a caller that names a system root under /etc"
answer=$(printf 'bless\t%s\n' "$label" | as "$installing" pkexec "$agent" \
  --expect-system-root /etc/lumora-attack 2>/dev/null || true)
[[ $answer == error*"not under /etc/lumora-attack"* ]] || fail "/etc: answered '$answer'"
[[ ! -e /etc/lumora-attack ]] || fail "root wrote under /etc"

echo "row: two authorized users at once"
agent_open first "$installing"
[[ $(agent_say first "$(printf 'bless\t%s' "$label")") == ok ]] || fail "two users: first not blessed"
agent_open other "$second"
answer=$(agent_say other "$(printf 'bless\t%s' "$label")")
[[ $answer == error*"in use by another installation"* ]] || fail "two users: second answered '$answer'"
answer=$(agent_say other "$(printf 'remove\t%s' "$label")")
[[ $answer == error*"not blessed by this agent"* ]] || fail "two users: a remove answered '$answer'"
[[ $(stat -c %U "$sock") == "$installing" ]] || fail "two users: the first user's socket was replaced"
[[ -e $root/Library/PrivilegedHelperTools/$label ]] || fail "two users: the first user's job was removed"
agent_close other
agent_close first
wait_for 10 nothing_left || fail "two users: something is left"

echo "row: a helper killed in the middle of its copy"
make_bundle "$own/large/Lumora Browser.app" 9.0.5 "$installing"
for n in 1 2 3 4; do head -c 256M /dev/zero >"$own/large/Lumora Browser.app/Contents/Resources/blob$n"; done
seal_bundle "$own/large/Lumora Browser.app"
chown -R "$installing" "$own/large"
agent_open killed "$installing"
[[ $(agent_say killed "$(printf 'bless\t%s' "$label")") == ok ]] || fail "killed: not blessed"
runuser -u "$installing" -- "$client" install "$sock" "$own/large/Lumora Browser.app" \
  >"$work/killed.out" 2>>"$work/killed.err" &
requester=$!
staging() { find "$apps" -maxdepth 1 -name '.Lumora Browser.app.installing-*' | head -n1; }
# Watched without a pause: the copy of a gigabyte takes about a second.
deadline=$((SECONDS + 30))
until [[ -n $(staging) ]] || ((SECONDS > deadline)); do :; done
[[ -n $(staging) ]] || fail "killed: no staging copy appeared"
mode=$(stat -c %a "$(staging)" 2>/dev/null || echo 700)
pkill -KILL -f "PrivilegedHelperTools/$label" || true
[[ $mode == 700 ]] || fail "killed: the staging copy was readable by others while it was made ($mode)"
wait "$requester" 2>/dev/null || true
no_staging() { [[ -z $(staging) ]]; }
wait_for 10 no_staging || fail "killed: the staging copy stayed"
agent_close killed
wait_for 10 nothing_left || fail "killed: something is left"
[[ $(bundle_fingerprint "$app") == "$installed" ]] || fail "killed: the installed browser changed"

echo "row: root's own run with the working folder's name squatted"
squat=$work/shared-tmp
mkdir -p "$squat" "$work/root-own/Applications"
chmod 1777 "$squat"
for kind in folder link; do
  rm -rf "${squat:?}/LumoraWebInstaller-0"
  if [[ $kind == folder ]]; then
    as "$bystander" mkdir "$squat/LumoraWebInstaller-0"
  else
    as "$bystander" ln -s "$(home_of "$bystander")" "$squat/LumoraWebInstaller-0"
  fi
  env HOME="$work/root-home" TMPDIR="$squat" LUMORA_SYSTEM_ROOT="$work/root-own" LUMORA_LOG_STDERR=0 \
    INSTALLER_SKIP_VERSION_CHECK=true "$build/app/console/lumora-console-installer" \
    --servers "$server" --yes --no-add-to-dock --no-set-default-browser >"$work/squat-$kind.out" 2>&1 ||
    fail "squatted $kind: root's run failed: $(tail -n 3 "$work/squat-$kind.out")"
  pkill -f "$work/root-own/Applications" 2>/dev/null || true
done

echo "PASS: every attack on the root side was refused or harmless"
