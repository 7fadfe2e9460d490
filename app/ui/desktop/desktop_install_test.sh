#!/usr/bin/env bash
# `cmake --install` into a scratch folder, then the desktop's view of it: the desktop entry as
# desktop-file-validate reads it, starting the installed program by its full path, its icon in
# the hicolor theme, and the AppStream metainfo as appstreamcli validates it (no warnings
# either), alone and with the installed tree around it.
#
# Usage: desktop_install_test.sh CMAKE BUILD_DIR
set -euo pipefail

cmake=$1 build=$2
source "$(dirname "$0")/../../../testing/shell_test_lib.sh"
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream python3:python3; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool##*:})"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=/opt/lumora-installer
DESTDIR="$work" "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
root="$work$prefix"

for program in lumora-installer lumora-console-installer; do
  [[ -x "$root/bin/$program" ]] || fail "$program is not installed in bin/"
done

entry="$root/share/applications/org.lumora.webinstaller.desktop"
[[ -f "$entry" ]] || fail "no desktop entry at $entry"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
grep -Eq "(error|warning):" <<<"$report" && fail "desktop-file-validate: $report"
value() { sed -n "s/^$1=//p" "$entry"; }
[[ "$(value Categories)" == "System;PackageManager;" ]] || fail "Categories=$(value Categories)"
[[ "$(value Type)" == "Application" && "$(value Terminal)" == "false" ]] || fail "not a windowed application"
# The entry starts the installed program wherever the prefix lies, PATH or not.
exec_program=$(value Exec | sed 's/^"\([^"]*\)".*/\1/')
[[ "$exec_program" == "$prefix/bin/lumora-installer" ]] || fail "Exec names $exec_program"
[[ "$(value TryExec)" == "$exec_program" ]] || fail "TryExec=$(value TryExec)"
"$work$exec_program" --help >/dev/null || fail "the installed program does not start"

icon="$root/share/icons/hicolor/scalable/apps/$(value Icon).svg"
[[ -f "$icon" ]] || fail "no scalable icon named $(value Icon) in the hicolor theme"
python3 - "$icon" <<'PY' || fail "the icon is not a square SVG image"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
x, y, width, height = map(float, root.get("viewBox").split())
assert width == height > 0, (width, height)
PY

metainfo="$root/share/metainfo/org.lumora.webinstaller.metainfo.xml"
[[ -f "$metainfo" ]] || fail "no AppStream metainfo at $metainfo"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate refused the metainfo"
# With the tree: the launchable names the installed desktop entry, and it holds together.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree refused the installation"
grep -q "<launchable type=\"desktop-id\">org.lumora.webinstaller.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the installed desktop entry"
echo "PASS: installed under $prefix, desktop entry, icon and metainfo valid"
