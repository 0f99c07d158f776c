#!/usr/bin/env bash
# The Debian package: builds it, and proves that it installs and works on a fresh Debian 12.
#   tools/check-deb.sh --build    builds build/deb/dotwright-cli_VERSION_ARCH.deb (the command line
#                                 and the CMake package) and dotwright_VERSION_ARCH.deb (the
#                                 window, which needs the first) with cpack -G DEB
#   tools/check-deb.sh            the whole check in a throw-away Debian 12 chroot made by
#                                 ../shared/tools/fresh-debian.sh, or $FRESH_DEBIAN (exit 3: no
#                                 chroot possible here)
#   tools/check-deb.sh --inside   what runs in that chroot: builds the package, removes the build
#                                 dependencies again, installs the command line's package alone
#                                 with apt on the bare system (no Qt may come with it), runs
#                                 dotwright-cli and builds the firmware example against the
#                                 installed CMake package, then installs the window's package and
#                                 runs the GUI. Only for the chroot.
set -euo pipefail
cd "$(dirname "$0")/.."

build_deb() {
  bash tools/install-deps.sh
  cmake -S . -B build/deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOTWRIGHT_TESTS=OFF -DDOTWRIGHT_BENCH=OFF >/dev/null
  cmake --build build/deb
  rm -f build/deb/dotwright_*.deb build/deb/dotwright-cli_*.deb
  (cd build/deb && cpack -G DEB >/dev/null)
  ls build/deb/dotwright-cli_*.deb build/deb/dotwright_*.deb
}

case "${1:-}" in
--build)
  build_deb
  ;;
--inside)
  [ "$PWD" = /build/main ] || { echo "check-deb: --inside runs only in the fresh-debian chroot" >&2; exit 2; }
  mapfile -t debs < <(build_deb | tail -2)
  cp "${debs[@]}" /tmp/
  cli_deb=/tmp/$(basename "${debs[0]}")
  deb=/tmp/$(basename "${debs[1]}")
  export DEBIAN_FRONTEND=noninteractive
  echo "check-deb: removing the build dependencies"
  mapfile -t built_with < <(bash tools/install-deps.sh --list)
  apt-get purge -y -qq "${built_with[@]}" >/dev/null
  apt-get autoremove --purge -y -qq >/dev/null
  # Only a system without the libraries proves that the package names them.
  if dpkg-query -W -f='${Status}' libqt6widgets6 2>/dev/null | grep -q 'install ok installed'; then
    echo "check-deb: Qt is still installed; the check would prove nothing" >&2
    exit 1
  fi
  echo "check-deb: installing $(basename "$cli_deb") on the bare system"
  apt-get install -y -qq "$cli_deb" >/dev/null
  # A firmware build image takes the command line only: FreeType and fontconfig, no Qt.
  qt=$(dpkg-query -W -f='${Package} ${Status}\n' 'libqt6*' 2>/dev/null | grep 'install ok installed' || true)
  [ -z "$qt" ] || { echo "check-deb: the command line's package brought Qt: $qt" >&2; exit 1; }
  if ! dotwright-cli --version; then
    dotwright-cli new -o /tmp/check.lcd --name Check
    dotwright-cli info /tmp/check.lcd
  fi
  missing=$(ldd /usr/bin/dotwright-cli | grep "not found" || true)
  [ -z "$missing" ] || { echo "check-deb: libraries missing: $missing" >&2; exit 1; }
  echo "check-deb: building the firmware example against the installed package"
  apt-get install -y -qq --no-install-recommends cmake gcc libc6-dev make >/dev/null
  cp -r examples/firmware /tmp/firmware
  cmake -S /tmp/firmware -B /tmp/firmware/build >/dev/null
  cmake --build /tmp/firmware/build
  /tmp/firmware/build/clock_face

  echo "check-deb: installing $(basename "$deb") on the bare system"
  apt-get install -y -qq "$deb" >/dev/null
  missing=$(ldd /usr/bin/dotwright | grep "not found" || true)
  [ -z "$missing" ] || { echo "check-deb: libraries missing: $missing" >&2; exit 1; }
  # The window starts and keeps running until it is stopped.
  rc=0
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp timeout 5 dotwright >/tmp/gui.log 2>&1 || rc=$?
  [ "$rc" -eq 124 ] || { echo "check-deb: dotwright ended with $rc:" >&2; cat /tmp/gui.log >&2; exit 1; }
  for f in /usr/share/doc/dotwright/manual/index.html /usr/share/applications/dotwright.desktop \
           /usr/share/mime/packages/dotwright.xml /usr/share/icons/hicolor/scalable/apps/dotwright.svg; do
    [ -f "$f" ] || { echo "check-deb: not installed: $f" >&2; exit 1; }
  done
  echo "check-deb: PASSED"
  ;;
"")
  "${FRESH_DEBIAN:-../shared/tools/fresh-debian.sh}" 'bash tools/check-deb.sh --inside'
  ;;
*)
  echo "usage: tools/check-deb.sh [--build | --inside]" >&2
  exit 2
  ;;
esac
