#!/usr/bin/env bash
# Builds everything and runs every test (no display needed).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VRK_BUILD_DIR:-$here/build}
bash "$here/scripts/build.sh"
# The printing tests read the PDF they print back with pdftotext.
VRK_EXTRA_PACKAGES="poppler-utils" bash "$here/scripts/install-deps.sh"
ctest --test-dir "$build" --output-on-failure -j2
