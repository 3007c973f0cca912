#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fault-injection runs against a built velnora-cli, on a generated library in a
# temporary folder (never the user's data):
#   - kills (SIGKILL at a random moment) of the commands that write;
#   - full-disk runs (a small tmpfs when root, else a file-size limit);
#   - two commands at once on one data folder.
# After every run the library must be sound (`check`), nothing committed may
# be lost, no temporary file may stay behind, and a run that failed must have
# said so (a non-zero exit with a message), never exit 0 with a partial result.
#
#   scripts/faults.sh [--quick] [--runs N] [--seed S] [--only TEXT] [--rlimit] [--keep] [--verbose] [VELNORA_CLI]
#
# VELNORA_CLI defaults to build/velnora-cli beside this script's folder.
# --quick: few runs on a small library; --only TEXT: the cases whose name holds
# TEXT ("kill", "disk import", "two"); --rlimit: the file-size limit even as
# root; --keep: leave the work folder for a look; --verbose: every run's exit
# code and first message.
# Prints one row per case and exits 1 when any row has a run that was not
# clean; 77 when the machine is not Linux (the runs need Linux's signals,
# tmpfs or file-size limits, /proc/mounts and GNU coreutils).
set -u

usage() {
    sed -n '2,/^set/p' "$0" | sed -n 's/^# \{0,1\}//p'
    exit 2
}

QUICK=0
RUNS=
SEED=$(( $(date +%s) % 32768 ))
KEEP=0
ONLY=
RLIMIT=0
VERBOSE=0
CLI=
while [ $# -gt 0 ]; do
    case $1 in
    --quick) QUICK=1 ;;
    --runs) RUNS=${2:?}; shift ;;
    --seed) SEED=${2:?}; shift ;;
    --keep) KEEP=1 ;;
    --only) ONLY=${2:?}; shift ;;
    --rlimit) RLIMIT=1 ;;
    --verbose) VERBOSE=1 ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) CLI=$1 ;;
    esac
    shift
done

if [ "$(uname -s)" != Linux ]; then
    echo "faults.sh: yalnızca Linux'ta çalışır; atlandı."
    exit 77
fi
for tool in timeout mktemp awk cmp stat du df find; do
    command -v "$tool" >/dev/null || { echo "faults.sh: $tool bulunamadı." >&2; exit 2; }
done

ROOT=$(cd "$(dirname "$0")/.." && pwd)
[ -n "$CLI" ] || CLI=$ROOT/build/velnora-cli
case $CLI in /*) ;; *) CLI=$PWD/$CLI ;; esac
[ -x "$CLI" ] || { echo "faults.sh: velnora-cli bulunamadı: $CLI" >&2; exit 2; }

if [ "$QUICK" = 1 ]; then
    : "${RUNS:=3}"; POEMS=600; EXTRA=300; BIOS=200
else
    : "${RUNS:=10}"; POEMS=4000; EXTRA=2000; BIOS=1000
fi
RANDOM=$SEED

WORK=$(mktemp -d "${TMPDIR:-/tmp}/velnora-faults.XXXXXX") || exit 2
# Any tmpfs still mounted under the work folder (a run cut short) goes first.
cleanup() {
    local m
    for m in $(awk -v w="$WORK/" 'index($2, w) == 1 { print $2 }' /proc/mounts 2>/dev/null); do umount "$m" 2>/dev/null; done
    if [ "$KEEP" = 1 ]; then echo "Çalışma klasörü korundu: $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The command line tool reads no settings of the user's either.
export XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data XDG_CACHE_HOME=$WORK/cache HOME=$WORK
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
unset VELNORA_HOME
LIMIT=60      # seconds any one child may run
POEMDB=ŞiirŞiir.mdb

# ---------------------------------------------------------------- helpers --

# v HOME ARGS...: the tool on one data folder, bounded in time.
v() { local h=$1; shift; timeout -s KILL "$LIMIT" "$CLI" --home "$h" "$@"; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# stats_field HOME poems|poets|verseLines: a count, or "x" when unreadable.
stats_field() {
    local out
    out=$(v "$1" stats --json 2>/dev/null) || { echo x; return; }
    printf '%s\n' "$out" | sed -n "s/.*\"$2\": *\([0-9]*\).*/\1/p" | head -1
}

