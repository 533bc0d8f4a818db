#!/usr/bin/env bash
# scripts/fuzz.sh <time> [target...]
# Runs each fuzz target (all of tests/fuzz when none is named), one after the other, for <time>
# ("90s", "30m", "2h") and merges the inputs that reach new code into its corpus in
# tests/fuzz/corpus/<target>. Builds them first in ./build-fuzz (clang). Ends with a table of
# what each reached: executions per second, and the coverage (cov: edges, ft: features) of the
# seed corpus and after the run. Crashes are left as build-fuzz/fuzz-artifacts/<target>-crash-*.
# TUNAVO_FUZZ_RSS_LIMIT_MB raises the memory limit (2048 MB) for a long run of a target whose
# memory grows with Qt's own leak of repeated JSON keys (see tests/fuzz/README.md).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fuzz="$here/build-fuzz"
corpora="$here/tests/fuzz/corpus"
dicts="$here/tests/fuzz/dict"
# Qt's own leaks are not ours to mend (see the file).
export LSAN_OPTIONS="suppressions=$here/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

[ $# -ge 1 ] || { echo "usage: $0 <time: 90s, 30m, 2h> [target...]" >&2; exit 2; }
case "$1" in
    *h) seconds=$(( ${1%h} * 3600 )) ;;
    *m) seconds=$(( ${1%m} * 60 )) ;;
    *s) seconds=${1%s} ;;
    *[!0-9]* | '') echo "error: not a time: $1" >&2; exit 2 ;;
    *) seconds=$1 ;;
esac
shift

if [ ! -f "$fuzz/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNAVO_FUZZ=ON
fi
cmake --build "$fuzz" --target fuzz_targets --parallel "$(nproc)"

if [ $# -eq 0 ]; then
    set -- $(cd "$corpora" && ls -d fuzz_*)
fi

artifacts="$fuzz/fuzz-artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d "${TMPDIR:-/tmp}/tunavo-fuzz-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# "#123 DONE cov: 456 ft: 789 corp: ... exec/s: 1000 rss: ..." -> the value after key.
value_of() { sed -n "s/.* $1: *\([0-9]*\).*/\1/p" | tail -n 1; }
# "stat::average_exec_per_sec: 1000", printed at the end of a run.
stat_of() { sed -n "s/^stat::$1: *\([0-9]*\).*/\1/p" "$2" | head -n 1; }

summary=()
status=0
for target in "$@"; do
    binary="$(find "$fuzz/tests/fuzz" -maxdepth 1 -type f -name "$target")"
    [ -x "$binary" ] || { echo "error: no fuzz target $target" >&2; exit 2; }
    corpus="$corpora/$target"
    mkdir -p "$corpus" "$work/$target"
    options=(-timeout=1 -max_len=65536 -rss_limit_mb="${TUNAVO_FUZZ_RSS_LIMIT_MB:-2048}" -print_final_stats=1
             -artifact_prefix="$artifacts/$target-")
    [ -f "$dicts/$target.dict" ] && options+=(-dict="$dicts/$target.dict")
    log="$artifacts/$target.log"
    echo "== $target for ${seconds}s (log: $log)"
    result=ok
    "$binary" "${options[@]}" -max_total_time="$seconds" "$work/$target" "$corpus" >"$log" 2>&1 \
        || { result=FAILED; status=1; }
    # New inputs that add coverage join the corpus; the corpus itself is not minimised here.
    "$binary" "${options[@]}" -merge=1 "$corpus" "$work/$target" >>"$log" 2>&1 || true
    seed_cov="$(grep -m1 'INITED' "$log" | value_of cov)"
    seed_ft="$(grep -m1 'INITED' "$log" | value_of ft)"
    cov="$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | value_of cov)"
    ft="$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | value_of ft)"
    execs="$(stat_of average_exec_per_sec "$log")"
    summary+=("$(printf '%-22s %9s %10s %10s %10s %10s  %s' "$target" "${execs:-?}" \
        "${seed_cov:-?}" "${seed_ft:-?}" "${cov:-?}" "${ft:-?}" "$result")")
done

echo
printf '%-22s %9s %10s %10s %10s %10s  %s\n' target exec/s seed-cov seed-ft cov ft result
printf '%s\n' "${summary[@]}"
exit $status
