#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process timings at scale: import of a generated library, then
# contains-searches on Şiir1 side by side with SQLite's own LIKE scan of the
# same rows, in one run. CPU time (user+sys), wall time and peak resident
# memory from getrusage (GNU time).
#
#   bench/scale.sh VELNORA_CLI [POEMS] [POETS] [WORDS] [WORKDIR]
#
# POEMS defaults to 100000, POETS to POEMS/20, WORDS to "gül keşmekeş ırmak";
# WORKDIR (default a new folder under /tmp) keeps the library between runs.
set -eu
CLI=$1
POEMS=${2:-100000}
POETS=${3:-$((POEMS / 20))}
WORDS=${4:-"gül keşmekeş ırmak"}
WORK=${5:-$(mktemp -d /tmp/velnora-scale.XXXXXX)}
TIME="/usr/bin/time -f %U+%S_s_cpu_%e_s_wall_%M_KB"

measure() {   # label, command...
    label=$1; shift
    printf '%-36s ' "$label"
    $TIME "$@" 2>&1 >/dev/null | tail -1 | tr '_' ' '
}

DB="$WORK/Veri/ŞiirŞiir.mdb"
if [ ! -f "$DB" ]; then
    "$CLI" generate --poems "$POEMS" --poets "$POETS" > "$WORK/library.csv"
    measure "import $POEMS" "$CLI" --home "$WORK" import "$WORK/library.csv"
    rm -f "$WORK/library.csv"
fi
measure "stats (read-only open)" "$CLI" --home "$WORK" stats
for w in $WORDS; do
    measure "velnora search Şiir1 ⊃ $w" "$CLI" --home "$WORK" search --column Şiir1 --text "$w"
    measure "sqlite3 LIKE '%$w%' scan" sqlite3 "$DB" \
        "SELECT DISTINCT ŞairinAdı FROM tblŞiir WHERE Şiir1 LIKE '%$w%' ORDER BY 1"
done
echo "library: $WORK ($(du -h "$DB" | cut -f1))"
