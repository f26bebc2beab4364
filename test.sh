#!/usr/bin/env bash
# Set up, build and run every test offscreen: the normal build, then the
# sanitizer build.
set -euo pipefail
# The printing test's CUPS, cups-pdf and PDF tools.
TEST_PACKAGES=(cups cups-client printer-driver-cups-pdf poppler-utils)
source "$(dirname "$0")/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

configure_and_build "$BUILD"
(cd "$BUILD" && ctest --output-on-failure -j"$JOBS" --timeout 600)

# The sanitizer build: AddressSanitizer with leak checks and UBSan, each
# stopping at its first report. Every test runs there too, the long soak
# among them (one test per seed, side by side).
ASAN_BUILD=${ASAN_BUILD:-$ROOT/build-asan}
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$ROOT/tests/soak/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
configure_and_build "$ASAN_BUILD" -DZANBALAR_SANITIZE=ON
(cd "$ASAN_BUILD" && ctest --output-on-failure -j"$JOBS" --timeout 900)
awk '/^soak: [0-9]+ events/ { n += $2; print }
     /^    [A-Za-z0-9]+ +opened / { if (!($1 in w)) order[++k] = $1; o[$1] += $3; w[$1] += $6 }
     END { if (n) print "soak: " n " events in all, sanitizer build"
           for (i = 1; i <= k; ++i) printf "  %-13s opened %6d, worked in %7d events\n", order[i], o[order[i]], w[order[i]] }' \
    "$ASAN_BUILD/Testing/Temporary/LastTest.log" 2>/dev/null || true
