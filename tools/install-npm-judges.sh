#!/usr/bin/env bash
# Installs the npm packages the tests use as judges, under build/ (never committed), when they are
# missing: lv_font_conv 1.5.3, whose own code the LVGL grey bitmaps are compared with. Without
# network the install fails quietly and that comparison is skipped (the golden files still hold).
set -uo pipefail
cd "$(dirname "$0")/.."
dir=build/lvconv
[ -f "$dir/node_modules/lv_font_conv/lib/font/compress.js" ] && exit 0
command -v npm >/dev/null || { echo "npm is missing: the lv_font_conv comparison will be skipped"; exit 0; }
mkdir -p "$dir"
npm install --prefix "$dir" --no-audit --no-fund --silent lv_font_conv@1.5.3 >/dev/null 2>&1 ||
  echo "lv_font_conv could not be installed: the lv_font_conv comparison will be skipped"
exit 0
