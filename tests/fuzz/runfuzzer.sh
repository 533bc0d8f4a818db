#!/usr/bin/env bash
# runfuzzer.sh <fuzz target> <corpus folder> [libFuzzer options...]
# Runs a fuzz target over its corpus without writing into it: the corpus is read as seeds and
# new inputs go to a temporary folder, removed afterwards. An input that crashes is kept in the
# current folder (the build tree), named after the target, to be added to the corpus once mended.
set -euo pipefail
target="$1"
corpus="$2"
shift 2
artifacts="$PWD/$(basename "$target")-"
# Qt's own leaks are not ours to mend (see lsan.supp).
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work="$(mktemp -d "${TMPDIR:-/tmp}/tunavo-fuzz-XXXXXX")"
trap 'rm -rf "$work"' EXIT
"$target" -artifact_prefix="$artifacts" -print_final_stats=1 "$@" "$work" "$corpus"
