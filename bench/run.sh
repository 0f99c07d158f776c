#!/usr/bin/env bash
# Builds Release and runs every benchmark section (bench/sections/*.sh) beside its yardsticks
# from ../shared/bench-anchors, in the same run, and prints the ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
export ROOT=$PWD
export ANCHORS=${ANCHORS:-$ROOT/../shared/bench-anchors}
export BUILD=$ROOT/build/release
export WORK=${WORK:-$(mktemp -d)}
trap 'rm -rf "$WORK"' EXIT
bash tools/install-deps.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOTWRIGHT_TESTS=OFF >/dev/null
cmake --build "$BUILD" >/dev/null
for section in bench/sections/*.sh; do
  [ -e "$section" ] || continue
  [ -n "${1:-}" ] && [[ "$section" != *"$1"* ]] && continue
  echo "== $(basename "$section" .sh)"
  bash "$section"
done
