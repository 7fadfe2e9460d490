#!/usr/bin/env bash
# Lays out a build's installer programs as an installation does, in a scratch prefix, so that the
# privileged road of a demo or a test uses tools that serve the scratch system root:
#   PREFIX/bin/<each front end given>
#   PREFIX/libexec/lumora-installer/lumora-privileged-agent, org.lumora.webinstaller.helper
#   PREFIX/libexec/lumora-installer/system-root   (the root the agent installs under)
# The agent takes its system root from that file only, never from its caller; the front ends
# find the agent of their own installation. Run as root, the copies are root's, as the agent
# requires. Prints nothing.
#
# Usage: stage-installation.sh BUILD_DIR PREFIX SYSTEM_ROOT [FRONT_END...]
set -euo pipefail

build=$1 prefix=$2 root=$3
shift 3
tools=$prefix/libexec/lumora-installer
mkdir -p "$prefix/bin" "$tools"
chmod 755 "$prefix" "$prefix/bin" "$prefix/libexec" "$tools"
for program in lumora-privileged-agent org.lumora.webinstaller.helper; do
  install -m 755 "$build/bin/$program" "$tools/$program"
done
printf '%s\n' "$root" >"$tools/system-root"
chmod 644 "$tools/system-root"
for front_end in "$@"; do
  install -m 755 "$front_end" "$prefix/bin/$(basename "$front_end")"
done
