#!/usr/bin/env bash
# Runs one fuzzer of a build from its seeds and kept cases: run.sh BUILD_DIR NAME [LIBFUZZER_OPTION...]
# An input that fails is left in BUILD_DIR/findings. Give it to BUILD_DIR/bin/NAME_fuzzer to see the failure again.
set -euo pipefail
build=$1 name=$2
here=$(dirname "$(readlink -f "$0")")
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

corpus=$TMPDIR/corpus
mkdir -p "$corpus" "$build/findings"
cp "$here/cases/$name"/* "$corpus"
[[ $name != content ]] || find "$here/../../content" -name '*.yaml' -exec cp -t "$corpus" {} +

"$build/bin/${name}_fuzzer" -timeout=60 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "${@:3}" "$corpus"
