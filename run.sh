#!/usr/bin/env bash
# Set up, build and start the program on its main menu.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
# The program's own target only: the tests and benchmarks wait for ./test.sh.
TARGETS=zanbalar configure_and_build "$BUILD" --log-level=WARNING
exec "$BUILD/zanbalar"
