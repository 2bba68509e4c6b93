#!/usr/bin/env bash
# A whole scripted session of the game (tests/app/WholeSessionTest.cpp: start-up, a puzzle solved,
# the settings confirmed, a game saved and sorted up, the credits, more games, quit) under valgrind's
# memcheck, on an optimised build with the tests and debug information in build/memcheck. Fails on
# any memory error and on any definite leak of the game's own; scripts/memcheck.supp says which
# leaks of system libraries are let pass. Not part of ./test: it takes several minutes.
#
#     scripts/memcheck-session.sh        # builds what is missing, then prints valgrind's summary
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The data tree and the packages of the game come from the ordinary set-up.
[[ -f "$root/build/release/data/MANIFEST.txt" ]] || "$root/scripts/setup.sh" --test
if ! command -v valgrind >/dev/null; then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends valgrind
fi

build="$root/build/memcheck"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g \
    -DTESSARO_TESTS=ON -DTESSARO_DATA_DIR="$root/build/release/data" >/dev/null
cmake --build "$build" --target test_app

log="$build/memcheck-session.log"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
status=0
valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=99 \
    --suppressions="$root/scripts/memcheck.supp" --log-file="$log" \
    "$build/tests/test_app" --gtest_filter='WholeSession.*' >"$build/memcheck-session.out" 2>&1 || status=$?
grep -E '^\[ +(OK|FAILED|PASSED) ' "$build/memcheck-session.out" || true
sed -n '/HEAP SUMMARY/,$p' "$log" | sed 's/^==[0-9]*== //'
if ((status != 0)); then
    echo "memcheck-session: FAILED (status $status); valgrind's report: $log"
    exit 1
fi
echo "memcheck-session: clean"
