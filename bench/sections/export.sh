#!/usr/bin/env bash
# Exports all 65536 codes of a 16 x 16 font for each target, and times `xxd -i` on a file of as
# many bytes as each array declares, in the same run. Target: glcd, quilvex and tft <= 1.0 x xxd.
# Then the share of a display-library export that its check takes (decoding the bytes the writer
# produced and comparing them with the project), in one process on the same font: 0..65535 for
# u8g2, 32..16383 for LVGL and 32..1000 for GFX (their 1 MiB and 64 KiB limits), the whole export
# against the writer alone, both filling the arrays the check reads. Target: the check <= 20 %.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}"
for program in export_bench library_bench; do
  "$BUILD/bench/$program" --benchmark_repetitions=5 --benchmark_min_time=1 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$WORK/$program.json"
done
python3 - "$WORK/export_bench.json" "$WORK" "$WORK/library_bench.json" <<'PY'
import json, os, statistics, subprocess, sys, time
data, work = json.load(open(sys.argv[1]))["benchmarks"] + json.load(open(sys.argv[3]))["benchmarks"], sys.argv[2]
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

for target, codes in (("Gfx", "32..1000"), ("U8g2", "0..65535"), ("Lvgl", "32..16383")):
    whole, writer = runs[f"BM_Whole{target}"]["real_time"], runs[f"BM_Writer{target}"]["real_time"]
    share = (whole - writer) / whole
    ok = share <= 0.20
    print(f"{target.lower()} {codes}: export {whole:.1f} ms, writer alone {writer:.1f} ms, "
          f"check {100 * share:.0f} % of the export  (target <= 20 %: {'ok' if ok else 'OVER TARGET'})")
    with open(os.path.join(work, "table.tsv"), "a") as table:
        table.write(f"decode-back check, {target.lower()} {codes} (share of the export, in process)\t"
                    f"{100 * share:.0f} %{'' if ok else '  OVER TARGET'}\t<= 20 %\n")
PY