# file_poems FILE: the poem count of any poem database file, read by the tool
# itself in a scratch folder; "x" when it cannot be read.
file_poems() {
    local s
    s=$(mktemp -d "$WORK/scratch.XXXXXX")
    mkdir -p "$s/Veri"
    cp "$1" "$s/Veri/$POEMDB" 2>/dev/null || { echo x; rm -rf "$s"; return; }
    stats_field "$s" poems
    rm -rf "$s"
}

# Sound when `check` says so for every file of Veri/ and for each FILE given.
sound() {
    local h=$1 f; shift
    v "$h" check >/dev/null 2>&1 || return 1
    for f in "$@"; do v "$h" check "$f" >/dev/null 2>&1 || return 1; done
    return 0
}

# Temporary files a run left behind: Velnora's own (hidden, ".yeni") with
# their journals. The journal beside a live database file is SQLite's record
# for undoing a cut write: `check` has undone a hot one; one killed before its
# header was written undoes nothing and is reused by the next write.
leftovers() {
    find "$1" -mindepth 1 \( -name '*.yeni' -o -name '*.yeni-*' -o -name '.*' -o -name '*.tmp' -o -name '*~' \) \
        -print 2>/dev/null
}

# Number of records of a CSV file (quoted fields may span lines), header excluded.
csv_records() {
    awk '{ q += gsub(/"/, "\""); if (q % 2 == 0) n++ } END { print n - 1 }' "$1"
}

# csv_field FILE RECORD COLUMN: the named column of the RECORD-th record (from 1).
csv_field() {
    awk -v want="$2" -v col="$3" '
        function split_csv(s, out,   i, c, n, f, inq) {
            n = 1; f = ""; inq = 0
            for (i = 1; i <= length(s); i++) {
                c = substr(s, i, 1)
                if (inq) {
                    if (c == "\"" && substr(s, i + 1, 1) == "\"") { f = f c; i++ }
                    else if (c == "\"") inq = 0
                    else f = f c
                } else if (c == "\"") inq = 1
                else if (c == ",") { out[n++] = f; f = "" }
                else f = f c
            }
            out[n] = f
            return n
        }
        { sub(/\r$/, ""); rec = (rec == "" ? $0 : rec "\n" $0); q += gsub(/"/, "\"", $0) }
        q % 2 == 1 { next }
        {
            n = split_csv(rec, f)
            if (r == 0) { for (i = 1; i <= n; i++) if (f[i] == col) k = i }
            else if (r == want) { print f[k]; exit }
            r++; rec = ""; q = 0
        }' "$1"
}

sleep_ms() { sleep "$(printf '%d.%03d' $(( $1 / 1000 )) $(( $1 % 1000 )))"; }

# fresh NAME BASE: a new data folder copied from a prepared one.
fresh() {
    local h=$WORK/runs/$1
    rm -rf "$h"
    mkdir -p "$WORK/runs"
    cp -a "$2" "$h"
    echo "$h"
}

# ------------------------------------------------------------ the results --

declare -A R_RUNS R_CLEAN R_CRASH R_LOST R_LEFT R_FRAS
declare -A DUR   # an undisturbed run of each killed command, in ms
CASES=()
DETAILS=()
# Per run: flags set by the checks, folded into the row by settle().
crash=0 lost=0 left=0 fras=0 why=

begin_run() { crash=0 lost=0 left=0 fras=0 why=; }
note() { why="$why${why:+; }$1"; }

