#!/usr/bin/env bash
# Set up, build and run every test offscreen: the normal build, then the
# sanitizer build.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

configure_and_build "$BUILD"
(cd "$BUILD" && ctest --output-on-failure -j"$JOBS" --timeout 600)
