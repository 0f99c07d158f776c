#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them for a while.
#   tools/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   tools/fuzz.sh --list
# TARGET is a fuzz/*_fuzz.cpp name without the extension (project_fuzz, export_fuzz, transform_fuzz,
# bdf_fuzz, font_file_fuzz).
# The corpus grows in build/fuzz/corpus/TARGET, findings land in build/fuzz/artifacts/TARGET;
# replay one with: build/fuzz/fuzz/TARGET FILE. A crash worth keeping goes to
# tests/data/fuzz-regressions/TARGET/, which the reliability tests replay on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--list" ]; then
  ls fuzz/*_fuzz.cpp | xargs -n1 basename | sed 's/\.cpp$//'
  exit 0
fi
if [ $# -lt 2 ]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS [libFuzzer options...]  (tools/fuzz.sh --list)" >&2
  exit 2
fi
target=$1 seconds=$2
shift 2
[ -f "fuzz/$target.cpp" ] || { echo "no such fuzz target: $target" >&2; exit 2; }

dir=${FUZZ_BUILD:-build/fuzz}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDOTWRIGHT_FUZZ=ON -DDOTWRIGHT_TESTS=OFF -DDOTWRIGHT_BENCH=OFF >/dev/null
fi
cmake --build "$dir" --target "$target"

corpus=$dir/corpus/$target artifacts=$dir/artifacts/$target seeds=$dir/seeds/$target
mkdir -p "$corpus" "$artifacts" "$seeds"
# Seeds: the project fixtures of the test suite, the target's own seeds, the crashes kept so far.
find tests/data -type f \( -name '*.lcd' -o -name '*.xml' \) -size -1000k -exec cp -f {} "$seeds"/ \; 2>/dev/null || true
for d in "fuzz/seeds/$target" "tests/data/fuzz-regressions/$target"; do
  [ -d "$d" ] && cp -f "$d"/* "$seeds"/ 2>/dev/null || true
done
# The decoders' seeds are the library exports' golden files behind the byte that picks the format.
if [ "$target" = verify_fuzz ]; then
  for f in tests/data/export/gfx_* tests/data/export/u8g2_* tests/data/export/lvgl_*; do
    case $(basename "$f") in gfx_*) sel='\000' ;; u8g2_*) sel='\001' ;; *) sel='\002' ;; esac
    { printf "$sel"; cat "$f"; } > "$seeds/$(basename "$f")"
  done
fi

# Font files: a few of the installed ones as they are shipped (gzipped), behind the byte that
# hands them over unchanged.
if [ "$target" = font_file_fuzz ]; then
  for f in /usr/share/consolefonts/Lat2-Fixed16.psf.gz /usr/share/consolefonts/Uni1-VGA8.psf.gz \
           /usr/share/fonts/X11/misc/5x7.pcf.gz /usr/share/fonts/X11/misc/5x7-KOI8-R.pcf.gz; do
    [ -f "$f" ] && { printf '\000'; cat "$f"; } > "$seeds/$(basename "$f")"
  done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A run over 1 s or 2 GB on one input counts as a finding, like a crash.
dict=()
[ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
exec "$dir/fuzz/$target" "${dict[@]}" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
  -max_len=1048576 -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" "$corpus" "$seeds"
