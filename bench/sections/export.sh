#!/usr/bin/env bash
# Exports all 65536 codes of a 16 x 16 font for each target, and times `xxd -i` on a file of as
# many bytes as each array declares, in the same run. Target: glcd, quilvex and tft <= 1.0 x xxd.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}"
json=$WORK/export_bench.json
"$BUILD/bench/export_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$json"
python3 - "$json" "$WORK" <<'PY'
import json, os, statistics, subprocess, sys, time
data, work = json.load(open(sys.argv[1]))["benchmarks"], sys.argv[2]
runs = {b["run_name"].split("/")[0]: b for b in data if b.get("aggregate_name") == "median"}

def xxd_ms(size):
    path = os.path.join(work, f"xxd_{size}.bin")
    with open(path, "wb") as f:
        f.write(os.urandom(size))
    times = []
    for _ in range(5):
        start = time.perf_counter()
        subprocess.run(["xxd", "-i", path], stdout=subprocess.DEVNULL, check=True)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)

for name, label, gated in [("BM_ExportGlcd", "glcd", True), ("BM_ExportQuilvex", "quilvex", True),
                           ("BM_ExportTft", "tft", True), ("BM_ExportHd44780", "hd44780", False),
                           ("BM_ExportSwordfishFixed", "swordfish (fixed)", False),
                           ("BM_ExportProtonTable", "proton (CDATA table)", False)]:
    b = runs[name]
    t, size = b["real_time"], int(b["data_bytes"])
    if size == 0:
        print(f"export {label:22s} {t:8.1f} ms  ({int(b['text_bytes'])} bytes of text)")
        continue
    x = xxd_ms(size)
    verdict = ("ok" if t <= x else "OVER TARGET") if gated else "not gated"
    print(f"export {label:22s} {t:8.1f} ms  xxd -i on {size} bytes {x:8.1f} ms  = {t / x:5.2f} x xxd"
          f"  (target <= 1.0 x: {verdict})")
PY
