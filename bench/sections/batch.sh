#!/usr/bin/env bash
# A batch pass (invert, shift with roll-over, outline) over a 65536-code 16 x 16 font, each
# beside copying that font's pixels once in the same run. Target: a pass <= 10 x the copy.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}"
json=$WORK/batch_bench.json
"$BUILD/bench/batch_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$json"
python3 - "$json" <<'PY'
import json, sys
runs = {b["run_name"].split("/")[0]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
copy = runs["BM_CopyFontPixels"]
print(f"copy of the font's pixels   {copy:8.1f} ms (median)")
for name, label in [("BM_BatchInvert", "invert"), ("BM_BatchShiftRollOver", "shift right, roll-over"),
                    ("BM_BatchOutline", "outline")]:
    t = runs[name]
    verdict = "ok" if t <= 10 * copy else "OVER TARGET"
    print(f"batch pass {label:24s} {t:8.1f} ms  = {t / copy:5.2f} x copy  (target <= 10 x: {verdict})")
PY
