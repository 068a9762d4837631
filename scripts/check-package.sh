#!/usr/bin/env bash
# Builds the Debian package from the build in build/ (or $VRK_BUILD_DIR)
# into its deb/ and checks it as Debian does: desktop-file-validate on the
# desktop entry it holds, lintian on the package. Any error or warning
# fails; the warnings that are no fault are overridden, each with its
# reason, in dist/vrk.lintian-overrides. Needs no display and no input.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VRK_BUILD_DIR:-$here/build}
VRK_EXTRA_PACKAGES="desktop-file-utils lintian" bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh"

out="$build/deb"
rm -rf "$out"
mkdir -p "$out"
if ! (cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1 < /dev/null); then
  cat "$out/cpack.log"
  exit 1
fi
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "check-package: cpack made no single package in $out" >&2
  exit 1
fi
deb=${debs[0]}
echo "== The package $deb"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/vrk.desktop"
echo "desktop-file-validate: the desktop entry is valid"
lintian --fail-on error,warning "$deb" < /dev/null
echo "lintian: no errors, no warnings"
