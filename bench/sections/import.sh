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
def once(args):
    t = time.perf_counter()
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - t) * 1e3
# The machine is shared: the programs compared take turns, so a busy spell hits both alike.
def race(*commands, reps=7):
    times = [[] for _ in commands]
    for _ in range(reps):
        for i, c in enumerate(commands):
            times[i].append(once(c))
    return [statistics.median(t) for t in times]
def imp(lo, hi, out, *extra):
    return [cli, "import", "-o", os.path.join(work, out), "--family", "DejaVu Sans", "--size", "12",
            "--from", str(lo), "--to", str(hi), *extra]
rows = []
for lo, hi in [(32, 126), (0, 65535)]:
    commands = [[ft, ttf, "16", str(lo), str(hi), "-r", "1"], imp(lo, hi, f"dv_{lo}_{hi}.lcd")]
    if hi == 65535:
        commands.append(imp(lo, hi, "dv_full_notrim.lcd", "--no-trim"))
    anchor, ours, *rest = race(*commands)
    print(f"ft_mono_bench {lo}..{hi:<5}            {anchor:8.1f} ms (whole process, median of 7)")
    verdict = "ok" if ours <= 2 * anchor else "OVER TARGET"
    print(f"import {lo}..{hi:<5} (trimmed, saved)   {ours:8.1f} ms = {ours / anchor:5.2f} x ft_mono_bench"
          + (f"  (target <= 2 x: {verdict})" if hi == 65535 else ""))
    if hi == 65535:
        untrimmed = rest[0]
        print(f"import {lo}..{hi:<5} --no-trim (saved)   {untrimmed:8.1f} ms = {untrimmed / anchor:5.2f} x ft_mono_bench")
        size = os.path.getsize(os.path.join(work, f"dv_{lo}_{hi}.lcd")) / 1e6
        print(f"  project file {size:.0f} MB")
full = os.path.join(work, "dv_0_65535.lcd")
read, batch = race(["xmllint", "--noout", "--stream", full],
                   [cli, "transform", full, "invert", "-o", os.path.join(work, "dv_inverted.lcd")])
print(f"xmllint --stream on the imported file     {read:8.1f} ms (reading floor)")
print(f"transform invert over 65536 codes (read, pass, write) {batch:8.1f} ms = {batch / read:5.2f} x xmllint --stream")
PY
