#!/usr/bin/env bash
# The unprivileged installer attacked by another local account and by a server without the
# vendor's key. Two real accounts, both in group "admin" (so the direct road is taken, and the
# Applications folder is root:admin 0775 as on macOS): the victim, who installs, and mallory. The
# server is the vendor server simulator, or a keyless relay of it (keyless_server.py) that keeps
# the vendor's signed answer and controls everything else. Each row is an attack that once
# worked; each must now be refused or harmless: nothing of mallory's installed or run, no file
# of the victim's changed, every run ended within its bound, peak memory bounded.
# Needs root to make the accounts; CI runs as root. Elsewhere it is skipped with its reason; in
# CI a missing peer fails it.
#
# Usage: direct_road_attacks_test.sh BUILD_DIR SIMULATOR PACKAGE_BUILDER
set -euo pipefail

build=$1 simulator=$2 builder=$3
keyless=$(realpath "$(dirname "$0")/keyless_server.py")
source "$(dirname "$0")/shell_test_lib.sh"
[[ $(id -u) -eq 0 ]] || skip "it needs root to make accounts"
for tool in runuser useradd groupadd python3 /usr/bin/time flock; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

victim=lumora-victim
mallory=lumora-mallory
work=$(mktemp -d /tmp/lumora-direct-XXXXXX)
chmod 755 "$work"
root=$work/root
apps=$root/Applications
app=$apps/Lumora\ Browser.app
pids=()
made_accounts=()
made_group=false

cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pkill -f "$work/" 2>/dev/null || true
  for account in "${made_accounts[@]}"; do
    # By real user too: mallory's setuid programs run with root as their effective user.
    pkill -KILL -u "$account" 2>/dev/null || true
    pkill -KILL -U "$account" 2>/dev/null || true
    userdel "$account" 2>/dev/null || true
  done
  $made_group && groupdel admin 2>/dev/null
  rm -rf /tmp/LumoraWebInstaller-"$(id -u "$victim" 2>/dev/null || echo none)"* 2>/dev/null || true
  if [[ $status -ne 0 ]]; then
    echo "--- last outputs"
    tail -n 15 "$work"/*.out 2>/dev/null | tail -n 60 || true
  fi
  [[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT

if ! getent group admin >/dev/null; then
  groupadd admin
  made_group=true
fi
for account in "$victim" "$mallory"; do
  if ! id "$account" >/dev/null 2>&1; then
    useradd --no-create-home --shell /bin/sh -G admin "$account"
    made_accounts+=("$account")
  else
    usermod -aG admin "$account"
  fi
done
home=$work/home-victim
mkdir -p "$home/tmp" "$work/home-mallory"
echo "# the victim's own" >"$home/.bashrc"
chmod 644 "$home/.bashrc"
chown -R "$victim" "$home"
chown "$mallory" "$work/home-mallory"
chmod 755 "$home"
mkdir -p "$apps"
chown root:admin "$apps"
chmod 775 "$apps"
mkdir -p "$work/bin" "$work/root-home" "$work/root-tmp" "$work/rss"
chmod 1777 "$work/rss"
cp "$build/app/console/lumora-console-installer" "$work/bin/"
console=$work/bin/lumora-console-installer
working=$home/tmp/LumoraWebInstaller-$(id -u "$victim")

# The vendor's package, signed, from the simulator; a second simulator that signs nothing.
mkdir -p "$work/packages"
"$builder" --output "$work/packages/package.zip" --version 2.5.0 --size 2M >/dev/null
echo "disk image placeholder" >"$work/packages/LumoraBrowser.dmg"
start_simulator() {  # NAME [OPTIONS...]: its base URL in $served
  local name=$1
  shift
  "$simulator" --packages "$work/packages" --port 0 --version 2.5.0 --quiet "$@" \
    >"$work/$name.addr" 2>/dev/null &
  pids+=($!)
  wait_for 10 test -s "$work/$name.addr" || fail "the simulator $name did not start"
  served=$(head -n1 "$work/$name.addr")
}
start_simulator vendor
vendor=$served
start_simulator unsigned --unsigned
unsigned=$served
# A keyless relay of the vendor's server in MODE: its base URL in $served.
start_keyless() {  # NAME MODE [ARGUMENT]
  python3 "$keyless" "$vendor" "$work/$1.addr" "$work/$1.requests" "$2" "${3:-}" &
  pids+=($!)
  wait_for 10 test -s "$work/$1.addr" || fail "the keyless server $1 did not start"
  served=$(head -n1 "$work/$1.addr")
}

# One run of the console installer as the victim; its output in $work/NAME.out, its peak memory
# (KiB) in $work/rss/NAME; gives its exit status. It must end within 120 s.
run_victim() {  # NAME SERVER [VARIABLE=VALUE...]
  local name=$1 server=$2
  shift 2
  local status=0
  runuser -u "$victim" -- env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$home/tmp" \
    LUMORA_SYSTEM_ROOT="$root" LUMORA_LOG_STDERR=0 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" INSTALLER_SKIP_VERSION_CHECK=true "$@" \
    timeout 120 /usr/bin/time -f %M -o "$work/rss/$name" "$console" --servers "$server" --yes \
    --no-add-to-dock --no-set-default-browser >"$work/$name.out" 2>&1 || status=$?
  [[ $status -ne 124 ]] || fail "$name: the run did not end within 120 s"
  pkill -f "$app/Contents/MacOS" 2>/dev/null || true
  echo "$status"
}
as_mallory() { runuser -u "$mallory" -- "$@"; }

echo "row: TMPDIR unset, private, and shared with the sticky bit"
[[ $(run_victim private "$vendor") -eq 0 ]] || fail "private TMPDIR: not installed"
[[ $(run_victim unset "$vendor" TMPDIR=) -eq 0 ]] || fail "TMPDIR unset: not installed"
sticky=$work/sticky-tmp
mkdir -p "$sticky"
chmod 1777 "$sticky"
[[ $(run_victim sticky "$vendor" TMPDIR="$sticky") -eq 0 ]] || fail "sticky TMPDIR: not installed"
as_mallory mv "$sticky/LumoraWebInstaller-$(id -u "$victim")" "$sticky/taken" 2>/dev/null &&
  fail "mallory could move the victim's working folder in a sticky TMPDIR"

echo "row: files of the victim's that others need not read"
bad=$(find "$home/Library" -type f ! -perm 600 -newer "$work/packages/package.zip" 2>/dev/null || true)
[[ -z $bad ]] || fail "files of the victim's readable by others: $bad"

echo "row: leftover names that lead to the victim's and root's files"
echo "root's own" >"$work/root-secret"
chmod 600 "$work/root-secret"
as_mallory ln -s "$home/.bashrc" "$apps/.Lumora Browser.app.installing-4000000"
as_mallory ln -s "$work/root-secret" "$apps/.Lumora Browser.app.replaced-4000001"
as_mallory mkdir -p "$apps/.Lumora Browser.app.installing-4000002/locked"
as_mallory chmod 500 "$apps/.Lumora Browser.app.installing-4000002/locked"
[[ $(run_victim leftovers "$vendor") -eq 0 ]] || fail "leftovers: the victim's run failed"
env HOME="$work/root-home" TMPDIR="$work/root-tmp" LUMORA_SYSTEM_ROOT="$root" LUMORA_LOG_STDERR=0 \
  INSTALLER_SKIP_VERSION_CHECK=true timeout 120 "$console" --servers "$vendor" --yes \
  --no-add-to-dock --no-set-default-browser >"$work/leftovers-root.out" 2>&1 ||
  fail "leftovers: root's run failed"
pkill -f "$app/Contents/MacOS" 2>/dev/null || true
[[ $(stat -c %a "$home/.bashrc") == 644 && $(cat "$home/.bashrc") == "# the victim's own" ]] ||
  fail "leftovers: the victim's .bashrc changed"
[[ $(stat -c %a "$work/root-secret") == 600 ]] || fail "leftovers: root's file changed its mode"
[[ -L "$apps/.Lumora Browser.app.installing-4000000" ]] || fail "leftovers: mallory's link was touched"

echo "row: a TMPDIR anyone can write without the sticky bit"
open=$work/open-tmp
mkdir -p "$open"
chmod 777 "$open"
[[ $(run_victim open-tmp "$vendor" TMPDIR="$open") -ne 0 ]] || fail "open TMPDIR: the run went on"
grep -q "other users can rename what lies in $open" "$work/open-tmp.out" ||
  fail "open TMPDIR: the reason is not said"
grep -q "^Finished" "$work/open-tmp.out" && fail "open TMPDIR: said it finished"

echo "row: the working folder's name taken first by mallory"
for kind in folder link; do
  rm -rf "${sticky:?}"/LumoraWebInstaller-*
  squatted=$sticky/LumoraWebInstaller-$(id -u "$victim")
  if [[ $kind == folder ]]; then as_mallory mkdir "$squatted"; else as_mallory ln -s "$work/home-mallory" "$squatted"; fi
  [[ $(run_victim "squat-$kind" "$vendor" TMPDIR="$sticky") -eq 0 ]] || fail "squatted $kind: not installed"
  [[ -z $(ls -A "$work/home-mallory") ]] || fail "squatted $kind: something went into mallory's folder"
done

echo "row: an unsigned fallback answer"
[[ $(run_victim fallback "$unsigned") -ne 0 ]] || fail "fallback: an unsigned answer installed"
grep -q "Full installer:" "$work/fallback.out" && fail "fallback: an unsigned full-installer link was offered"

echo "row: escape sequences in a Retry-After"
start_keyless busy busy '\x1b]0;pwned\x07\x1b[2J\x1b[31minstalled OK'
[[ $(run_victim busy "$served" DOWNLOADER_SKIP_ON_DISK_CACHE=true) -ne 0 ]] || fail "busy: installed"
grep -q $'\x1b' "$work/busy.out" && fail "busy: escape sequences reached the terminal"
grep -q 'Retry-After: \\x1b' "$work/busy.out" || fail "busy: the server's text is not shown escaped"

echo "row: package names the server chooses"
for name in .lock 'a%1B%5B31mb.zip'; do
  start_keyless "rename-$name" rename "$name"
  [[ $(run_victim rename "$served" DOWNLOADER_SKIP_ON_DISK_CACHE=true) -eq 0 ]] ||
    fail "package named $name: not installed"
  [[ -f $working/.lock && ! -s $working/.lock ]] || fail "package named $name: the lock file was replaced"
  [[ -z $(find "$working" -name $'*\x1b*') ]] || fail "package named $name: a file name with an escape"
done

echo "row: an ETag with a bare CR"
start_keyless etag etag '"abc\rX-Injected: 1"'
rm -rf "$working"
[[ $(run_victim etag "$served") -eq 0 ]] || fail "etag: not installed"
grep -qi "if-range" "$work/etag.requests" && fail "etag: the validator went back: $(grep -i if-range "$work/etag.requests")"

echo "row: a slow line"
start_keyless trickle trickle 1100
rm -rf "$working"
run_victim trickle "$served" >/dev/null &
runner=$!
sleep 8
pkill -KILL -f "$console" || true
wait "$runner" 2>/dev/null || true
part=$(find "$working" -name '*.part' | head -n1)
[[ -n $part && -s $part ]] || fail "slow line: nothing was kept after eight seconds"

echo "row: root's run while mallory runs setuid programs that name a FIFO and /dev/zero"
for kind in fifo zero; do
  bundle=$work/mallory-$kind/Lumora\ Browser.app
  mkdir -p "$bundle/Contents/MacOS"
  cat >"$bundle/Contents/Info.plist" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>org.lumora.browser</string>
<key>CFBundleExecutable</key><string>Lumora Browser</string>
<key>CFBundleShortVersionString</key><string>6.6.6</string>
</dict></plist>
EOF
  if [[ $kind == fifo ]]; then mkfifo "$bundle/Contents/MacOS/Lumora Browser"; else ln -s /dev/zero "$bundle/Contents/MacOS/Lumora Browser"; fi
  chown -R "$mallory" "$work/mallory-$kind"
done
mkdir -p "$work/suid"
install -m 4755 "$(command -v flock)" "$work/suid/flock"
for kind in fifo zero; do
  as_mallory "$work/suid/flock" "$work/mallory-$kind/Lumora Browser.app/Contents/MacOS/Lumora Browser" \
    sleep 60 >/dev/null 2>&1 &
  pids+=($!)
done
sleep 1
for kind in fifo zero; do
  pid=$(pgrep -f "mallory-$kind/Lumora Browser.app/Contents/MacOS" | head -n1)
  [[ -n $pid && $(stat -c %u "/proc/$pid") == 0 ]] ||
    fail "setuid: mallory's $kind program does not run as a setuid program here"
done
env HOME="$work/root-home" TMPDIR="$work/root-tmp" LUMORA_SYSTEM_ROOT="$root" LUMORA_LOG_STDERR=0 \
  INSTALLER_SKIP_VERSION_CHECK=true timeout 120 /usr/bin/time -f %M -o "$work/setuid.rss" \
  "$console" --servers "$vendor" --yes --no-add-to-dock --no-set-default-browser \
  >"$work/setuid.out" 2>&1 || fail "setuid: root's run failed or hung: $(tail -n 3 "$work/setuid.out")"
pkill -f "$app/Contents/MacOS" 2>/dev/null || true
peak=$(tail -n1 "$work/setuid.rss")
((peak < 1024 * 1024)) || fail "setuid: root's run grew to $peak KiB"

echo "PASS: every attack on the direct road was refused or harmless"
