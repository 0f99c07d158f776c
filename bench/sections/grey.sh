#!/usr/bin/env bash
# Grey fonts beside lv_font_conv, each a whole process, taking turns, median of the pair ratios
# (bench/whole.py). Outputs go to /dev/shm where there is one.
#   import --file DejaVuSans.ttf --pixels 16 --bpp 4 --from 0 --to 65535, then
#   export --target lvgl --compress                    vs lv_font_conv --bpp 4 of the same TTF,
#                                                         size and codes (compressed)            <= 0.2 x
# lv_font_conv comes from npm into $BUILD/peers (not part of the project), as in peers.sh.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ROOT:?}"
reps=${REPS:-5}
source "$ROOT/bench/fast_folder.sh"
fast_folder grey
source "$ROOT/bench/lv_font_conv.sh"
find_lv_font_conv
[ -n "$lvconv" ] || exit 0

PYTHONPATH=$ROOT/bench python3 - "$BUILD/src/cli/dotwright-cli" "$fast" "$reps" "$lvconv" <<'PY'
import os, sys
from whole import pair, remove, row
cli, fast, reps, lvconv = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
P = lambda name: os.path.join(fast, name)
lcd, out, theirs = P("dv16_4.lcd"), P("dv16_4.c"), P("lv_font_conv_4.c")
ours = [[cli, "import", "-o", lcd, "--file", ttf, "--pixels", "16", "--bpp", "4", "--from", "0", "--to", "65535"],
        [cli, "export", lcd, "--target", "lvgl", "--compress", "-o", out]]
anchor = [lvconv, "--font", ttf, "--size", "16", "--bpp", "4", "--format", "lvgl", "-r", "0x0-0xFFFF", "-o", theirs]
r = pair(ours, anchor, reps, before=remove(lcd, out, theirs))
ok = r["ratio"] <= 0.2
row("import 4 bpp + export lvgl --compress, DejaVu Sans 16 px 0..65535 vs lv_font_conv",
    f"{r['ratio']:.2f} x ({r['ours']:.0f} ms vs {r['anchor']:.0f} ms; peak {r['peak'] / 2**20:.0f} MiB)", "<= 0.2 x", ok)
PY