settle() {   # CASE
    local c=$1
    if [ -z "${R_RUNS[$c]+x}" ]; then
        CASES+=("$c")
        R_RUNS[$c]=0 R_CLEAN[$c]=0 R_CRASH[$c]=0 R_LOST[$c]=0 R_LEFT[$c]=0 R_FRAS[$c]=0
    fi
    R_RUNS[$c]=$(( R_RUNS[$c] + 1 ))
    R_CRASH[$c]=$(( R_CRASH[$c] + crash ))
    R_LOST[$c]=$(( R_LOST[$c] + lost ))
    R_LEFT[$c]=$(( R_LEFT[$c] + left ))
    R_FRAS[$c]=$(( R_FRAS[$c] + fras ))
    if [ $(( crash + lost + left + fras )) -eq 0 ]; then
        R_CLEAN[$c]=$(( R_CLEAN[$c] + 1 ))
    else
        DETAILS+=("$c #${R_RUNS[$c]}: $why")
    fi
}

# Common end of every run: sound files, no temporary files left.
check_after() {   # HOME [FILE...]
    local h=$1 lo; shift
    if ! sound "$h" "$@"; then crash=1; note "check: sağlam değil"; fi
    lo=$(leftovers "$h")
    if [ -n "$lo" ]; then left=1; note "geçici dosya kaldı: $(printf '%s\n' "$lo" | sed "s|$h/||" | tr '\n' ' ')"; fi
}

# A failed command must exit non-zero with a message; a death by a signal of
# its own (not ours) is a crash.
judge_exit() {   # RC STDERR-FILE LABEL
    [ "$VERBOSE" = 1 ] && echo "  $3: çıkış $1 $(head -c 200 "$2" | head -1)"
    if [ "$1" -ge 124 ]; then crash=1; note "$3: öldü ya da süresi doldu (çıkış $1)"
    elif [ "$1" -ne 0 ] && [ ! -s "$2" ]; then crash=1; note "$3: iletisiz başarısızlık (çıkış $1)"
    fi
}

# ------------------------------------------------------ the base library --

echo "velnora-cli: $CLI"
echo "tohum: $SEED (yinelemek için --seed $SEED), koşu: $RUNS, şiir: $POEMS"

BASE=$WORK/base
mkdir -p "$BASE" "$WORK/in"
PW=$WORK/in/parola.txt
printf 'deneme parolası\n' >"$PW"
v "$WORK" generate --poems "$POEMS" --poets $(( POEMS / 40 + 2 )) --seed 1 >"$WORK/in/base.csv" &&
    v "$WORK" generate --poems "$EXTRA" --poets $(( EXTRA / 40 + 2 )) --seed 2 >"$WORK/in/extra.csv" &&
    v "$WORK" generate --poems "$EXTRA" --poets 1 --seed 3 >"$WORK/in/single.csv" &&
    v "$WORK" generate --poems 2 --poets 2 --seed 1 >"$WORK/in/two.csv" ||
    { echo "faults.sh: örnek kütüphane üretilemedi." >&2; exit 2; }
# Poet 0 is the only poet of single.csv; poet 1 is locked beside it.
POET=$(csv_field "$WORK/in/two.csv" 2 poet)
[ -n "$POET" ] && [ "$POET" != "$(csv_field "$WORK/in/single.csv" 1 poet)" ] ||
    { echo "faults.sh: kilitlenecek şairin adı okunamadı." >&2; exit 2; }

make_bios() {   # FILE FIRST LAST TEXT: biographies "Deneme Şairi N", N from FIRST to LAST
    { printf 'name,life,books\r\n'
      awk -v a="$2" -v b="$3" -v t="$4" 'BEGIN { for (i = a; i <= b; i++)
          printf "Deneme Şairi %d,\"%s %d, İstanbul\",Kitap %d\r\n", i, t, i, i }'; } >"$1"
}
make_bios "$WORK/in/bios.csv" 1 "$BIOS" "Doğdu"
make_bios "$WORK/in/bios2.csv" $(( BIOS / 2 )) $(( BIOS * 3 / 2 )) "Yeniden yazıldı"

prep_ok=1
v "$BASE" import "$WORK/in/base.csv" >/dev/null || prep_ok=0
v "$BASE" bios-import "$WORK/in/bios.csv" >/dev/null || prep_ok=0
# The verse file from one poet only, so that a full build changes it.
v "$BASE" build-verses --column ŞairinAdı --text "$POET" --phrase --exact >/dev/null || prep_ok=0
[ "$prep_ok" = 1 ] || { echo "faults.sh: örnek kütüphane kurulamadı." >&2; exit 2; }
sound "$BASE" || { echo "faults.sh: örnek kütüphane sağlam değil." >&2; exit 2; }

