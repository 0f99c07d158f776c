#!/usr/bin/env bash
# Saving and loading a 65536-code 16 x 16 project with random pixels (about 95 MB), each beside
# its yardstick in the same run: loading beside `xmllint --noout --stream` on the same file,
# saving beside write_big_lcd -m table; then the peak memory of one load against the file size.
# Targets: load <= 1.0 x xmllint, save <= 1.5 x write_big_lcd, peak <= 3 x file size.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ANCHORS:?}"
reps=5
# Both writers write into the same folder: memory-backed when there is one, so that the ratio
# compares the programs rather than a disk the other builders share. Our save also syncs the
# file to the disk before renaming it over the target (a line below shows it on $WORK's disk).
fast=$WORK
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  fast=$(mktemp -d /dev/shm/dw-bench-XXXXXX)
  trap 'rm -rf "$fast"' EXIT
fi

gcc -O2 -o "$WORK/write_big_lcd" "$ANCHORS/write_big_lcd.c"
big=$WORK/big.lcd
python3 "$ANCHORS/make_big_lcd.py" "$big" 2>/dev/null

python3 - "$BUILD/bench/project_file_bench" "$WORK/write_big_lcd" "$big" "$fast" "$WORK" "$reps" <<'PY'
import json, os, re, statistics, subprocess, sys, time
bench, writer, big, fast, work, reps = sys.argv[1:6] + [int(sys.argv[6])]

def ours(folder, name):
    env = dict(os.environ, WORK=folder, DW_BIG_LCD=big)
    out = subprocess.run([bench, f"--benchmark_filter={name}", f"--benchmark_repetitions={reps}",
                          "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True, env=env).stdout
    return next(b["real_time"] for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median")

size = os.path.getsize(big)

def timed(cmd):
    t = time.perf_counter()
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    return (time.perf_counter() - t) * 1e3, out

# Loading: ours and xmllint taking turns, so that both see the same load of a machine that other
# builds share. Ours is one load in a fresh process (timed around it: freeing the font when the
# process ends is not loading), xmllint its whole run.
ours_ms, lint_ms, peaks = [], [], []
for _ in range(reps):
    out = timed([bench, "--peak", big])[1].split()
    ours_ms.append(float(out[5]))
    peaks.append(int(out[1]) * 1024)
    lint_ms.append(timed(["xmllint", "--noout", "--stream", big])[0])
load, xmllint = statistics.median(ours_ms), statistics.median(lint_ms)
load_inproc = ours(work, "BM_LoadProject")
peak_bytes = max(peaks)

w = subprocess.run([writer, os.path.join(fast, "anchor.lcd"), "-m", "table", "-r", str(reps)],
                   check=True, capture_output=True, text=True).stdout
anchor = float(re.search(r"write median ([0-9.]+) ms", w).group(1))
save = ours(fast, "BM_SaveProject")
save_disk = ours(work, "BM_SaveProject")

def verdict(ok):
    return "ok" if ok else "OVER TARGET"
print(f"file: {size / 1e6:.1f} MB, 65536 codes of 16 x 16, medians of {reps}")
print(f"load  ours {load:7.1f} ms   xmllint --stream {xmllint:7.1f} ms   ratio {load / xmllint:5.2f}"
      f"  (target <= 1.0: {verdict(load <= xmllint)}; first load in a fresh process)")
print(f"load  ours again in one process (BM_LoadProject, memory reused) {load_inproc:7.1f} ms")
print(f"save  ours {save:7.1f} ms   write_big_lcd -m table {anchor:7.1f} ms   ratio {save / anchor:5.2f}"
      f"  (target <= 1.5: {verdict(save <= 1.5 * anchor)})")
print(f"save  ours on the disk of $WORK, synced before the rename: {save_disk:7.1f} ms")
print(f"peak memory while loading {peak_bytes / 1e6:7.1f} MB = {peak_bytes / size:4.2f} x file size"
      f"  (target <= 3: {verdict(peak_bytes <= 3 * size)})")
PY
