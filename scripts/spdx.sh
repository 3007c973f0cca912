#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence line on every source file:
#   sh scripts/spdx.sh [ROOT]          adds it where it is missing (again: nothing changes)
#   sh scripts/spdx.sh --check [ROOT]  lists the files without it; exits 1 if there are any
# C++ (.cpp, .h under src/, tests/, bench/) carry "// SPDX-..." as their first
# line; CMake files and shell and Python scripts "# SPDX-...", after the "#!"
# line when there is one. ROOT is the repository (default: this script's).
set -e
LINE="SPDX-License-Identifier: GPL-3.0-or-later"
check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
ROOT="${1:-$(dirname "$0")/..}"
cd "$ROOT"

# The files, one a line, with the comment mark each takes.
files() {
    for d in src tests bench; do
        [ -d "$d" ] && find "$d" -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^|// |'
    done
    { [ -f CMakeLists.txt ] && echo CMakeLists.txt
      for d in cmake scripts src tests bench; do
          [ -d "$d" ] && find "$d" -type f \( -name '*.cmake' -o -name 'CMakeLists.txt' -o -name '*.sh' -o -name '*.py' \)
      done; } | sed 's|^|# |'
}

# The line number the licence line belongs on: 2 after a "#!" line, else 1.
place() {
    if head -n 1 "$1" | grep -q '^#!'; then echo 2; else echo 1; fi
}

without="$(mktemp)"
trap 'rm -f "$without"' EXIT
files | LC_ALL=C sort -k2 | while read -r mark file; do
    n=$(place "$file")
    if [ "$(sed -n "${n}p" "$file")" = "$mark $LINE" ]; then
        continue
    fi
    if [ $check = 1 ]; then
        echo "$file"
        continue
    fi
    if [ ! -s "$file" ]; then
        printf '%s %s\n' "$mark" "$LINE" > "$file"
    elif [ "$n" = 2 ]; then
        sed -i "1a\\
$mark $LINE" "$file"
    else
        sed -i "1i\\
$mark $LINE" "$file"
    fi
done > "$without"
if [ -s "$without" ]; then
    echo "without the line \"$LINE\":" >&2
    cat "$without" >&2
    exit 1
fi
