#!/bin/sh
# Remakes the user guide's pictures (docs/img/*.png) from the real windows,
# offscreen, on a generated library in a temporary home.
#   scripts/screenshots.sh [build-folder]    (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" --target tst_screenshots >/dev/null
mkdir -p "$root/docs/img"
VELNORA_SCREENSHOTS="$root/docs/img" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    "$build/tst_screenshots" -silent
ls "$root"/docs/img/*.png
