#!/usr/bin/env bash
# Installs the Debian packages Recolino needs to build, run and test.
# Idempotent: apt-get runs only when a package is missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ clang-format pkg-config
  # libraries
  qt6-base-dev qt6-base-dev-tools libsqlite3-dev libicu-dev mdbtools-dev
  libexpat1-dev zlib1g-dev libx11-dev libxtst-dev libxres-dev libasound2-dev nettle-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox x11-utils python3-dbusmock dbus desktop-file-utils systemd
  # packaging and its checks: the Debian package's dependencies (dpkg-shlibdeps), the desktop
  # entry and the AppStream metadata
  dpkg-dev appstream
  # the example capture setup and its end-to-end test
  ffmpeg xterm
  # the recording watch test reads the catalogue file
  sqlite3
  # fuzz targets (test.sh --fuzz): clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev llvm
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
