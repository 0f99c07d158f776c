# Sourced by the bench sections that race lv_font_conv: sets $lvconv to its command, installed
# from npm into $BUILD/peers (not part of the project) when missing; empty when that fails.
find_lv_font_conv() {
  lvconv=$BUILD/peers/node_modules/.bin/lv_font_conv
  [ -x "$lvconv" ] && return 0
  echo "Installing lv_font_conv from npm into $BUILD/peers (a yardstick) ..."
  if ! command -v npm >/dev/null || ! npm install --silent --no-audit --no-fund --prefix "$BUILD/peers" lv_font_conv@1.5.3; then
    echo "lv_font_conv could not be installed (npm missing or offline): its rows are left out."
    lvconv=
  fi
}
