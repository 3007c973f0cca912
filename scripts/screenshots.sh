#!/bin/sh
# Remakes the user guide's pictures (docs/img/*.png) from the real windows,
# offscreen, on a generated library in a temporary home.
#   scripts/screenshots.sh [build-folder]    (default: build)
set -eu
kök=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$kök/build"}
cmake --build "$build" --target tst_screenshots >/dev/null
mkdir -p "$kök/docs/img"
VELNORA_SCREENSHOTS="$kök/docs/img" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    "$build/tst_screenshots" -silent
ls "$kök"/docs/img/*.png
