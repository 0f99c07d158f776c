#!/usr/bin/env bash
# The export dialogs on the 65536-code 16 x 16 font, offscreen: one keystroke in the name box
# (the key and the refresh it leads to: text rebuilt, put in the view, painted; the typing pause
# before the refresh is idle waiting and printed apart) and one language tab switch; three runs
# taking turns with write_big_lcd -m table as the machine's yardstick.
# Targets: keystroke <= 50 ms, tab switch <= 150 ms.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ANCHORS:?}"
gcc -O2 -o "$WORK/write_big_lcd" "$ANCHORS/write_big_lcd.c"
big=$WORK/gui_big.lcd
[ -f "$big" ] || python3 "$ANCHORS/make_big_lcd.py" "$big" 2>/dev/null
QT_QPA_PLATFORM=offscreen python3 - "$BUILD/bench/export_dialog_timing" "$WORK/write_big_lcd" "$big" "$WORK" <<'PY'
import re, statistics, subprocess, sys
timing, writer, big, work = sys.argv[1:5]
runs, anchors = [], []
for _ in range(3):
    out = subprocess.run([timing, big, "5"], check=True, capture_output=True, text=True).stdout
    runs.append({(l.split()[0], l.split()[1]): [float(v) for v in l.split()[2:]] for l in out.splitlines()})
    w = subprocess.run([writer, f"{work}/gui_anchor.lcd", "-m", "table", "-r", "3"],
                       check=True, capture_output=True, text=True).stdout
    anchors.append(float(re.search(r"write median ([0-9.]+) ms", w).group(1)))
anchor = statistics.median(anchors)
pause = runs[0][("typing", "pause_ms")][0]
print(f"write_big_lcd -m table (yardstick) {anchor:7.1f} ms; typing pause {pause:.0f} ms; wall medians, 3 runs")
for dialog in ("glcd_dialog", "tft_dialog"):
    for job, target in (("keystroke", 50), ("keystroke_event_only", None), ("build_text", None),
                        ("show_text", None), ("tab_switch", 150)):
        each = [r[(dialog, job)][0] for r in runs]
        t = statistics.median(each)
        goal = f"  target <= {target} ms: {'ok' if t <= target else 'OVER TARGET'}" if target else ""
        print(f"{dialog:12s} {job:21s} {t:7.1f} ms  (runs {', '.join(f'{v:.1f}' for v in each)})"
              f"  = {t / anchor:5.3f} x yardstick{goal}")
        if target:
            with open(f"{work}/table.tsv", "a") as table:
                table.write(f"export dialog {dialog.split('_')[0]}: {job.replace('_', ' ')}, 65536 codes\t"
                            f"{t:.1f} ms{'' if t <= target else '  OVER TARGET'}\t<= {target} ms\n")
    print(f"{dialog:12s} text {int(runs[0][(dialog, 'text_bytes')][0])} bytes")
PY
