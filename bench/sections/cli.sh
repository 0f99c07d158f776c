#!/usr/bin/env bash
# The command-line jobs as a user waits for them: each run as a whole process (load, work, write
# with its sync) beside a yardstick's whole process, taking turns, median of the pair ratios;
# with the peak memory of each of our processes as a multiple of the project file.
#   info big.lcd                      vs xmllint --noout --stream big.lcd          target <= 0.5 x
#   export --target quilvex|tft -o F  vs xxd -i of as many bytes as F's arrays     target <= 1.0 x
#   export --target glcd (16 x 8) -o F  the same                                    target <= 1.0 x
#   transform invert -o F             vs xmllint --stream + write_big_lcd -m table target <= 0.7 x
#   import DejaVu Sans 12 pt 0..65535 vs ft_mono_bench -s, then dd of as many bytes to the same
#                                        place (conv=fsync on disk)  target <= 1.1 x (shm), 1.0 x (disk)
#   peak memory of each job                                                        target <= 1.0 x file
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ANCHORS:?}" "${ROOT:?}"
reps=${REPS:-7}
# Outputs go to memory-backed files when there are any; the import is also measured on $WORK's disk.
source "$ROOT/bench/fast_folder.sh"
fast_folder fast
gcc -O2 -o "$WORK/write_big_lcd" "$ANCHORS/write_big_lcd.c"
gcc -O2 -o "$WORK/ft_mono_bench" "$ANCHORS/ft_mono_bench.c" $(pkg-config --cflags --libs freetype2)
[ -f "$fast/big.lcd" ] || python3 "$ANCHORS/make_big_lcd.py" "$fast/big.lcd" >/dev/null 2>&1
[ -f "$fast/big8.lcd" ] || python3 "$ANCHORS/make_big_lcd.py" "$fast/big8.lcd" --width 16 --height 8 >/dev/null 2>&1

PYTHONPATH=$ROOT/bench python3 - "$BUILD/src/cli/dotwright-cli" "$WORK" "$fast" "$reps" <<'PY'
import math, os, sys
from whole import pair, remove, row, run
cli, work, fast, reps = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
big, big8 = os.path.join(fast, "big.lcd"), os.path.join(fast, "big8.lcd")
size, size8 = os.path.getsize(big), os.path.getsize(big8)
ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
writer, ft = os.path.join(work, "write_big_lcd"), os.path.join(work, "ft_mono_bench")
print(f"big.lcd {size / 1e6:.1f} MB (65536 codes, 16 x 16), big8.lcd {size8 / 1e6:.1f} MB (16 x 8); "
      f"medians of {reps} pairs", flush=True)

def mem(job, peak, file_size):
    row(f"peak memory: {job}", f"{peak / file_size:.2f} x file ({peak / 1e6:.0f} MB)", "<= 1.0 x", peak <= file_size)

def ratio(job, r, target, yardstick):
    row(job, f"{r['ratio']:.2f} x ({r['ours']:.0f} ms vs {r['anchor']:.0f} ms; yardstick: {yardstick})",
        f"<= {target} x", r["ratio"] <= target)

r = pair([cli, "info", big], ["xmllint", "--noout", "--stream", big], reps)
ratio("info big.lcd vs xmllint --noout --stream", r, 0.5, f"xmllint reading all {size} bytes, no output")
mem("info", r["peak"], size)

for target, project, file_size in [("quilvex", big, size), ("tft", big, size), ("glcd", big8, size8)]:
    out = os.path.join(fast, f"export_{target}.c")
    ours = [cli, "export", project, "--target", target, "--lang", "c", "-o", out]
    run(ours)
    with open(out, "rb") as f:
        count = f.read().count(b"0x")
    data = os.path.join(fast, f"xxd_{target}.bin")
    with open(data, "wb") as f:
        f.write(os.urandom(count))
    r = pair(ours, ["xxd", "-i", data], reps, anchor_out=os.path.join(fast, f"xxd_{target}.c"),
             before=remove(out))
    ratio(f"export --target {target} -o F vs xxd -i of its {count} bytes", r, 1.0,
          f"xxd -i of {count} random bytes to a file, no sync; ours also reads the {file_size}-byte project")
    mem(f"export {target}", r["peak"], file_size)

inverted, anchor_out = os.path.join(fast, "inverted.lcd"), os.path.join(fast, "anchor.lcd")
r = pair([cli, "transform", big, "invert", "-o", inverted],
         [["xmllint", "--noout", "--stream", big], [writer, anchor_out, "-m", "table", "-r", "1"]], reps,
         before=remove(inverted, anchor_out))
ratio("transform invert -o vs xmllint --stream + write_big_lcd -m table", r, 0.7,
          "xmllint reading the file, then write_big_lcd writing one as large, no sync")
mem("transform invert", r["peak"], size)

def imp(out):
    return [cli, "import", "-o", out, "--family", "DejaVu Sans", "--size", "12", "--from", "0", "--to", "65535"]

for place, folder, target, sync in [("/dev/shm", fast, 1.1, ""), ("disk", work, 1.0, " conv=fsync")]:
    out = os.path.join(folder, "dv.lcd")
    run(imp(out))
    out_size = os.path.getsize(out)
    blocks = math.ceil(out_size / (1 << 20))
    dd = ["dd", "if=/dev/zero", f"of={os.path.join(folder, 'dd.bin')}", "bs=1M", f"count={blocks}", "status=none"]
    if sync:
        dd.append("conv=fsync")
    r = pair(imp(out), [[ft, ttf, "16", "0", "65535", "-r", "1", "-s"], dd], reps,
             before=remove(out, os.path.join(folder, "dd.bin")))
    ratio(f"import DejaVu Sans 12 pt 0..65535 vs ft_mono_bench -s + dd{sync} ({place})", r, target,
          f"FreeType rendering each glyph once, then dd of {blocks} MiB{sync or ', no sync'}")
    if place == "/dev/shm":
        mem("import", r["peak"], out_size)
        plain = pair(imp(out), [ft, ttf, "16", "0", "65535", "-r", "1"], reps, before=remove(out))
        row("import vs ft_mono_bench (every code rendered, no write)",
            f"{plain['ratio']:.2f} x ({plain['ours']:.0f} ms vs {plain['anchor']:.0f} ms)", "none")
PY
