#!/usr/bin/env bash
# Faults at every phase of a run, each on a machine of its own (a home, a working folder and a
# system root in a scratch folder): a small file system (tmpfs) full while downloading, unzipping,
# extracting or copying; an Applications folder or a Library that cannot be written; the
# connection dropped while the metadata or the package comes. Version 1 is installed first; every
# row then tries version 2 and must end with status 1, a "Reason:" line that names the fault, the
# installed copy exactly as it was, and nothing half-written in the Applications folder or left
# unpacked in the working folder. Rows marked privileged take the helper's road.
# Needs root (to mount the small file systems; the privileged road starts its agent directly as
# root); elsewhere it is skipped, and in CI a missing peer fails it.
#
# Usage: fault_table_test.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
console=$build/app/console/lumora-console-installer
stage=$(dirname "$0")/../scripts/stage-installation.sh
simulator=$build/tools/vendor_simulator/lumora-vendor-simulator
builder=$build/tools/package_builder/lumora-package-builder
source "$(dirname "$0")/shell_test_lib.sh"
[[ $(id -u) -eq 0 ]] || skip "it needs root to mount small file systems"

work=$(mktemp -d /tmp/lumora-faults-XXXXXX)
pids=()
mounts=()
cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pkill -f "$work/" 2>/dev/null || true
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
  [[ $status -eq 0 ]] || echo "(scratch folder $work)"
  [[ $status -ne 0 || -n "${KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT

# Version 2 is the package the rows fail to install; it is served as is, and with faults.
serve_version version1 1.0.0 256K
version1=$served
serve_version version2 2.0.0 6M
version2=$served
serve_version metadata-dropped 2.0.0 6M --fault latest:drop:20
metadata_dropped=$served
serve_version package-dropped 2.0.0 6M --fault package:drop:100000
package_dropped=$served

small_fs() {
  mkdir -p "$1"
  mount -t tmpfs -o "size=$2" tmpfs "$1"
  mounts+=("$1")
}

# One row: a fresh machine with version 1 installed, the fault set up by `$setup`, then an
# installation of version 2 from `$server` on `$road`.
row() {
  local name=$1 road=$2 server=$3 setup=$4 reason=$5 sentence=${6:-}
  local machine=$work/$name
  local root=$machine/root home=$machine/home tmp=$machine/tmp
  mkdir -p "$root/Applications" "$home" "$tmp"
  local app=$root/Applications/Lumora\ Browser.app
  env HOME="$home" TMPDIR="$tmp" LUMORA_SYSTEM_ROOT="$root" "$console" --servers "$version1" \
    --yes --no-add-to-dock --no-set-default-browser >"$machine/install.out" 2>&1 ||
    fail "$name: installing version 1 failed: $(tail -n 3 "$machine/install.out")"
  pkill -f "$app" 2>/dev/null || true
  local before
  before=$(bundle_fingerprint "$app")
  "$setup" "$machine"
  local force=false status=0 runner=$console
  if [[ $road == privileged ]]; then
    force=true
    # The agent serves the root its installation names: this machine's.
    "$stage" "$build" "$machine/prefix" "$root" "$console"
    runner=$machine/prefix/bin/lumora-console-installer
  fi
  env HOME="$home" TMPDIR="$machine/work-tmp" LUMORA_SYSTEM_ROOT="$root" \
    INSTALLER_FORCE_NON_ADMIN=$force "$runner" --servers "$server" --yes --no-add-to-dock \
    --no-set-default-browser >"$machine/run.out" 2>&1 || status=$?
  local problems=()
  [[ $status -eq 1 ]] || problems+=("status $status")
  # The reason, or the cause printed under it, names the fault.
  grep -A1 "^Reason: " "$machine/run.out" | grep -q "$reason" ||
    problems+=("no reason naming \"$reason\"")
  # Under the reason, in plain words, what went wrong and what to try.
  [[ -z $sentence ]] || grep -q "$sentence" "$machine/run.out" ||
    problems+=("no sentence saying \"$sentence\"")
  [[ -d $app && $(bundle_fingerprint "$app") == "$before" ]] || problems+=("the installed copy changed")
  local stray
  stray=$(find "$root/Applications" -mindepth 1 -maxdepth 1 ! -name "Lumora Browser.app" -printf '%f ')
  [[ -z $stray ]] || problems+=("left in Applications: $stray")
  local unpacked
  unpacked=$(find "$machine/work-tmp" -path '*-output/*' -print -quit 2>/dev/null || true)
  [[ -z $unpacked ]] || problems+=("left unpacked: $unpacked")
  if ((${#problems[@]})); then
    echo "--- $name" >&2
    cat "$machine/run.out" >&2
    fail "$name: ${problems[*]}"
  fi
  echo "ok: $name: $(grep -A1 '^Reason: ' "$machine/run.out" | tr -s ' \n' ' ')"
}

plain_tmp() { mkdir -p "$1/work-tmp"; }
full_while_downloading() { small_fs "$1/work-tmp" 1m; }
full_while_unzipping() { small_fs "$1/work-tmp" 4m; }
full_while_extracting() { small_fs "$1/work-tmp" 7m; }
# The Applications folder on a file system of its own, about full, holding version 1.
full_applications() {
  plain_tmp "$1"
  local apps=$1/root/Applications
  mv "$apps" "$apps.version1"
  small_fs "$apps" 3m
  cp -a "$apps.version1/." "$apps/"
  rm -rf "$apps.version1"
}
read_only_applications() {
  plain_tmp "$1"
  mount --bind "$1/root/Applications" "$1/root/Applications"
  mounts+=("$1/root/Applications")
  mount -o remount,bind,ro "$1/root/Applications"
}
read_only_library() {
  plain_tmp "$1"
  mkdir -p "$1/root/Library"
  mount --bind "$1/root/Library" "$1/root/Library"
  mounts+=("$1/root/Library")
  mount -o remount,bind,ro "$1/root/Library"
}

full="There is not enough free disk space" away="could not reach the download server"
row disk-full-downloading direct "$version2" full_while_downloading "download failed" "$full"
row disk-full-unzipping direct "$version2" full_while_unzipping "unzip" "$full"
row disk-full-extracting direct "$version2" full_while_extracting "7za"
row disk-full-copying direct "$version2" full_applications "No space left on device" "$full"
row disk-full-copying-helper privileged "$version2" full_applications "No space left on device" \
  "$full"
row applications-read-only direct "$version2" read_only_applications "Read-only file system"
row applications-read-only-helper privileged "$version2" read_only_applications \
  "Read-only file system"
row library-read-only-helper privileged "$version2" read_only_library "Bless error"
row metadata-dropped direct "$metadata_dropped" plain_tmp "LatestMetadataError" "$away"
row package-dropped direct "$package_dropped" plain_tmp "Download" "$away"
