#!/usr/bin/env bash
# Sets up what is missing, builds Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
# The two programs (and the manual Help opens) only: tests and benchmarks are test.sh's.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOTWRIGHT_TESTS=OFF -DDOTWRIGHT_BENCH=OFF >/dev/null
cmake --build build/release --target dotwright dotwright-cli dotwright_manual
if [ -x build/release/src/app/dotwright ]; then
  exec build/release/src/app/dotwright "$@"
else
  exec build/release/src/cli/dotwright-cli --help
fi
