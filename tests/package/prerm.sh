#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's prerm (data/debian/prerm) with stand-ins for runuser and
# velnora-cli that write down how they were called: the desktop clean-up runs
# as the user who removes the package through sudo, on removal only, and
# nothing it does stops the removal.
#   sh tests/package/prerm.sh path/to/prerm
set -e
PRERM="$1"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
mkdir "$T/bin"
cat > "$T/bin/runuser" <<'STUB'
#!/bin/sh
# runuser -u USER -- COMMAND...
[ "$1" = -u ] && [ "$3" = -- ] || exit 99
user="$2"; shift 3
echo "$user: $*" >> "$LOG"
[ -z "$CLI_FAILS" ] && exit 0
exit 1
STUB
cat > "$T/bin/velnora-cli" <<'STUB'
#!/bin/sh
exit 0
STUB
chmod +x "$T/bin/runuser" "$T/bin/velnora-cli"

fail() { echo "FAIL: $*" >&2; exit 1; }

# case | argument | SUDO_USER | velnora-cli on PATH | the clean-up fails | expected call
while IFS='|' read -r name arg user cli fails expected; do
    [ -n "$name" ] || continue
    : > "$T/log"
    path="$T/bin"
    [ "$cli" = yes ] || { mkdir -p "$T/nocli"; cp "$T/bin/runuser" "$T/nocli/"; path="$T/nocli"; }
    # Only the stand-ins on the PATH: an installed velnora-cli must not answer.
    if ! env -i PATH="$path" LOG="$T/log" SUDO_USER="$user" CLI_FAILS="$fails" /bin/sh "$PRERM" "$arg"; then
        fail "$name: the removal stopped"
    fi
    [ "$(cat "$T/log")" = "$expected" ] || fail "$name: called \"$(cat "$T/log")\", expected \"$expected\""
done <<'CASES'
removed through sudo|remove|ayla|yes||ayla: velnora-cli desktop --remove
clean-up fails|remove|ayla|yes|1|ayla: velnora-cli desktop --remove
upgrade keeps it|upgrade|ayla|yes||
removed by root itself|remove||yes||
sudo from root|remove|root|yes||
program already gone|remove|ayla|no||
CASES
echo "prerm: ok"
