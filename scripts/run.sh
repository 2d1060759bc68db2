#!/usr/bin/env bash
# Builds Vantelo (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVANTELO_TESTS=OFF >/dev/null
cmake --build build --target vantelo -j "$(nproc)"
exec build/vantelo "$@"
