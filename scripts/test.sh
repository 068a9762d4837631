#!/usr/bin/env bash
# Builds everything and runs every test (no display, no input needed):
# the normal suite, the Debian package and its checks, the whole suite
# again built with AddressSanitizer and UBSan, then each fuzz target for a
# few seconds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VRK_BUILD_DIR:-$here/build}
asan=${VRK_ASAN_BUILD_DIR:-$here/build-asan}
bash "$here/scripts/build.sh"
# The printing tests read the PDF they print back with pdftotext; the
# package check needs desktop-file-validate and lintian; the desktop tests
# run the program in an X server of their own (Xvfb), worked with xdotool,
# the clipboard read and filled with xclip.
VRK_EXTRA_PACKAGES="poppler-utils desktop-file-utils lintian xvfb xdotool xclip" bash "$here/scripts/install-deps.sh"
ctest --test-dir "$build" --output-on-failure -j2 < /dev/null

echo "== The Debian package"
bash "$here/scripts/check-package.sh"

echo "== The suite with AddressSanitizer and UBSan ($asan)"
# The same build holds the fuzz targets: the core is built once for both.
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVRK_WITH_BENCH=OFF -DVRK_FUZZ=ON -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
cmake --build "$asan" ${VRK_JOBS:+-j"$VRK_JOBS"}
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$asan" --output-on-failure -j2 < /dev/null

echo "== The fuzz targets"
# Built in the sanitizer build above, with its core.
VRK_FUZZ_BUILD_DIR="$asan" VRK_FUZZ_OUT="$asan/fuzz-findings" bash "$here/scripts/fuzz.sh" 5
