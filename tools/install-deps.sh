#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing (--list: names them).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libqscintilla2-qt6-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev time
  fonts-dejavu-core fonts-dejavu-extra fontconfig libfreetype-dev libfontconfig-dev libxml2-utils xxd
  xvfb xauth clang-14 libfuzzer-14-dev libclang-rt-14-dev desktop-file-utils python3
  xfonts-utils pcf2bdf kbd xfonts-base dpkg-dev file zlib1g-dev
  console-setup-linux fonts-unifont xfonts-75dpi xfonts-100dpi xfonts-terminus xfonts-unifont fonts-terminus-otb
  nodejs npm)
if [ "${1:-}" = "--list" ]; then printf '%s\n' "${packages[@]}"; exit 0; fi
missing=()
for p in "${packages[@]}"; do
  # node and npm from another source (a nodejs that bundles npm conflicts with Debian's npm) serve
  # as well: only the lv_font_conv comparison and the bench use them.
  case "$p" in
    nodejs) command -v node >/dev/null && continue ;;
    npm) command -v npm >/dev/null && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
