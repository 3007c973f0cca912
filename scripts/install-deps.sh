#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, with apt-get, whatever Velnora needs to build, run and test that is
# not on this Debian machine yet. Installs nothing when everything is there.
#   sh scripts/install-deps.sh           to build, run and test
#   sh scripts/install-deps.sh package   also what makes and checks the .deb: the
#                                        library dependencies (dpkg-dev), lintian and
#                                        the desktop and AppStream validators (their
#                                        tests skip without them)
set -e
# qt6-translations-l10n: Qt's print dialog in Turkish. poppler-utils and
# unzip: the publishing tests read the PDFs and e-books back with them.
PACKAGES="cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
libsqlite3-dev libsodium-dev libhunspell-dev hunspell-tr libbenchmark-dev \
fonts-dejavu-core qt6-translations-l10n xvfb xauth \
poppler-utils unzip"
if [ "${1:-}" = package ]; then
  PACKAGES="$PACKAGES dpkg-dev lintian desktop-file-utils appstream"
fi
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
