#!/usr/bin/env bash
# Builds Vantelo with its tests (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
VANTELO_EXTRA_PACKAGES="libbenchmark-dev" scripts/deps.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTELO_TESTS=ON -DVANTELO_WERROR=ON -DVANTELO_BENCH=ON >/dev/null
cmake --build build-tests -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-tests --output-on-failure
