#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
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
# The first pages of a printed booklet: title page, contents, a poem, side
# by side (needs pdftoppm from poppler-utils and ImageMagick's convert).
if command -v pdftoppm >/dev/null && command -v convert >/dev/null; then
  cmake --build "$build" --target velnora-cli >/dev/null
  tmp=$(mktemp -d)
  "$build/velnora-cli" --home "$tmp" import "$root/scripts/booklet-sample.csv" >/dev/null
  "$build/velnora-cli" --home "$tmp" print-pdf --poet "Yunus Emre" --paper A5 "$tmp/kitap.pdf" >/dev/null
  pdftoppm -r 60 -f 1 -l 3 -png "$tmp/kitap.pdf" "$tmp/sayfa"
  convert "$tmp"/sayfa-*.png -bordercolor '#9a8f80' -border 1 -bordercolor white -border 12 +append \
      "$root/docs/img/pdf-kitapcik.png"
  rm -rf "$tmp"
fi
ls "$root"/docs/img/*.png
