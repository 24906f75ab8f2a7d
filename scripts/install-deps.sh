#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, benchmark and fuzz.
# Safe to run repeatedly: it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libqt6printsupport6 qt6-tools-dev qt6-tools-dev-tools
  qt6-declarative-dev
  libbenchmark-dev
  clang libclang-rt-14-dev llvm clang-format-14
  poppler-utils fonts-dejavu-core bodr
  xvfb xauth
  libcsv-dev python3-pandas time
  pybind11-dev python3-dev python3-pytest python3-dask python3-distributed python3-mypy
  locales
)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The suite runs once more under LC_ALL=de_DE.UTF-8 (make test-de): the C library
# reads that locale only once it is generated.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  "${sudo_cmd[@]}" sed -i '/^# *de_DE\.UTF-8 UTF-8/s/^# *//' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
