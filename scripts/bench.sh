#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them; arguments go to the
# benchmark executable (for example --benchmark_filter=MotionStep).
set -euo pipefail
cd "$(dirname "$0")/.."
VANTELO_EXTRA_PACKAGES="libbenchmark-dev" scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVANTELO_TESTS=OFF -DVANTELO_BENCH=ON >/dev/null
cmake --build build-bench --target vantelo-bench -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
exec build-bench/bench/vantelo-bench "$@"
