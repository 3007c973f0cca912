#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Syllabification against the syllables a teacher writes: every row of
# bench/data/hard-syllables.tsv (text, tab, expected) through
# "velnora-cli syllabify"; prints the rows that differ and the share right.
#
#   bench/syllable-accuracy.sh VELNORA_CLI [TSV]
set -eu
CLI=$1
TSV=${2:-$(dirname "$0")/data/hard-syllables.tsv}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
grep -v '^#' "$TSV" | cut -f1 | "$CLI" syllabify > "$WORK/got"
grep -v '^#' "$TSV" | cut -f2 > "$WORK/want"
paste "$WORK/got" "$WORK/want" | awk -F'\t' '
    { n++; if ($1 == $2) ok++; else printf "  %s  (expected %s)\n", $1, $2 }
    END { printf "%d/%d right (%.1f%%)\n", ok, n, 100 * ok / n }'
