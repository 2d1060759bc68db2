#!/usr/bin/env bash
# Builds Vantelo (installing what is missing) and runs every check through one
# ctest run: the unit, GUI and real-window tests, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, clang-tidy, short fuzz runs,
# a smoke run of the benchmarks and lintian over the Debian package it builds.
set -euo pipefail
cd "$(dirname "$0")/.."
VANTELO_EXTRA_PACKAGES="libbenchmark-dev clang clang-tidy libclang-rt-14-dev openbox" scripts/deps.sh
jobs=$(nproc)
root=$PWD

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTELO_SANITIZE=ON \
  -DVANTELO_WERROR=ON -DVANTELO_TIDY=OFF >/dev/null
cmake --build build-asan -j "$jobs"

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTELO_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs"

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTELO_WERROR=ON -DVANTELO_BENCH=ON \
  -DVANTELO_SANITIZED_BUILD="$root/build-asan" -DVANTELO_FUZZ_BUILD="$root/build-fuzz" >/dev/null
cmake --build build-tests -j "$jobs"

# The Debian package, for the package test. A failed build leaves no package
# behind, so that test fails while ctest still runs all the others.
echo "Building the Debian package (log: build-tests/package.log)"
if ! scripts/package.sh >build-tests/package.log 2>&1; then
  tail -n 40 build-tests/package.log
  echo "The Debian package did not build; the package test will fail."
fi

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-tests --output-on-failure
