#!/usr/bin/env bash
# Runs one fuzzer for a bounded time and reports how many inputs it tried.
# Usage: fuzz/run.sh FUZZER SECONDS [SEEDS FOUND MAX_LEN]
#
# The fuzzer starts from the seed corpus (SEEDS, tests/fuzz/corpus for the
# database reader fuzzer), the inputs kept from earlier runs (FOUND,
# tests/fuzz/found) and its own working corpus beside the binary, which is not
# committed. An input that crashes, leaks, hangs or makes a
# load or an import break its promises is written to FOUND (crash-*, leak-*,
# timeout-*, oom-*) and the run fails. After a clean run, the inputs that reach
# code which neither the seeds nor the kept inputs reach are copied there too.
# The test suite replays every file of the seed and found folders, so
# committing them keeps them as regression tests.
set -euo pipefail

fuzzer=$(realpath "$1")
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=$root/${3:-tests/fuzz/corpus}
found=$root/${4:-tests/fuzz/found}
max_len=${5:-7000}  # for the loader: the count and three records, with room to spare
target=$(basename "$fuzzer")
corpus=$(dirname "$fuzzer")/corpus-$target
log=$(dirname "$fuzzer")/$target.log

mkdir -p "$corpus" "$found"
echo "Fuzzing with $target for $seconds s (log: $log)"
status=0
"$fuzzer" "$corpus" "$seeds" "$found" \
    -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$found/" > "$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
if [ "$status" -ne 0 ]; then
    echo "The fuzzer found a fault after ${runs:-an unknown number of} executions:"
    grep -E 'broke a promise|ERROR|SUMMARY|Test unit written' "$log" || tail -n 20 "$log"
    echo "The input is kept in $found; the test suite replays it."
    exit 1
fi

# Keep what this run found that the committed inputs do not already reach.
merged=$(mktemp -d)
trap 'rm -rf "$merged"' EXIT
cp "$seeds"/* "$merged"/
find "$found" -maxdepth 1 -type f ! -name '.*' -exec cp {} "$merged"/ \;
"$fuzzer" -merge=1 -max_len="$max_len" "$merged" "$corpus" >> "$log" 2>&1
kept=0
for input in "$merged"/*; do
    name=$(basename "$input")
    [ -e "$seeds/$name" ] || [ -e "$found/$name" ] && continue
    cp "$input" "$found/"
    kept=$((kept + 1))
done

elapsed=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
echo "$target: $runs executions in ${elapsed:-$seconds} s ($rate per second), no crash."
echo "New inputs kept in $found: $kept"
