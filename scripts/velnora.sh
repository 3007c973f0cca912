#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Velnora from a fresh Debian machine, with nothing but sh:
#   sh scripts/velnora.sh run    installs what is missing, builds, starts Velnora
#   sh scripts/velnora.sh test   installs what is missing, builds, runs every test
#   sh scripts/velnora.sh bench  installs what is missing, builds the benchmarks
#   sh scripts/velnora.sh package  installs what is missing, builds velnora_<version>_amd64.deb here
#   sh scripts/velnora.sh sanitize  builds the tests with ASan and UBSan in build-asan and runs them
set -e
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
JOBS="$(nproc 2>/dev/null || echo 2)"
if [ "${1:-run}" = package ]; then
    sh scripts/install-deps.sh package
else
    sh scripts/install-deps.sh
fi
case "${1:-run}" in
run)
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$BUILD" -j "$JOBS"
    exec "./$BUILD/velnora"
    ;;
test)
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$BUILD" -j "$JOBS"
    cd "$BUILD" && ctest --output-on-failure -j "$JOBS"
    ;;
bench)
    cmake -S . -B "$BUILD-bench" -DCMAKE_BUILD_TYPE=Release -DVELNORA_BENCH=ON
    cmake --build "$BUILD-bench" -j "$JOBS"
    ;;
package)
    # The two programs only (optimised; cpack strips the debug information)
    # and the manual pages and completions velnora-cli writes, then cpack
    # installs them with the desktop files into the package. The
    # prefix is the package's, so the programs find their guide under /usr.
    cmake -S . -B "$BUILD-package" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        -DCMAKE_INSTALL_PREFIX=/usr
    cmake --build "$BUILD-package" -j "$JOBS" --target velnora velnora-cli velnora_cli_docs
    (cd "$BUILD-package" && cpack -G DEB)
    mv "$BUILD-package"/velnora_*.deb .
    ls velnora_*.deb
    ;;
sanitize)
    cmake -S . -B "$BUILD-asan" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
    cmake --build "$BUILD-asan" -j "$JOBS"
    # Sanitised code runs several times slower: Qt Test's 300 s limit per test
    # function would cut the long equivalence tests short.
    cd "$BUILD-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=1200000 ctest --output-on-failure -j "$JOBS"
    ;;
*)
    echo "usage: sh scripts/velnora.sh run|test|bench|package|sanitize" >&2
    exit 2
    ;;
esac
