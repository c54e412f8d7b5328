#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Arguments go to the game: scripts/play.sh --fullscreen
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/setup.sh"

install_packages play
[[ -f $ROOT/build/release/build.ninja ]] || configure release
cmake --build "$ROOT/build/release" --target playable >&2
exec "$ROOT/build/release/bin/quillane" "$@"
