#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need; only what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev libspdlog-dev libsystemd-dev libcli11-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libplist-dev libcpp-httplib-dev libglib2.0-dev
  unzip zip 7zip curl time procps
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools fonts-dejavu-core
  clang-19 libclang-rt-19-dev pkexec polkitd dbus
  xvfb xauth xdotool ccache
  nginx-light tinyproxy
  desktop-file-utils appstream
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 fonts-wqy-zenhei fonts-freefont-ttf
  python3 dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
