#!/usr/bin/env bash
# Builds Vantelo (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVANTELO_TESTS=OFF >/dev/null
cmake --build build --target vantelo -j "$(nproc)"
# Without a display Qt can only give up, with advice about reinstalling.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
  echo "Built build/vantelo, but there is no display to show it on:" \
    "run this from the desktop, or set DISPLAY." >&2
  exit 1
fi
exec build/vantelo "$@"
