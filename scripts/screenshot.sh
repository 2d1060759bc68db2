#!/usr/bin/env bash
# Refreshes docs/screenshot.png from the real window under Xvfb: the moving
# point shown, the observer in O'x'y', three seconds into a run.
set -euo pipefail
cd "$(dirname "$0")/.."
VANTELO_EXTRA_PACKAGES="openbox" scripts/deps.sh
cmake -S . -B build-tests -DVANTELO_TESTS=ON >/dev/null
cmake --build build-tests --target vantelo-screenshot -j "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  build-tests/tests/vantelo-screenshot docs/screenshot.png "${1:-3}"
