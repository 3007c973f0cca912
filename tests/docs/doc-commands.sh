#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the command-line examples of a document against a built velnora-cli, so
# that what the README and the guide tell a reader to type really works.
#
#   tests/docs/doc-commands.sh VELNORA_CLI DOCUMENT.md
#
# What runs: inside ``` fences, every line that starts with `velnora-cli`
# (or `$ velnora-cli`), pipes into it (`echo … | velnora-cli …`), or makes a
# small input file or setting for the examples after it (a line starting with
# `printf`, `echo` or `export`). Other lines (package commands, output shown
# under a command) are left alone. The lines run in document order in one
# bash, so an `export` or a file that a line makes is there for the lines
# after it, in a fresh temporary home: HOME, the XDG folders and VELNORA_HOME
# all point inside it, so `~/deneme` in an example stays in the test's folder.
# Standard input is empty, as when no terminal is there.
#
# A line fails when it exits with 2 (a usage error: a wrong option, a command
# this build does not have) or dies by a signal (crash). Exit 1 is a refusal
# the program explains, which some examples show on purpose.
#
# Marks, in the document:
#   `# doc-test: skip` at the end of a line       the line does not run
#   `<!-- doc-test: output -->` just before a fence
#        the fence holds `$ command` lines, each followed by what it prints;
#        the printed text (standard output, then standard error) must be
#        exactly that, trailing blank lines aside.

set -u
if [ $# -ne 2 ]; then
    echo "usage: $0 VELNORA_CLI DOCUMENT.md" >&2
    exit 2
fi
cli=$(readlink -f "$1")
doc=$2
if [ ! -x "$cli" ] || [ ! -f "$doc" ]; then
    echo "not found: $1 or $2" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/velnora-doc.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home/.config" "$work/home/.local/share" "$work/run" "$work/cwd" "$work/res"
chmod 700 "$work/run"
ln -s "$cli" "$work/bin/velnora-cli"

# One record per runnable line: kind (run/skip/expect), document line number,
# text. "expect" records carry a line of the output shown for the last "run".
awk '
    function command_line(s) {
        return s ~ /^velnora-cli([ \t]|$)/ || s ~ /^(printf|echo|export)[ \t]/ ||
               s ~ /\|[ \t]*velnora-cli([ \t]|$)/
    }
    /^[ \t]*<!--[ \t]*doc-test:[ \t]*output[ \t]*-->/ { marked = NR; next }
    /^[ \t]*```/ {
        if (!infence) { infence = 1; output = (marked == NR - 1); incmd = 0 }
        else infence = 0
        next
    }
    !infence { next }
    {
        line = $0
        dollar = sub(/^\$ /, "", line)
        if (dollar || !output) {
            if (command_line(line)) {
                kind = (line ~ /#[ \t]*doc-test:[ \t]*skip/) ? "skip" : "run"
                printf "%s\t%d\t%s\n", kind, NR, line
                incmd = output && kind == "run"
            } else incmd = 0
        } else if (incmd) {
            printf "expect\t%d\t%s\n", NR, $0
        }
    }
' "$doc" > "$work/lines"

# The script that runs the lines: each one in a { } group (so that `export`
# stays for the later lines), its output kept, its exit status written down.
{
    echo 'set -o pipefail'
    echo "cd \"$work/cwd\""
    n=0
    while IFS=$'\t' read -r kind nr text; do
        [ "$kind" = run ] || continue
        n=$((n + 1))
        printf '{ %s\n} > "%s/res/%d.out" 2> "%s/res/%d.err" < /dev/null; echo "%d $?" >> "%s/res/status"\n' \
            "$text" "$work" "$nr" "$work" "$nr" "$nr" "$work"
    done < "$work/lines"
} > "$work/script.sh"

if ! bash -n "$work/script.sh" 2> "$work/syntax"; then
    echo "FAIL: the examples of $doc do not parse as shell:"
    cat "$work/syntax"
    exit 1
fi

(
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
    export XDG_RUNTIME_DIR="$work/run" VELNORA_HOME="$work/home/.local/share/Velnora"
    export PATH="$work/bin:$PATH" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
    unset VELNORA_PASSWORD
    bash "$work/script.sh"
) > /dev/null 2>&1

declare -A status
if [ -f "$work/res/status" ]; then
    while read -r nr rc; do status[$nr]=$rc; done < "$work/res/status"
fi

# The expected output of each compared line, gathered from its records.
declare -A expected
while IFS=$'\t' read -r kind nr text; do
    case $kind in
    run) last=$nr ;;
    expect) expected[$last]+="$text"$'\n' ;;
    esac
done < "$work/lines"

trim() { sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }   # drop trailing blank lines

ran=0 failed=0 skipped=0 compared=0 missing=()
while IFS=$'\t' read -r kind nr text; do
    case $kind in
    skip)
        skipped=$((skipped + 1))
        printf 'skip  %s:%d: %s\n' "$doc" "$nr" "$text"
        continue ;;
    run) ;;
    *) continue ;;
    esac
    ran=$((ran + 1))
    rc=${status[$nr]:-none}
    verdict=ok why=""
    if [ "$rc" = none ]; then
        verdict=FAIL why="did not run (an earlier line ended the shell)"
    elif [ "$rc" -eq 2 ]; then
        verdict=FAIL why="usage error (exit 2)"
        if grep -q '^Bilinmeyen komut' "$work/res/$nr.err"; then
            why="usage error (exit 2): this build has no such command"
            missing+=("$nr: $text")
        fi
    elif [ "$rc" -ge 128 ]; then
        verdict=FAIL why="killed by signal $((rc - 128)) (crash)"
    fi
    if [ "$verdict" = ok ] && [ -n "${expected[$nr]+x}" ]; then
        compared=$((compared + 1))
        if ! diff -u <(printf '%s' "${expected[$nr]}" | trim) \
                <(cat "$work/res/$nr.out" "$work/res/$nr.err" | trim) > "$work/res/$nr.diff"; then
            verdict=FAIL why="prints other than the document shows"
        fi
    fi
    if [ "$verdict" = ok ]; then
        printf 'ok    %s:%d: %s (exit %s)\n' "$doc" "$nr" "$text" "$rc"
    else
        failed=$((failed + 1))
        printf 'FAIL  %s:%d: %s\n      %s\n' "$doc" "$nr" "$text" "$why"
        [ -f "$work/res/$nr.diff" ] && [ -s "$work/res/$nr.diff" ] && sed 's/^/      /' "$work/res/$nr.diff"
        [ "$rc" != none ] && [ -s "$work/res/$nr.err" ] && head -n 5 "$work/res/$nr.err" | sed 's/^/      stderr: /'
    fi
done < "$work/lines"

if [ ${#missing[@]} -gt 0 ]; then
    echo
    echo "Commands the document names that this velnora-cli does not have:"
    printf '  line %s\n' "${missing[@]}"
fi
echo
echo "$doc: $ran lines run, $compared outputs compared, $skipped skipped"
echo "$((ran - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
