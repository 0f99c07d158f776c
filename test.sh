#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test. --sanitize: the same suite under ASan+UBSan.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
bash tools/install-npm-judges.sh
dir=build/test; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build/sanitize; opts=(-DCMAKE_BUILD_TYPE=Debug -DDOTWRIGHT_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
