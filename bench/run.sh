#!/usr/bin/env bash
# Builds Release and runs every benchmark section (bench/sections/*.sh) beside its yardsticks
# from ../shared/bench-anchors, in the same run, and prints the ratios; then the table of every
# figure with a target (job | now | target), from this run. `bench/run.sh NAME ...` runs the
# sections whose file name holds one of the NAMEs.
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
rm -f "$WORK/table.tsv"
for section in bench/sections/*.sh; do
  [ -e "$section" ] || continue
  if [ $# -gt 0 ]; then
    wanted=
    for name in "$@"; do [[ "$section" == *"$name"* ]] && wanted=1; done
    [ -n "$wanted" ] || continue
  fi
  echo "== $(basename "$section" .sh)"
  bash "$section"
done
if [ -s "$WORK/table.tsv" ]; then
  echo
  python3 - "$WORK/table.tsv" <<'PY'
import sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1])]
rows.insert(0, ["job", "now", "target"])
w = [max(len(r[i]) for r in rows) for i in range(3)]
for k, r in enumerate(rows):
    print("| " + " | ".join(c.ljust(w[i]) for i, c in enumerate(r)) + " |")
    if k == 0:
        print("|" + "|".join("-" * (n + 2) for n in w) + "|")
PY
fi
