#!/usr/bin/env bash
# Runs one fuzz target for a bounded time from a copy of its seed corpus, so
# the corpus kept with the sources never changes. Any finding fails.
#   run.sh <target executable> <seed corpus folder> <seconds>
set -uo pipefail
target=$(realpath "$1") seeds=$(realpath "$2") seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work" || exit 1
"$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
  corpus >"$work/log" 2>&1
status=$?
grep -E 'stat::number_of_executed_units|Done|ERROR|SUMMARY|Test unit written' "$work/log"
if [ "$status" -ne 0 ]; then
  tail -n 40 "$work/log"
  for crash in "$work"/crash-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] && echo "input: $(od -An -tx1 "$crash" | tr -s ' ' | head -c 200)"
  done
fi
exit "$status"
