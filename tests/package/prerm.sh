#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's prerm (data/debian/prerm) with stand-ins for runuser (runs the
# command with the user's home) and velnora-cli (writes down who called it):
# the desktop clean-up runs as the user who removes the package through sudo,
# on removal only, only for a registration that opens the package's program,
# and nothing it does stops the removal.
#   sh tests/package/prerm.sh path/to/prerm
set -e
PRERM="$1"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
mkdir "$T/bin" "$T/nocli"
cat > "$T/bin/runuser" <<STUB
#!/bin/sh
# runuser -u USER -- COMMAND...
[ "\$1" = -u ] && [ "\$3" = -- ] || exit 99
user="\$2"; shift 3
HOME="$T/home-\$user" RUNAS="\$user" PATH="\$PATH:/usr/bin:/bin" exec "\$@"
STUB
cat > "$T/bin/velnora-cli" <<'STUB'
#!/bin/sh
echo "$RUNAS: velnora-cli $*" >> "$LOG"
[ -z "$CLI_FAILS" ] || exit 1
STUB
chmod +x "$T/bin/runuser" "$T/bin/velnora-cli"
cp "$T/bin/runuser" "$T/nocli/"

fail() { echo "FAIL: $*" >&2; exit 1; }

# case | argument | SUDO_USER | velnora-cli on PATH | Exec of the user's entry | the clean-up fails | expected call
while IFS='|' read -r name arg user cli exec fails expected; do
    [ -n "$name" ] || continue
    : > "$T/log"
    rm -rf "$T/home-$user"
    if [ -n "$exec" ]; then
        mkdir -p "$T/home-$user/.local/share/applications"
        printf '[Desktop Entry]\nExec=%s %%f\n' "$exec" > "$T/home-$user/.local/share/applications/velnora.desktop"
    fi
    path="$T/bin"
    [ "$cli" = yes ] || path="$T/nocli"
    # Only the stand-ins on the PATH: an installed velnora-cli must not answer.
    if ! env -i PATH="$path" LOG="$T/log" SUDO_USER="$user" CLI_FAILS="$fails" /bin/sh "$PRERM" "$arg"; then
        fail "$name: the removal stopped"
    fi
    [ "$(cat "$T/log")" = "$expected" ] || fail "$name: called \"$(cat "$T/log")\", expected \"$expected\""
done <<'CASES'
removed through sudo|remove|ayla|yes|/usr/bin/velnora||ayla: velnora-cli desktop --remove
clean-up fails|remove|ayla|yes|/usr/bin/velnora|1|ayla: velnora-cli desktop --remove
a build copy's registration stays|remove|ayla|yes|/home/ayla/velnora/build/velnora||
nothing registered|remove|ayla|yes|||
upgrade keeps it|upgrade|ayla|yes|/usr/bin/velnora||
removed by root itself|remove||yes|/usr/bin/velnora||
sudo from root|remove|root|yes|/usr/bin/velnora||
program already gone|remove|ayla|no|/usr/bin/velnora||
CASES
echo "prerm: ok"
