#!/usr/bin/env bash
# Installs what is missing (Debian packages only) and builds. Sourced by
# run.sh and test.sh; quick when everything is there already. A script that
# needs more than the program's own packages names them in TEST_PACKAGES
# before sourcing this.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}

PACKAGES=(qt6-base-dev qt6-base-dev-tools libfontconfig-dev cmake g++ make fonts-noto-ui-core
          fonts-liberation2 fonts-dejavu-core xvfb xauth
          ${TEST_PACKAGES[@]+"${TEST_PACKAGES[@]}"})

system_default() {
    command -v lpstat >/dev/null && timeout 10 lpstat -d 2>/dev/null | grep -q 'system default destination:'
}

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    had_default=no
    system_default && had_default=yes
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    # CUPS_SERVER names a scheduler nobody listens on, so that cups-pdf's
    # postinst cannot add its PDF queue to the system's cupsd and make it
    # the default printer, where the program's printouts would go.
    $SUDO env CUPS_SERVER=/nonexistent/cups.sock DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    if [ $had_default = no ] && system_default; then
        echo "Installing ${missing[*]} gave the system a default printer: $(lpstat -d)" >&2
        exit 1
    fi
fi

JOBS=$(nproc 2>/dev/null || echo 4)
configure_and_build() {   # build-dir [cmake options...]; TARGETS=... builds only those
    local dir=$1; shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$JOBS" ${TARGETS:+--target $TARGETS}
}
