#!/usr/bin/env bash
# The windowed installer as a screen reader meets it: starts lumora-installer on an Xvfb display
# inside a session bus of its own, with the accessibility bus of at-spi2-core, against the vendor
# server simulator, and walks its accessible tree from outside with the AT-SPI Python bindings
# (accessibility_atspi_check.py, run by the system's Python).
#
# Usage: accessibility_atspi_test.sh INSTALLER SIMULATOR PACKAGE_BUILDER
set -euo pipefail

installer=$1 simulator=$2 builder=$3
here=$(dirname "$0")
python=/usr/bin/python3
source "$here/../../testing/shell_test_lib.sh"
missing() { skip "$1 is missing (Debian package $2)"; }
command -v Xvfb >/dev/null || missing Xvfb xvfb
command -v xdotool >/dev/null || missing xdotool xdotool
command -v dbus-run-session >/dev/null || missing dbus-run-session dbus
command -v dbus-send >/dev/null || missing dbus-send dbus
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing at-spi-bus-launcher at-spi2-core
"$python" -c "import pyatspi" 2>/dev/null || missing "the AT-SPI Python bindings" "python3-pyatspi gir1.2-atspi-2.0"

begin_window_test atspi

mkdir -p "$work/packages" "$work/home" "$work/tmp" "$work/root/Applications"
# Several times the download's 2 MiB write buffer, so that its progress is reported on the way.
"$builder" --output "$work/packages/package.zip" --version 2.5.0 --size 16M >/dev/null
echo "disk image placeholder" >"$work/packages/LumoraBrowser.dmg"
# The package trickles in over about 12 s, so that the bar is seen rising after the first
# screen's checks.
rate=$(( $(stat -c %s "$work/packages/package.zip") / 12 + 1 ))
start_simulator --fault "package:trickle:$rate"
start_xvfb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Inside the session bus: the accessibility bus first (the installer looks for it once, as it
# starts), then the installer with Qt's bridge on whether or not a screen reader asked for it,
# then the walk.
HOME="$work/home" TMPDIR="$work/tmp" LUMORA_SYSTEM_ROOT="$work/root" LUMORA_LOG_STDERR=1 \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- bash -c '
    source "$6"
    a11y_bus() {
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
    }
    wait_for 10 a11y_bus || fail "the accessibility bus did not start"
    "$1" --servers "$2" 2>"$3/installer.log" &
    installer_pid=$!
    "$4" "$5" "$installer_pid" || { kill "$installer_pid" 2>/dev/null; exit 1; }
    wait "$installer_pid" || { echo "FAIL: the installer ended with status $?" >&2; exit 1; }
  ' bash "$installer" "$server" "$work" "$python" "$here/accessibility_atspi_check.py" \
  "$here/../../testing/shell_test_lib.sh"
