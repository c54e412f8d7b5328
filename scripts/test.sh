#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs all tests.
# Arguments go to ctest: scripts/test.sh -R SaveFile
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/setup.sh"

install_packages play test
configure sanitize
cmake --build "$ROOT/build/sanitize"
cd "$ROOT"
ctest --preset sanitize --parallel "$(nproc)" --no-tests=error "$@"
