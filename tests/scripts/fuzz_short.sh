#!/usr/bin/env bash
# Builds the fuzz targets with clang in <build dir>/fuzz and runs each for a fixed number of inputs
# from a fixed seed, starting from the same corpus every time (the checked-in one for the storage
# formats; for the pictures, one that picture_corpus writes afresh), with new inputs going to a
# temporary folder that is removed afterwards, so that every run does the same work from the same
# start. FUZZ_RUNS (FUZZ_PICTURE_RUNS for the pictures, whose inputs cost more) and FUZZ_SEED change
# the amount and the seed. Skipped with a message when clang or its fuzzer runtime is missing.
# Usage: fuzz_short.sh <build dir> <source dir> [<data dir>]
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
runs=${FUZZ_RUNS:-100000}
picture_runs=${FUZZ_PICTURE_RUNS:-20000}
seed=${FUZZ_SEED:-20240611}

if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
    echo "fuzz_short: skipped (clang is not installed)"
    exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT # also holds the inputs found in this run
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>"$probe/log"; then
    echo "fuzz_short: skipped (clang cannot build fuzz targets: the libFuzzer runtime is missing)"
    cat "$probe/log"
    exit 0
fi

fuzz="$build/fuzz"
cmake -S "$source" -B "$fuzz" -G Ninja -DTESSARO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >"$fuzz.configure.log" 2>&1 ||
    { cat "$fuzz.configure.log"; exit 1; }
cmake --build "$fuzz" -j2

# Cheaper allocations (no fill, a small quarantine, short malloc stacks): the targets allocate a lot
# and the checks stay the same.
export ASAN_OPTIONS="max_malloc_fill_size=0:quarantine_size_mb=16:malloc_context_size=4${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# The targets trace comparisons, pointer comparisons among them: with the addresses randomised, the
# same seed would take other paths from run to run. (Heap addresses can still move a little with the
# length of the environment, so the XML target's figures may differ slightly between callers.)
fixed=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
    fixed=(setarch "$(uname -m)" -R)
else
    echo "fuzz_short: address randomisation cannot be turned off here; results may differ between runs"
fi
status=0
mkdir -p "$probe/corpus-picture"
"$fuzz/picture_corpus" "$probe/corpus-picture"
for name in tsc xml savedgame picture; do
    found="$probe/found-$name"
    mkdir -p "$found" "$fuzz/artifacts"
    log="$fuzz/fuzz_$name.log"
    corpus="$source/tests/fuzz/corpus/$name"
    count=$runs
    if [ "$name" = picture ]; then
        corpus="$probe/corpus-picture"
        count=$picture_runs
    fi
    echo "fuzz_$name: $count inputs from seed $seed"
    # -reload=0: the corpus is read once, not again as it grows, which would depend on timing.
    if "${fixed[@]}" "$fuzz/fuzz_$name" -seed="$seed" -runs="$count" -reload=0 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -dict="$source/tests/fuzz/$name.dict" -artifact_prefix="$fuzz/artifacts/$name-" \
        "$found" "$corpus" >"$log" 2>&1; then
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^Done|cov: ' "$log" | tail -n 4
        echo "fuzz_$name: passed"
    else
        tail -n 60 "$log"
        echo "fuzz_$name: FAILED (inputs in $fuzz/artifacts)"
        status=1
    fi
done
exit $status
