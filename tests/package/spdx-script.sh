#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx.sh on a small tree: --check names exactly the files without the
# licence line; adding puts it on the right line for each kind of file, keeps
# a "#!" line first, and a second run changes nothing.
#   sh tests/package/spdx-script.sh path/to/spdx.sh
set -e
SPDX="$1"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
L="SPDX-License-Identifier: GPL-3.0-or-later"
mkdir -p "$T/src/core" "$T/tests" "$T/bench" "$T/scripts" "$T/cmake" "$T/docs"
printf 'int x;\n' > "$T/src/core/a.cpp"
printf '// %s\n#pragma once\n' "$L" > "$T/src/core/b.h"
printf '#pragma once\n// %s\n' "$L" > "$T/tests/late.h"
: > "$T/bench/empty.cpp"
printf '#!/bin/sh\necho hi\n' > "$T/scripts/run.sh"
printf '#!/usr/bin/env python3\nprint(1)\n' > "$T/scripts/tool.py"
printf 'set(A 1)\n' > "$T/cmake/Thing.cmake"
printf 'project(X)\n' > "$T/CMakeLists.txt"
printf 'text\n' > "$T/docs/notes.md"
chmod +x "$T/scripts/run.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

if sh "$SPDX" --check "$T" 2> "$T.out"; then fail "--check passed on files without the line"; fi
expected="CMakeLists.txt
bench/empty.cpp
cmake/Thing.cmake
scripts/run.sh
scripts/tool.py
src/core/a.cpp
tests/late.h"
[ "$(tail -n +2 "$T.out" | LC_ALL=C sort)" = "$expected" ] || { cat "$T.out" >&2; fail "--check listed other files"; }
rm -f "$T.out"

sh "$SPDX" "$T"
cp -r "$T" "$T.first"
sh "$SPDX" "$T"
diff -r "$T.first" "$T" > /dev/null || { rm -rf "$T.first"; fail "a second run changed files"; }
rm -rf "$T.first"
sh "$SPDX" --check "$T" || fail "--check failed after adding"

same() { [ "$(cat "$T/$1")" = "$(printf "$2")" ] || fail "$1: $(cat "$T/$1")"; }
same src/core/a.cpp "// $L\nint x;"
same src/core/b.h "// $L\n#pragma once"
same tests/late.h "// $L\n#pragma once\n// $L"
same bench/empty.cpp "// $L"
same scripts/run.sh "#!/bin/sh\n# $L\necho hi"
same scripts/tool.py "#!/usr/bin/env python3\n# $L\nprint(1)"
same cmake/Thing.cmake "# $L\nset(A 1)"
same CMakeLists.txt "# $L\nproject(X)"
same docs/notes.md "text"
[ -x "$T/scripts/run.sh" ] || fail "run.sh lost its execute bit"
echo "spdx.sh: ok"
