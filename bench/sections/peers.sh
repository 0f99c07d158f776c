#!/usr/bin/env bash
# Our command-line jobs beside the peers' own converters that install here, each a whole process,
# taking turns, median of the pair ratios (bench/whole.py). Outputs go to /dev/shm where there is
# one, so no write is synced to a disk (ours and the yardsticks alike).
#   export --target lvgl, DejaVu Sans 12 pt 32..1000   vs lv_font_conv from the TTF, same codes   <= 0.05 x
#   import of the 6x13 ISO10646 BDF (from pcf2bdf)    vs bdftopcf of that BDF + dd of as many
#                                                        bytes as our project file              <= 1.5 x
#   export --target u8g2 32..126, 32..1000, 0..65535  vs `info` of the same project + dd of as
#   export --target gfx 32..126, 32..1000               many bytes as the export (bdfconv and
#                                                        fontconvert do not install here)       <= 1.3 x
#   export --target tft, DejaVu 12 pt 0..65535        vs xxd -i of as many bytes as its arrays   <= 1.0 x
#   export --target bdf of the 6x13 project           vs pcf2bdf of the PCF (not gated)
#   peak memory of export --target lvgl 0..65535      vs the project file's size            <= 0.5 x
#   peak memory of each small job (the 95-glyph 32..126 project: import, info, every
#   library export, tft), GNU time's figure                                                 <= 4 MB
# lv_font_conv comes from npm into $BUILD/peers (not part of the project); bdftopcf and pcf2bdf
# from Debian (tools/install-deps.sh, the tests use them too).
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ROOT:?}"
reps=${REPS:-7}
source "$ROOT/bench/fast_folder.sh"
fast_folder peers
source "$ROOT/bench/lv_font_conv.sh"
find_lv_font_conv
for tool in bdftopcf pcf2bdf xxd; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh"; exit 1; }
done

PYTHONPATH=$ROOT/bench python3 - "$BUILD/src/cli/dotwright-cli" "$fast" "$reps" "$lvconv" <<'PY'
import os, sys
from whole import pair, peak_rss, remove, row, run
cli, fast, reps, lvconv = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
pcf = "/usr/share/fonts/X11/misc/6x13.pcf.gz"
P = lambda name: os.path.join(fast, name)

def dd(path, size):
    return ["dd", "if=/dev/zero", f"of={path}", f"bs={max(size, 1)}", "count=1", "status=none"]

def ratio(job, r, target, yardstick):
    row(job, f"{r['ratio']:.2f} x ({r['ours']:.0f} ms vs {r['anchor']:.0f} ms; yardstick: {yardstick})",
        f"<= {target} x" if target else "none", None if target is None else r["ratio"] <= target)

projects = {}
for lo, hi in ((32, 126), (32, 1000), (0, 65535)):
    out = P(f"dv12_{lo}_{hi}.lcd")
    run([cli, "import", "-o", out, "--family", "DejaVu Sans", "--size", "12", "--from", str(lo), "--to", str(hi)])
    projects[(lo, hi)] = out
with os.popen(f"'{cli}' info '{projects[(32, 1000)]}'") as info:
    height = next(int(l.split("x")[1]) for l in info if l.startswith("size:"))
print(f"DejaVu Sans 12 pt imported by us: {height} px high; medians of {reps} pairs", flush=True)

if os.access(lvconv, os.X_OK):
    out, theirs = P("lvgl.c"), P("lv_font_conv.c")
    r = pair([cli, "export", projects[(32, 1000)], "--target", "lvgl", "-o", out],
             [lvconv, "--font", ttf, "--size", str(height), "--bpp", "1", "--format", "lvgl", "-r", "0x20-0x3E8",
              "--no-compress", "-o", theirs], reps, before=remove(out, theirs))
    ratio("export lvgl 32..1000 vs lv_font_conv from the TTF", r, 0.05, "lv_font_conv, same codes and height, no sync")

bdf, lcd, pcf_out, filler = P("6x13.bdf"), P("6x13.lcd"), P("6x13.pcf"), P("dd.bin")
run(["pcf2bdf", "-o", bdf, pcf])
run([cli, "import", "--file", bdf, "-o", lcd])
size = os.path.getsize(lcd)
r = pair([cli, "import", "--file", bdf, "-o", lcd], [["bdftopcf", "-o", pcf_out, bdf], dd(filler, size)], reps,
         before=remove(lcd, pcf_out, filler))
ratio("import of the 6x13 ISO10646 BDF vs bdftopcf + dd", r, 1.5, f"bdftopcf, then dd of {size} bytes, no sync")

for target, ranges, extra in (("u8g2", ((32, 126), (32, 1000), (0, 65535)), []),
                              ("gfx", ((32, 126), (32, 1000)), ["--wide-codes"])):
    for lo, hi in ranges:
        project, out = projects[(lo, hi)], P(f"{target}_{lo}_{hi}.c")
        ours = [cli, "export", project, "--target", target, "-o", out] + extra
        run(ours)
        size = os.path.getsize(out)
        r = pair(ours, [[cli, "info", project], dd(filler, size)], reps, before=remove(out, filler))
        ratio(f"export {target} {lo}..{hi} vs info + dd", r, 1.3, f"our info of the project, then dd of {size} bytes, no sync")

out = P("tft.c")
ours = [cli, "export", projects[(0, 65535)], "--target", "tft", "--lang", "c", "-o", out]
run(ours)
with open(out, "rb") as f:
    count = f.read().count(b"0x")
data = P("xxd.bin")
with open(data, "wb") as f:
    f.write(os.urandom(count))
r = pair(ours, ["xxd", "-i", data], reps, anchor_out=P("xxd.c"), before=remove(out))
ratio("export tft, DejaVu 12 pt 0..65535 vs xxd -i", r, 1.0, f"xxd -i of {count} bytes, output to a file, no sync")

out = P("lvgl_0_65535.c")
peak, project_size = peak_rss([cli, "export", projects[(0, 65535)], "--target", "lvgl", "-o", out]), \
    os.path.getsize(projects[(0, 65535)])
row("peak memory: export lvgl 0..65535 vs the project file", f"{peak / project_size:.2f} x "
    f"({peak / 1e6:.0f} MB of {project_size / 1e6:.0f} MB)", "<= 0.5 x", peak <= 0.5 * project_size)

small, out = projects[(32, 126)], P("small.out")
for job in (["import", "-o", P("small.lcd"), "--family", "DejaVu Sans", "--size", "12", "--from", "32", "--to", "126"],
            ["info", small], ["export", small, "--target", "u8g2", "-o", out],
            ["export", small, "--target", "gfx", "-o", out], ["export", small, "--target", "lvgl", "-o", out],
            ["export", small, "--target", "tft", "-o", out]):
    peak = peak_rss([cli] + job)
    label = " ".join(job[:1] + (job[2:4] if job[0] == "export" else []))
    row(f"peak memory: {label}, 95 glyphs (32..126)", f"{peak / 1e6:.1f} MB (GNU time; /bin/true "
        f"{peak_rss(['/bin/true']) / 1e6:.1f} MB)", "<= 4 MB", peak <= 4e6)

run([cli, "import", "--file", bdf, "-o", lcd])
out, back = P("6x13_ours.bdf"), P("6x13_pcf2bdf.bdf")
r = pair([cli, "export", lcd, "--target", "bdf", "-o", out], ["pcf2bdf", "-o", back, pcf], reps, before=remove(out, back))
ratio("export bdf of the 6x13 project vs pcf2bdf of its PCF", r, None, "pcf2bdf, gzip-compressed PCF in, no sync")
PY
