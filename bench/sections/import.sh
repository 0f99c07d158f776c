#!/usr/bin/env bash
# dotwright-cli import of DejaVu Sans at 12 points (16 px at 96 DPI), codes 32..126 and 0..65535,
# and a batch pass over the imported 65536 codes, each run as a user runs it (whole process,
# writing the project), beside ft_mono_bench (FreeType alone, mono, the same two passes, whole
# process) in the same run. Target: the 0..65535 import <= 2 x ft_mono_bench on that range.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ANCHORS:?}"
ttf=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
cli=$BUILD/src/cli/dotwright-cli
gcc -O2 -o "$WORK/ft_mono_bench" "$ANCHORS/ft_mono_bench.c" $(pkg-config --cflags --libs freetype2)
python3 - "$cli" "$WORK" "$ttf" <<'PY'
import os, statistics, subprocess, sys, time
cli, work, ttf = sys.argv[1:]
ft = os.path.join(work, "ft_mono_bench")
def run(args, reps=5):
    times = []
    for _ in range(reps):
        t = time.perf_counter()
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.perf_counter() - t) * 1e3)
    return statistics.median(times)
def imp(lo, hi, out, *extra):
    return [cli, "import", "-o", os.path.join(work, out), "--family", "DejaVu Sans", "--size", "12",
            "--from", str(lo), "--to", str(hi), *extra]
rows = []
for lo, hi in [(32, 126), (0, 65535)]:
    anchor = run([ft, ttf, "16", str(lo), str(hi), "-r", "1"])
    ours = run(imp(lo, hi, f"dv_{lo}_{hi}.lcd"))
    print(f"ft_mono_bench {lo}..{hi:<5}            {anchor:8.1f} ms (whole process, median of 5)")
    verdict = "ok" if ours <= 2 * anchor else "OVER TARGET"
    print(f"import {lo}..{hi:<5} (trimmed, saved)   {ours:8.1f} ms = {ours / anchor:5.2f} x ft_mono_bench"
          + (f"  (target <= 2 x: {verdict})" if hi == 65535 else ""))
    if hi == 65535:
        untrimmed = run(imp(lo, hi, "dv_full_notrim.lcd", "--no-trim"))
        print(f"import {lo}..{hi:<5} --no-trim (saved)   {untrimmed:8.1f} ms = {untrimmed / anchor:5.2f} x ft_mono_bench")
        size = os.path.getsize(os.path.join(work, f"dv_{lo}_{hi}.lcd")) / 1e6
        print(f"  project file {size:.0f} MB")
full = os.path.join(work, "dv_0_65535.lcd")
batch = run([cli, "transform", full, "invert", "-o", os.path.join(work, "dv_inverted.lcd")])
read = run(["xmllint", "--noout", "--stream", full])
print(f"xmllint --stream on the imported file     {read:8.1f} ms (reading floor)")
print(f"transform invert over 65536 codes (read, pass, write) {batch:8.1f} ms = {batch / read:5.2f} x xmllint --stream")
PY
