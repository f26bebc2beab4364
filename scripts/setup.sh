#!/usr/bin/env bash
# Installs what is missing (Debian packages only) and builds. Sourced by
# run.sh and test.sh; quick when everything is there already.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}

PACKAGES=(qt6-base-dev qt6-base-dev-tools libfontconfig-dev cmake g++ make fonts-noto-ui-core
          fonts-liberation2 fonts-dejavu-core xvfb xauth)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

JOBS=$(nproc 2>/dev/null || echo 4)
configure_and_build() {   # build-dir [cmake options...]; TARGETS=... builds only those
    local dir=$1; shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$JOBS" ${TARGETS:+--target $TARGETS}
}
