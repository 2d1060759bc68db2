#!/usr/bin/env bash
# Builds the soak run in Release and steps the motion a million times with the
# trace shown, headless; prints the step time at the start and the end and the
# peak memory. An argument sets another number of steps.
set -euo pipefail
cd "$(dirname "$0")/.."
VANTELO_EXTRA_PACKAGES="libbenchmark-dev" scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVANTELO_TESTS=OFF -DVANTELO_BENCH=ON >/dev/null
cmake --build build-bench --target vantelo-soak -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
exec build-bench/bench/vantelo-soak "$@"
