#!/usr/bin/env bash
# Opening the 65536-code 16 x 16 project in the window, offscreen, until the list is filled and
# painted (bench/gui/open_project_gui_bench), beside xmllint --noout --stream reading the same
# file (a reading floor).
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ANCHORS:?}" "${ROOT:?}"
big=$WORK/big.lcd
[ -f "$big" ] || python3 "$ANCHORS/make_big_lcd.py" "$big" >/dev/null 2>&1
PYTHONPATH=$ROOT/bench python3 - "$BUILD/bench/gui/open_project_gui_bench" "$big" <<'PY'
import re, statistics, subprocess, sys
from whole import row, run
program, big = sys.argv[1:]
opens, lints = [], []
for _ in range(5):
    out = subprocess.run([program, big], check=True, capture_output=True, text=True).stdout
    opens.append(float(re.search(r": ([0-9.]+) ms", out).group(1)))
    lints.append(run(["xmllint", "--noout", "--stream", big])[0])
o, x = statistics.median(opens), statistics.median(lints)
row("window: open the 65536-code project until the list is painted",
    f"{o:.0f} ms ({o / x:.2f} x xmllint --stream, {x:.0f} ms)", "none")
PY
