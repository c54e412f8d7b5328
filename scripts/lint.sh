#!/usr/bin/env bash
# Checks the direction of includes, the format and what clang-tidy finds. It changes nothing.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/setup.sh"

install_packages play test lint
configure sanitize
cd "$ROOT"

# Prints the C++ files with the given ending in those of the folders that exist.
sources() {
    local ending=$1 folder
    shift
    for folder in "$@"; do
        [[ ! -d $folder ]] || find "$folder" -name "*.$ending"
    done
}

echo "Checking includes"
python3 scripts/check_includes.py

echo "Checking format"
sources '[ch]pp' src samples tools tests bench | xargs clang-format-19 --dry-run --Werror

# Tests are left out: their macros make them as slow to check as all the rest.
echo "Running clang-tidy"
sources cpp src samples tools bench | xargs -n 4 -P "$(nproc)" \
    clang-tidy-19 -p build/sanitize --quiet --extra-arg=-fno-caret-diagnostics
