#!/usr/bin/env bash
# Runs one fuzz target for a bounded time from a copy of its seed corpus, so
# the corpus kept with the sources never changes. Any finding fails.
#   run.sh <target executable> <seed corpus folder> <seconds>
set -euo pipefail
target=$1 seeds=$2 seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
"$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 corpus 2>&1 |
  grep -E 'stat::number_of_executed_units|Done|ERROR|SUMMARY|==[0-9]+==' || true
exit "${PIPESTATUS[0]}"