A=$(stats_field "$BASE" poems)
V1=$(stats_field "$BASE" verseLines)
E=$(csv_records "$WORK/in/extra.csv")
E1=$(csv_records "$WORK/in/single.csv")
v "$BASE" export --poet "$POET" >"$WORK/in/poet.csv"
v "$BASE" export >"$WORK/in/all.csv"
v "$BASE" bios-export >"$WORK/in/bios-before.csv"

# A library whose backup in Veri/Yedek/ is older than its poem file.
BASE_OLD=$WORK/base-old
cp -a "$BASE" "$BASE_OLD"
v "$BASE_OLD" backup "$POEMDB" >/dev/null && v "$BASE_OLD" import "$WORK/in/extra.csv" >/dev/null ||
    { echo "faults.sh: yedekli kütüphane kurulamadı." >&2; exit 2; }

# The full verse build's size, once.
h=$(fresh verses "$BASE")
v "$h" build-verses >/dev/null || { echo "faults.sh: dize veritabanı kurulamadı." >&2; exit 2; }
VFULL=$(stats_field "$h" verseLines)
h=$(fresh bios "$BASE")
v "$h" bios-import "$WORK/in/bios2.csv" >/dev/null
v "$h" bios-export >"$WORK/in/bios-after.csv"
rm -rf "$WORK/runs"

# ----------------------------------------------------------------- kills --

# Each kill case: kc_<case>_base (the folder to start from), kc_<case>_cmd
# (sets ARGS, the command's arguments) and kc_<case>_verify HOME (what must
# hold after).
kc_import_base() { echo "$BASE"; }
kc_import_cmd() { ARGS=(import "$WORK/in/extra.csv"); }
kc_import_verify() {
    local n
    n=$(stats_field "$1" poems)
    [ "$n" = "$A" ] || [ "$n" = $(( A + E )) ] || { lost=1; note "şiir sayısı $n (önce $A, sonra $(( A + E )))"; }
}

kc_lock_base() { echo "$BASE"; }
kc_lock_cmd() { ARGS=(lock --poet "$POET"); }
kc_lock_verify() {
    [ "$(stats_field "$1" poems)" = "$A" ] || { lost=1; note "şiir sayısı değişti"; }
    v "$1" unlock --poet "$POET" <"$PW" >/dev/null 2>&1
    v "$1" export --poet "$POET" >"$1.poet.csv" 2>/dev/null
    cmp -s "$1.poet.csv" "$WORK/in/poet.csv" || { lost=1; note "şifreli şiirler parolayla eskisi gibi açılmıyor"; }
}

