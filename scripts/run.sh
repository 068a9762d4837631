#!/usr/bin/env bash
# Builds the editor and starts it; the arguments ([switches] [file]) go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VRK_BUILD_DIR:-$here/build}
bash "$here/scripts/build.sh"
exec "$build/vrk" "$@"
