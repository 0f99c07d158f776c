#!/usr/bin/env bash
# The export dialogs as their user sees them on X (Xvfb, the xcb platform; offscreen where there
# is no Xvfb), on 65536-code projects:
#   the generic dialog, u8g2 and LVGL, on DejaVu Sans 12 pt 0..65535 imported by us
#     (bench/gui/generic_dialog_gui_bench): opening until painted and idle    target <= 500 ms
#     the longest spell the window does not answer during a keystroke in
#     Font Name (the key, the typing pause, the refresh, the text put in
#     and painted; the export itself runs off the window's thread)          target <= 50 ms
#     beside: opening and a keystroke until the new text is shown (no target)
#   the GLCD dialog on the 16 x 16 random font: a language tab switch until
#     the text is painted (bench/gui/export_dialog_timing)                 target <= 150 ms
# Three runs each, medians; write_big_lcd -m table in the same run as the machine's yardstick.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ANCHORS:?}" "${ROOT:?}"
gcc -O2 -o "$WORK/write_big_lcd" "$ANCHORS/write_big_lcd.c"
big=$WORK/window_big.lcd
[ -f "$big" ] || python3 "$ANCHORS/make_big_lcd.py" "$big" >/dev/null 2>&1
dv=$WORK/window_dv12.lcd
[ -f "$dv" ] || "$BUILD/src/cli/dotwright-cli" import -o "$dv" --family "DejaVu Sans" --size 12 --from 0 --to 65535
if command -v xvfb-run >/dev/null; then
  on=(xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb)
  seen="on X (Xvfb)"
else
  echo "xvfb-run is missing (tools/install-deps.sh installs it): timing offscreen instead."
  on=(env QT_QPA_PLATFORM=offscreen)
  seen="offscreen"
fi
PYTHONPATH=$ROOT/bench python3 - "$BUILD" "$WORK" "$big" "$dv" "$seen" "${on[@]}" <<'PY'
import re, statistics, subprocess, sys
from whole import row
build, work, big, dv, seen, on = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:]

def figures(cmd):
    out = subprocess.run(on + cmd, check=True, capture_output=True, text=True).stdout
    return {l.split()[0]: [float(v) for v in l.split()[1:]] for l in out.splitlines() if l.split()}

def yardstick():
    w = subprocess.run([f"{work}/write_big_lcd", f"{work}/window_anchor.lcd", "-m", "table", "-r", "3"],
                       check=True, capture_output=True, text=True).stdout
    return float(re.search(r"write median ([0-9.]+) ms", w).group(1))

anchors = []
for target in ("u8g2", "lvgl"):
    runs = []
    for _ in range(3):
        runs.append(figures([f"{build}/bench/gui/generic_dialog_gui_bench", dv, target, "7"]))
        anchors.append(yardstick())
    med = lambda job: statistics.median(r[job][0] for r in runs)
    for job, label, target_ms in (("open_painted", "opening until painted and idle", 500),
                                  ("keystroke_longest_deaf", "keystroke, longest the window does not answer", 50),
                                  ("open_text_shown", "opening until the text is shown", None),
                                  ("keystroke_text_shown", "keystroke until the new text is shown", None)):
        t = med(job)
        row(f"generic dialog {target}, 65536 codes, {label} ({seen})", f"{t:.0f} ms",
            f"<= {target_ms} ms" if target_ms else "none", None if target_ms is None else t <= target_ms)
    print(f"  {target}: text {int(runs[0]['text_bytes'][0])} bytes", flush=True)
tabs = []
for _ in range(3):
    out = subprocess.run(on + [f"{build}/bench/export_dialog_timing", big, "5"], check=True, capture_output=True,
                         text=True).stdout
    tabs += [float(l.split()[2]) for l in out.splitlines() if l.startswith("glcd_dialog tab_switch ")]
    anchors.append(yardstick())
t = statistics.median(tabs)
row(f"GLCD dialog, 65536 codes, language tab switch until painted ({seen})", f"{t:.0f} ms", "<= 150 ms", t <= 150)
a = statistics.median(anchors)
print(f"write_big_lcd -m table (the machine's yardstick, same run): {a:.0f} ms", flush=True)
PY
