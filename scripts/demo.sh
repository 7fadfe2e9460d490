#!/usr/bin/env bash
# Runs the installer's whole job against the local vendor server simulator: builds the tools
# (Release, in build/release), makes a real browser package, serves it from the simulator on a
# free loopback port, and runs the console installer with its home, temporary folder and system
# root inside a scratch folder (DEMO_DIR, a new folder under /tmp by default), and with the
# desktop's settings folders (XDG_CONFIG_HOME, XDG_DATA_HOME) there too, so nothing outside it is
# touched. SIZE (default 64M) and VERSION (default 1.0.0) shape the package; extra
# arguments go to lumora-console-installer.
#
# With a display (DISPLAY or WAYLAND_DISPLAY) it runs the windowed installer, lumora-installer,
# instead; a first argument --window or --console chooses either way.
set -euo pipefail
cd "$(dirname "$0")/.."

front_end=auto
case "${1:-}" in
  --window) front_end=window; shift ;;
  --console) front_end=console; shift ;;
esac
if [[ $front_end == auto ]]; then
  if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    front_end=window
  else
    front_end=console
    echo "No display (DISPLAY, WAYLAND_DISPLAY): running the console installer"
  fi
fi

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target lumora-vendor-simulator lumora-package-builder lumora-console-installer \
  lumora-privileged-agent org.lumora.webinstaller.helper

demo=${DEMO_DIR:-$(mktemp -d /tmp/lumora-demo-XXXXXX)}
mkdir -p "$demo/packages" "$demo/home" "$demo/tmp" "$demo/root/Applications"
echo "Demo folder: $demo"
# The front ends run from an installation's layout in the demo folder: their privileged road
# uses the agent and the helper beside them, whose system root is the demo's (root's own file,
# system-root, names it; the agent takes it from nowhere else).
stage() { ./scripts/stage-installation.sh "$build" "$demo/prefix" "$demo/root" "$@"; }
stage "$build/app/console/lumora-console-installer"

# The package is kept between runs in the same DEMO_DIR, so a second run finds it cached.
options="${VERSION:-1.0.0} ${SIZE:-64M}"
if [[ ! -f "$demo/packages/package.zip" || "$(cat "$demo/packages/options" 2>/dev/null)" != "$options" ]]; then
  "$build/tools/package_builder/lumora-package-builder" --output "$demo/packages/package.zip" \
    --version "${VERSION:-1.0.0}" --size "${SIZE:-64M}"
  echo "$options" >"$demo/packages/options"
fi
# A Dock with a few tiles, so that the browser's tile has a list to go into (after Safari's).
mkdir -p "$demo/home/Library/Preferences"
if [[ ! -f "$demo/home/Library/Preferences/com.apple.dock.plist" ]]; then
  cat >"$demo/home/Library/Preferences/com.apple.dock.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>persistent-apps</key>
  <array>
    <dict><key>tile-data</key><dict><key>bundle-identifier</key><string>com.apple.mail</string></dict></dict>
    <dict><key>tile-data</key><dict><key>bundle-identifier</key><string>com.apple.Safari</string></dict></dict>
    <dict><key>tile-data</key><dict><key>bundle-identifier</key><string>com.apple.Music</string></dict></dict>
  </array>
  <key>tilesize</key>
  <integer>48</integer>
</dict>
</plist>
PLIST
fi

# The full installer the simulator names when installation fails.
echo "disk image placeholder" >"$demo/packages/LumoraBrowser.dmg"

"$build/tools/vendor_simulator/lumora-vendor-simulator" --packages "$demo/packages" --port 0 \
  --version "${VERSION:-1.0.0}" >"$demo/simulator.out" 2>"$demo/simulator.log" &
simulator=$!
cleanup() {
  kill "$simulator" 2>/dev/null || true
  # The installer opens the browser at the end; the demo's browser is a script that waits.
  pkill -f "$demo/root/Applications/Lumora Browser.app" 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 100); do
  [[ -s "$demo/simulator.out" ]] && break
  sleep 0.1
done
server=$(head -n1 "$demo/simulator.out")
[[ -n "$server" ]] || { echo "the simulator did not start:" >&2; cat "$demo/simulator.log" >&2; exit 1; }
echo "Vendor server simulator: $server"

if [[ $front_end == window ]]; then
  if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
    echo "--window needs a display (DISPLAY or WAYLAND_DISPLAY)" >&2
    exit 2
  fi
  cmake --build "$build" --target lumora-installer
  stage "$build/app/window/lumora-installer"
  echo "Running the windowed installer: press Install in the \"Lumora Installer\" window"
  status=0
  HOME="$demo/home" TMPDIR="$demo/tmp" LUMORA_SYSTEM_ROOT="$demo/root" \
    "$demo/prefix/bin/lumora-installer" --servers "$server" "$@" 2>"$demo/installer.log" || status=$?
  echo "Installer log: $demo/installer.log"
  echo "Requests the simulator received: $demo/simulator.log"
  if [[ $status -eq 0 ]]; then
    echo "Installed: $demo/root/Applications/Lumora Browser.app"
  fi
  exit $status
fi

status=0
# The desktop's settings (default applications, autostart entries) go to the scratch folder too.
HOME="$demo/home" TMPDIR="$demo/tmp" LUMORA_SYSTEM_ROOT="$demo/root" \
  XDG_CONFIG_HOME="$demo/home/.config" XDG_DATA_HOME="$demo/home/.local/share" \
  "$demo/prefix/bin/lumora-console-installer" --servers "$server" --yes "$@" || status=$?

echo "Installer log: $demo/home/Library/Logs/Lumora Installer/lumora-console-installer.log"
echo "Requests the simulator received: $demo/simulator.log"
if [[ $status -eq 0 ]]; then
  echo "Installed: $demo/root/Applications/Lumora Browser.app"
  ls "$demo/root/Applications/Lumora Browser.app/Contents"
  echo "Dock preferences: $demo/home/Library/Preferences/com.apple.dock.plist"
  echo "Default applications: $demo/home/.config/mimeapps.list"
  for entry in "$demo/home/.config/autostart/"*.desktop; do
    if [[ -f "$entry" ]]; then echo "Login item: $entry"; fi
  done
fi
exit $status
