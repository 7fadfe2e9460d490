#!/usr/bin/env bash
# The Debian package, as a user gets it: a Release build packaged with `cpack -G DEB`, checked by
# lintian, installed with `apt-get install ./lumora-installer_…deb` on this machine, its console
# installer run against the simulator into a scratch system root, its desktop entry, polkit
# action (with the German prompt) and helper found in place; then purged, leaving nothing of it.
# Needs root (it installs into /usr); the polkit action that was there before is put back.
#
# Usage: debian_package_test.sh CMAKE SOURCE_DIR PACKAGE_BUILD_DIR SIMULATOR PACKAGE_BUILDER
set -euo pipefail

cmake=$1 source_dir=$2 build=$3 simulator=$4 builder=$5
source "$source_dir/testing/shell_test_lib.sh"

[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
for tool in lintian:lintian dpkg-shlibdeps:dpkg-dev file:file apt-get:apt python3:python3; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool##*:})"
done
if dpkg-query -W -f='${Status}' lumora-installer 2>/dev/null | grep -q "install ok installed"; then
  fail "lumora-installer is installed already: this test would remove it"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-deb-XXXXXX")
chmod 0755 "$work"
policy=/usr/share/polkit-1/actions/org.lumora.webinstaller.bless-helper.policy
saved_policy=""
if [[ -e $policy ]]; then saved_policy=$work/saved.policy; cp -p "$policy" "$saved_policy"; fi
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The browser the installed installer opened (a script: its program is the shell, its first
  # arguments name the bundle): every process whose program or arguments lie in the scratch
  # folder, by its id.
  for process in /proc/[0-9]*; do
    local pid=${process#/proc/} program argument
    program=$(readlink "$process/exe" 2>/dev/null) || continue
    if [[ $program != "$work/"* ]]; then
      while IFS= read -r -d '' argument; do
        [[ $argument == "$work/"* ]] && { program=$argument; break; }
      done <"$process/cmdline" 2>/dev/null || true
    fi
    [[ $program == "$work/"* ]] || continue
    # With what it started (the installer starts it in a group of its own).
    local group
    group=$(ps -o pgid= -p "$pid" | tr -d ' ')
    if [[ -n $group && $group != "$(ps -o pgid= -p $$ | tr -d ' ')" ]]; then
      kill -- "-$group" 2>/dev/null || true
    else
      kill "$pid" 2>/dev/null || true
    fi
  done
  if dpkg-query -W -f='${Status}' lumora-installer 2>/dev/null | grep -q "installed"; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq lumora-installer >/dev/null 2>&1 || true
  fi
  [[ -n $saved_policy ]] && cp -p "$saved_policy" "$policy"
  rm -rf "$work"
}
trap cleanup EXIT

# The package of a Release build without the tests, as the README builds it.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
"$cmake" -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF \
  "${launcher[@]}" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configuring"; }
"$cmake" --build "$build" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; fail "building"; }
# The Release build is as free of warnings as the Debug one (-O2 finds some that -O0 does not;
# what ninja compiles here shows them, a clean build shows all).
if grep -q "warning:" "$work/build.log"; then
  grep -A8 "warning:" "$work/build.log" | head -60
  fail "the Release build warns"
fi
(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }
version=$(grep -o 'kInstallerVersion = "[^"]*"' "$build/generated/build_config.h" | cut -d'"' -f2)
deb=$work/package/lumora-installer_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb: $(ls "$work/package")"

# Its dependencies: the libraries' packages and the programs it starts, nothing of the build's.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libqt6widgets6 libcurl4 libplist3 libssl3 unzip pkexec qt6-qpa-plugins; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -Eq -- "-dev( |,|$)|libasan|libubsan" <<<"$depends" && fail "Depends names the build's packages: $depends"

lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian"; }
grep -E "^[EW]: " "$work/lintian.log" && fail "lintian: $(cat "$work/lintian.log")"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
  >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install ./$(basename "$deb")"; }
dpkg -L lumora-installer | sort >"$work/files"

for program in /usr/bin/lumora-installer /usr/bin/lumora-console-installer \
  /usr/libexec/lumora-installer/lumora-privileged-agent \
  /usr/libexec/lumora-installer/org.lumora.webinstaller.helper; do
  [[ -x $program && $(stat -c %U:%a "$program") == root:755 ]] ||
    fail "$program: $(stat -c '%U:%a' "$program" 2>&1)"
done
# The helper as built: the agent knows it by this digest.
built_helper=$(find "$build/bin" -name org.lumora.webinstaller.helper -type f | head -1)
[[ $(sha256sum </usr/libexec/lumora-installer/org.lumora.webinstaller.helper) == \
   $(sha256sum <"$built_helper") ]] || fail "the installed helper is not the one built"

entry=/usr/share/applications/org.lumora.webinstaller.desktop
grep -qx 'Exec="/usr/bin/lumora-installer"' "$entry" || fail "the desktop entry: $(cat "$entry")"
[[ -f /usr/share/icons/hicolor/scalable/apps/org.lumora.webinstaller.svg ]] || fail "no icon"
[[ -f /usr/share/metainfo/org.lumora.webinstaller.metainfo.xml ]] || fail "no metainfo"
grep -q "<message xml:lang=\"de\">Das Installationsprogramm benötigt Ihre Erlaubnis, um Lumora Browser für alle Benutzer zu installieren</message>" "$policy" ||
  fail "the polkit action has no German prompt: $(cat "$policy")"
grep -q '>/usr/libexec/lumora-installer/lumora-privileged-agent</annotate>' "$policy" ||
  fail "the polkit action does not name the installed agent"

# The installed console installer, against the simulator, into a scratch system root.
mkdir -p "$work/packages" "$work/home" "$work/tmp" "$work/root/Applications" "$work/config" "$work/data"
"$builder" --output "$work/packages/package.zip" --version 2.0.0 --size 1M >/dev/null
echo "disk image placeholder" >"$work/packages/LumoraBrowser.dmg"
"$simulator" --packages "$work/packages" --port 0 --version 2.0.0 --quiet \
  >"$work/simulator.out" 2>/dev/null &
pids+=($!)
wait_for 10 test -s "$work/simulator.out" || fail "the simulator did not start"
server=$(head -n1 "$work/simulator.out")
status=0
env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp" LANG=C.UTF-8 \
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" LUMORA_SYSTEM_ROOT="$work/root" \
  lumora-console-installer --servers "$server" --no-add-to-dock --no-set-default-browser \
  >"$work/run.out" 2>&1 || status=$?
[[ $status -eq 0 ]] || fail "the installed console installer ended with $status: $(cat "$work/run.out")"
grep -q "Finished: the browser was installed" "$work/run.out" || fail "$(cat "$work/run.out")"
[[ -f "$work/root/Applications/Lumora Browser.app/Contents/Info.plist" ]] ||
  fail "no browser in the scratch system root"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq lumora-installer >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log"; fail "apt-get purge"; }
dpkg-query -W lumora-installer >/dev/null 2>&1 && fail "still known to dpkg after the purge"
left=()
while read -r file; do
  # Folders the system shares with other packages stay.
  [[ -d $file && $file != /usr/libexec/lumora-installer && $file != /usr/share/doc/lumora-installer ]] && continue
  [[ -e $file ]] && left+=("$file")
done <"$work/files"
((${#left[@]} == 0)) || fail "left after the purge: ${left[*]}"
[[ ! -e $policy ]] || fail "the polkit action is left"
echo "PASS: $(basename "$deb") built, lintian clean, installed, ran, purged"
