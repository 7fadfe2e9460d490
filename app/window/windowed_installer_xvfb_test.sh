#!/usr/bin/env bash
# The windowed installer in a real X server: starts lumora-installer against the vendor server
# simulator on an Xvfb display, finds its window, checks its title and size, clicks Install,
# and waits for the whole job to end: the browser installed into the scratch system root and
# opened, the process gone with status 0, the final analytics event received by the simulator.
#
# Usage: windowed_installer_xvfb_test.sh INSTALLER SIMULATOR PACKAGE_BUILDER
set -euo pipefail

installer=$1 simulator=$2 builder=$3
source "$(dirname "$0")/../../testing/shell_test_lib.sh"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

begin_window_test xvfb

mkdir -p "$work/packages" "$work/home" "$work/tmp" "$work/root/Applications"
"$builder" --output "$work/packages/package.zip" --version 2.5.0 --size 4M >/dev/null
echo "disk image placeholder" >"$work/packages/LumoraBrowser.dmg"

# The package comes 3 s late, so that the progress screen is there to be seen.
start_simulator --fault package:delay:3000
start_xvfb
HOME="$work/home" TMPDIR="$work/tmp" LUMORA_SYSTEM_ROOT="$work/root" LUMORA_LOG_STDERR=1 \
  "$installer" --servers "$server" 2>"$work/installer.log" &
installer_pid=$!
pids+=($installer_pid)

window_id() { xdotool search --all --pid "$installer_pid" --name '^Lumora Installer$' 2>/dev/null | head -n1; }
has_window() { [[ -n "$(window_id)" ]]; }
wait_for 30 has_window || fail "no window titled \"Lumora Installer\" appeared"
window=$(window_id)

geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "${WIDTH}x${HEIGHT}"
}
geometry_is() { [[ "$(geometry)" == "$1" ]]; }
# The first screen opens with "More" expanded: 800 x 682.
wait_for 10 geometry_is 800x682 || fail "window is $(geometry), not 800x682"

# Pressed while the package may still be on its way: the run installs once it is ready.
# The install button's centre: logo 180 from the top, 96 high, 56 above the 44-high button.
xdotool mousemove --window "$window" 400 354 click 1

# The progress screen: 800 x 561.
wait_for 10 geometry_is 800x561 || fail "no progress screen at 800x561 (window $(geometry))"

wait_for 60 bash -c "! kill -0 $installer_pid 2>/dev/null" || fail "the installer did not end"
status=0
wait "$installer_pid" || status=$?
[[ $status -eq 0 ]] || fail "the installer ended with status $status"

test -d "$work/root/Applications/Lumora Browser.app/Contents" || fail "no installed bundle"
pgrep -f "$work/root/Applications/Lumora Browser.app" >/dev/null || fail "the browser was not opened"
grep -q '"Object":"installButtons"' "$work/simulator.log" || fail "no installButton event"
grep -q '"Action":"installed"' "$work/simulator.log" || fail "no final installed event"
echo "PASS: installed through the window in $DISPLAY"
