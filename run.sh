#!/usr/bin/env bash
# Sets up what is missing, builds Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release
if [ -x build/release/src/app/dotwright ]; then
  exec build/release/src/app/dotwright "$@"
else
  exec build/release/src/cli/dotwright-cli --help
fi