kc_compact_base() { echo "$BASE"; }
kc_compact_cmd() { ARGS=(compact "$POEMDB"); }
kc_compact_verify() {
    local t n
    [ "$(stats_field "$1" poems)" = "$A" ] || { lost=1; note "kaynak dosyanın şiir sayısı değişti"; }
    for t in "$1"/Veri/Yedek/*.mdb; do
        [ -e "$t" ] || continue
        n=$(file_poems "$t")
        [ "$n" = "$A" ] || { crash=1; note "yarım sıkıştırılmış kopya: $(basename "$t") ($n şiir)"; }
    done
}

kc_restore_base() { echo "$BASE_OLD"; }
kc_restore_cmd() { ARGS=(restore "$POEMDB" --overwrite); }
kc_restore_verify() {
    local n
    n=$(stats_field "$1" poems)
    [ "$n" = "$A" ] || [ "$n" = $(( A + E )) ] || { lost=1; note "şiir sayısı $n (önce $(( A + E )), sonra $A)"; }
    [ "$(file_poems "$1/Veri/Yedek/$POEMDB")" = "$A" ] || { lost=1; note "yedek bozuldu"; }
}

kc_backup_base() { echo "$BASE_OLD"; }
kc_backup_cmd() { ARGS=(backup "$POEMDB" --overwrite); }
kc_backup_verify() {
    local n
    [ "$(stats_field "$1" poems)" = $(( A + E )) ] || { lost=1; note "kaynak dosyanın şiir sayısı değişti"; }
    n=$(file_poems "$1/Veri/Yedek/$POEMDB")
    [ "$n" = "$A" ] || [ "$n" = $(( A + E )) ] || { lost=1; note "yedekte $n şiir (eski $A, yeni $(( A + E )))"; }
}

kc_bios_import_base() { echo "$BASE"; }
kc_bios_import_cmd() { ARGS=(bios-import "$WORK/in/bios2.csv"); }
kc_bios_import_verify() {
    v "$1" bios-export >"$1.bios.csv" 2>/dev/null
    cmp -s "$1.bios.csv" "$WORK/in/bios-before.csv" || cmp -s "$1.bios.csv" "$WORK/in/bios-after.csv" ||
        { lost=1; note "biyografiler ne önceki ne sonraki hâlinde"; }
}

kc_build_verses_base() { echo "$BASE"; }
kc_build_verses_cmd() { ARGS=(build-verses); }
kc_build_verses_verify() {
    local n
    n=$(stats_field "$1" verseLines)
    [ "$n" = "$V1" ] || [ "$n" = "$VFULL" ] || { lost=1; note "dize sayısı $n (önce $V1, sonra $VFULL)"; }
}

# kill_case NAME: undisturbed runs for the command's duration, then RUNS
# runs each killed at a random moment of that duration.
kill_case() {
    local c=$1 f=${1//-/_} base h t0 dur i pid rc args
    base=$(kc_${f}_base)
    kc_${f}_cmd
    args=("${ARGS[@]}")
    # The shorter of two runs: a first one may pay for a cold cache.
    dur=
    for i in 1 2; do
        h=$(fresh "$c-cal" "$base")
        t0=$(now_ms)
        v "$h" "${args[@]}" <"$PW" >/dev/null 2>&1
        t0=$(( $(now_ms) - t0 ))
        [ -n "$dur" ] && [ "$dur" -le "$t0" ] || dur=$t0
    done
    [ "$VERBOSE" = 1 ] && echo "  $c: $dur ms"
    DUR[$c]=$dur
    for (( i = 1; i <= RUNS; i++ )); do
        begin_run
        h=$(fresh "$c-$i" "$base")
        # timeout leads a process group of its own with the tool: the kill
        # goes to the group (to timeout alone if it has not made it yet).
        timeout -s KILL "$LIMIT" "$CLI" --home "$h" "${args[@]}" <"$PW" >/dev/null 2>&1 &
        pid=$!
        sleep_ms $(( RANDOM * (dur * 11 / 10 + 1) / 32768 ))
        kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        rc=$?
        [ "$VERBOSE" = 1 ] && echo "  $c #$i: $([ "$rc" = 137 ] && echo "çalışırken öldürüldü" || echo "bitmişti (çıkış $rc)")"
        check_after "$h"
        kc_${f}_verify "$h"
        settle "kill $c"
    done
}

# ------------------------------------------------------------- full disk --

# A place of BUDGET bytes for what a command writes. As root, a tmpfs of that
# much free room (the data folder copied in when given); otherwise a limit on
# the size of any file the command writes (RLIMIT_FSIZE), with SIGXFSZ
# ignored so that the write fails instead of the process dying.
TMPFS=0
if [ "$(id -u)" = 0 ] && [ "$RLIMIT" = 0 ]; then
    mkdir -p "$WORK/probe"
    if mount -t tmpfs -o size=64k tmpfs "$WORK/probe" 2>/dev/null; then
        umount "$WORK/probe"; TMPFS=1
    fi
fi

# space NAME BUDGET [HOME]: prints the folder to work in (with the home copied
# into it as "h" when given).
space() {
    local d=$WORK/disk/$1 used
    mkdir -p "$d"
    if [ "$TMPFS" = 1 ]; then
        mount -t tmpfs -o size=$(( 64 * 1024 * 1024 )),mode=0700 tmpfs "$d" || return 1
        [ -n "${3:-}" ] && cp -a "$3" "$d/h"
        used=$(df -B1 --output=used "$d" | tail -1 | tr -d ' ')
        mount -o remount,size=$(( used + $2 + 4096 )) "$d" || return 1
    else
        [ -n "${3:-}" ] && cp -a "$3" "$d/h"
    fi
    echo "$d"
}
nospace() { echo "faults.sh: sınırlı alan kurulamadı: $WORK/disk" >&2; exit 2; }
release() {   # DIR
    if [ "$TMPFS" = 1 ]; then umount "$1" 2>/dev/null; fi
    rm -rf "$1"
}
# limited BUDGET-KB EXISTING-BYTES CMD...: without tmpfs, no file may grow
# beyond what it has plus the budget.
limited() {
    local kb=$1 have=$2; shift 2
    if [ "$TMPFS" = 1 ]; then
        timeout -s KILL "$LIMIT" "$@"
    else
        # Never under 4 KB, so that the message on standard error has room.
        local lim=$(( (have + 1023) / 1024 + kb ))
        [ "$lim" -ge 4 ] || lim=4
        ( trap '' XFSZ; ulimit -f "$lim"; exec timeout -s KILL "$LIMIT" "$@" )
    fi
}

# disk_case NAME FULL-BYTES: RUNS budgets spread over 0 … FULL-BYTES.
disk_case() {
    local c=$1 full=$2 i budget d h rc have n err
    mkdir -p "$WORK/err"
    for (( i = 1; i <= RUNS; i++ )); do
        begin_run
        # The messages go where there is room, or they would be lost too.
        err=$WORK/err/$c-$i
        budget=$(( full * (i * 2 - 1) / (RUNS * 2) ))
        case $c in
        export|bios-export)
            local cmd=export ref=$WORK/in/all.csv
            [ "$c" = bios-export ] && cmd=bios-export ref=$WORK/in/bios-before.csv
            d=$(space "$c-$i" "$budget") || nospace
            limited $(( budget / 1024 )) 0 "$CLI" --home "$BASE" $cmd >"$d/out.csv" 2>"$err"
            rc=$?
            judge_exit "$rc" "$err" "$c"
            if [ "$rc" = 0 ] && ! cmp -s "$d/out.csv" "$ref"; then fras=1; note "çıkış 0, çıktı eksik"; fi
            ;;
        import)
            d=$(space "$c-$i" "$budget" "$BASE") || nospace
            h=$d/h
            have=$(stat -c %s "$h/Veri/$POEMDB")
            limited $(( budget / 1024 )) "$have" "$CLI" --home "$h" import "$WORK/in/extra.csv" >/dev/null 2>"$err"
            rc=$?
            judge_exit "$rc" "$err" "$c"
            n=$(stats_field "$h" poems)
            if [ "$rc" = 0 ] && [ "$n" != $(( A + E )) ]; then fras=1; note "çıkış 0, $n şiir"; fi
            if [ "$rc" != 0 ] && [ "$n" != "$A" ]; then lost=1; note "başarısız içe aktarma, $n şiir (önce $A)"; fi
            check_after "$h"
            ;;
        backup)
            d=$(space "$c-$i" "$budget" "$BASE") || nospace
            h=$d/h
            limited $(( budget / 1024 )) 0 "$CLI" --home "$h" backup "$POEMDB" >/dev/null 2>"$err"
            rc=$?
            judge_exit "$rc" "$err" "$c"
            if [ -e "$h/Veri/Yedek/$POEMDB" ]; then
                n=$(file_poems "$h/Veri/Yedek/$POEMDB")
                if [ "$n" != "$A" ]; then
                    if [ "$rc" = 0 ]; then fras=1; note "çıkış 0, yedek eksik ($n şiir)"
                    else crash=1; note "başarısız yedeğin yarım dosyası kaldı"; fi
                fi
            elif [ "$rc" = 0 ]; then fras=1; note "çıkış 0, yedek yok"
            fi
            [ "$(stats_field "$h" poems)" = "$A" ] || { lost=1; note "kaynak dosya değişti"; }
            check_after "$h"
            ;;
        build-verses)
            d=$(space "$c-$i" "$budget" "$BASE") || nospace
            h=$d/h
            limited $(( budget / 1024 )) 0 "$CLI" --home "$h" build-verses >/dev/null 2>"$err"
            rc=$?
            judge_exit "$rc" "$err" "$c"
            n=$(stats_field "$h" verseLines)
            if [ "$rc" = 0 ] && [ "$n" != "$VFULL" ]; then fras=1; note "çıkış 0, $n dize (tamamı $VFULL)"; fi
            if [ "$rc" != 0 ] && [ "$n" != "$V1" ]; then lost=1; note "başarısız kuruluş, $n dize (önce $V1)"; fi
            check_after "$h"
            ;;
        esac
        release "$d"
        settle "disk $c"
    done
}

# The room each command needs when nothing stops it.
h=$(fresh sizes "$BASE")
SZ_EXPORT=$(stat -c %s "$WORK/in/all.csv")
SZ_BIOS=$(stat -c %s "$WORK/in/bios-before.csv")
SZ_DB=$(stat -c %s "$h/Veri/$POEMDB")
v "$h" import "$WORK/in/extra.csv" >/dev/null
SZ_IMPORT=$(( $(stat -c %s "$h/Veri/$POEMDB") - SZ_DB ))
h=$(fresh sizes2 "$BASE")
v "$h" build-verses >/dev/null
SZ_VERSES=$(du -sb "$h/Veri" | cut -f1)
SZ_VERSES=$(( SZ_VERSES - $(du -sb "$BASE/Veri" | cut -f1) + $(stat -c %s "$BASE/Veri/YazYaz.mdb") ))
rm -rf "$WORK/runs"
# A tool that failed here still gets its runs, with some room to fail in.
for n in SZ_EXPORT SZ_BIOS SZ_DB SZ_IMPORT SZ_VERSES; do [ "${!n}" -gt 4096 ] || printf -v "$n" 65536; done

# ---------------------------------------------------------- two at once --

# conc_case NAME: two commands on one folder, the second started at a random
# moment of the first one's run (an import's, as the kills measured it).
conc_case() {
    local c=$1 i h p1 p2 r1 r2 n want
    for (( i = 1; i <= RUNS; i++ )); do
        begin_run
        h=$(fresh "$c-$i" "$BASE")
        case $c in
        import+lock)
            timeout -s KILL "$LIMIT" "$CLI" --home "$h" import "$WORK/in/single.csv" >/dev/null 2>"$h.e1" & p1=$!
            sleep_ms $(( RANDOM * (DUR[import] + 1) / 32768 ))
            timeout -s KILL "$LIMIT" "$CLI" --home "$h" lock --poet "$POET" <"$PW" >/dev/null 2>"$h.e2" & p2=$!
            ;;
        import+backup)
            timeout -s KILL "$LIMIT" "$CLI" --home "$h" import "$WORK/in/extra.csv" >/dev/null 2>"$h.e1" & p1=$!
            sleep_ms $(( RANDOM * (DUR[import] + 1) / 32768 ))
            timeout -s KILL "$LIMIT" "$CLI" --home "$h" backup "$POEMDB" >/dev/null 2>"$h.e2" & p2=$!
            ;;
        import+import)
            timeout -s KILL "$LIMIT" "$CLI" --home "$h" import "$WORK/in/extra.csv" >/dev/null 2>"$h.e1" & p1=$!
            sleep_ms $(( RANDOM * (DUR[import] + 1) / 32768 ))
            timeout -s KILL "$LIMIT" "$CLI" --home "$h" import "$WORK/in/single.csv" >/dev/null 2>"$h.e2" & p2=$!
            ;;
        esac
        wait "$p1"; r1=$?
        wait "$p2"; r2=$?
        judge_exit "$r1" "$h.e1" "${c%+*}"
        judge_exit "$r2" "$h.e2" "${c#*+}"
        n=$(stats_field "$h" poems)
        case $c in
        import+lock)
            want=$(( A + (r1 == 0 ? E1 : 0) ))
            v "$h" export --poet "$POET" >"$h.locked.csv" 2>/dev/null
            if [ "$r2" = 0 ] && cmp -s "$h.locked.csv" "$WORK/in/poet.csv"; then
                fras=1; note "lock çıkış 0, şiirler şifresiz"
            fi
            v "$h" unlock --poet "$POET" <"$PW" >/dev/null 2>&1
            v "$h" export --poet "$POET" >"$h.poet.csv" 2>/dev/null
            cmp -s "$h.poet.csv" "$WORK/in/poet.csv" || { lost=1; note "şifreli şiirler eskisi gibi açılmıyor"; }
            ;;
        import+backup)
            want=$(( A + (r1 == 0 ? E : 0) ))
            if [ "$r2" = 0 ]; then
                local b
                b=$(file_poems "$h/Veri/Yedek/$POEMDB")
                [ "$b" = "$A" ] || [ "$b" = $(( A + E )) ] || { fras=1; note "backup çıkış 0, yedekte $b şiir"; }
            fi
            ;;
        import+import)
            want=$(( A + (r1 == 0 ? E : 0) + (r2 == 0 ? E1 : 0) ))
            ;;
        esac
        if [ "$n" != "$want" ]; then
            if [ "$n" != x ] && [ "$n" -lt "$want" ]; then fras=1; else lost=1; fi
            note "şiir sayısı $n, beklenen $want (çıkışlar $r1, $r2)"
        fi
        if [ -e "$h/Veri/Yedek/$POEMDB" ]; then check_after "$h" "$h/Veri/Yedek/$POEMDB"; else check_after "$h"; fi
        settle "two $c"
        rm -rf "$h" "$h".*
    done
}

# ------------------------------------------------------------------- run --

wanted() { case $1 in *"$ONLY"*) return 0 ;; esac; return 1; }

for c in import lock compact restore backup bios-import build-verses; do
    # The two-process runs time themselves by the import's kills.
    if wanted "kill $c" || { [ "$c" = import ] && wanted "two "; }; then kill_case "$c"; fi
    rm -rf "$WORK/runs"
done
for c in export:SZ_EXPORT bios-export:SZ_BIOS import:SZ_IMPORT backup:SZ_DB build-verses:SZ_VERSES; do
    n=${c#*:}
    if wanted "disk ${c%%:*}"; then disk_case "${c%%:*}" "${!n}"; fi
done
for c in import+lock import+backup import+import; do if wanted "two $c"; then conc_case "$c"; fi; done

echo
if wanted disk; then
    if [ "$TMPFS" = 1 ]; then echo "dolu disk: tmpfs"; else echo "dolu disk: dosya boyu sınırı (ulimit -f)"; fi
fi
fmt='%-22s %5s %6s %6s %5s %9s %28s\n'
printf "$fmt" case runs clean crash lost leftover failure-reported-as-success
bad=0
for c in "${CASES[@]}"; do
    printf "$fmt" "$c" "${R_RUNS[$c]}" "${R_CLEAN[$c]}" "${R_CRASH[$c]}" "${R_LOST[$c]}" "${R_LEFT[$c]}" "${R_FRAS[$c]}"
    [ "${R_CLEAN[$c]}" = "${R_RUNS[$c]}" ] || bad=1
done
if [ ${#DETAILS[@]} -gt 0 ]; then
    echo
    echo "crash: check bir dosyayı sağlam bulmadı ya da komut kendiliğinden öldü, iletisiz başarısız oldu;"
    echo "lost: kayıt yitti (sayı ne öncekine ne sonrakine eşit; x: okunamadı); leftover: geçici dosya kaldı;"
    echo "failure-reported-as-success: çıkış 0, sonuç eksik."
    printf '%s\n' "${DETAILS[@]}"
fi
exit $bad
