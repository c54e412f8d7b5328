#!/usr/bin/env bash
# Builds the fuzzers with coverage of the game to guide them, in build/fuzz, and runs them side by side.
#     scripts/fuzz.sh [SECONDS [NAME...]]      by default 600 seconds of save_file, remote_values and content
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/setup.sh"

seconds=${1:-600}
names=("${@:2}")
((${#names[@]})) || names=(save_file remote_values content)
build=$ROOT/build/fuzz

install_packages play test
configure sanitize -B "$build" -DQUILLANE_FUZZ=ON
cmake --build "$build" --target "${names[@]/%/_fuzzer}"

declare -A runs
for name in "${names[@]}"; do
    nice "$ROOT/tests/fuzz/run.sh" "$build" "$name" -max_total_time="$seconds" >"$build/$name.log" 2>&1 &
    runs[$name]=$!
done

status=0
for name in "${names[@]}"; do
    if wait "${runs[$name]}"; then
        echo "$name: nothing found; $(grep DONE "$build/$name.log")"
    else
        echo "$name: FAILED; see $build/$name.log"
        status=1
    fi
done
exit "$status"
