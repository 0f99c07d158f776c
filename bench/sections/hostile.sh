#!/usr/bin/env bash
# Peak memory of `dotwright-cli info` on project files shaped to make a reader spend, each made
# on the spot (NUL stretches as holes, so no disk is used): a 300 MB file claiming 65536
# characters of 135 x 135, 100 MB of <a/> inside CHARS, 100 MB of a="" attributes, 2 GB of NUL
# bytes, and a valid project followed by 2 GB of NUL. Target: what the program costs by itself
# (a tiny project), the reader's window over the file (16 MB) and 1.5 x the file's bytes that
# are not holes. The first read of a sparse file is slow in the kernel itself (`cat` of the 2 GB
# file takes as long); a second one is not.
set -euo pipefail
: "${BUILD:?}" "${WORK:?}" "${ROOT:?}"
PYTHONPATH=$ROOT/bench python3 - "$BUILD/src/cli/dotwright-cli" "$BUILD/bench/hostile_file" "$WORK" <<'PY'
import os, subprocess, sys, time
from whole import row
cli, make, work = sys.argv[1:]
MB = 1 << 20
base = None
for shape, size, real, expect in [("project-nul", 0, 0, 0), ("claim", 300 * MB, 0, 1), ("elements", 100 * MB, 100 * MB, 0),
                                  ("attributes", 100 * MB, 100 * MB, 0), ("nul", 2048 * MB, 0, 1),
                                  ("project-nul", 2048 * MB, 0, 1)]:
    path = os.path.join(work, f"hostile_{shape}.lcd")
    subprocess.run([make, shape, path, str(size)], check=True)
    start = time.perf_counter()
    p = subprocess.Popen([cli, "info", path], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(p.pid, 0)
    ms = (time.perf_counter() - start) * 1e3
    err = p.stderr.read().decode(errors="replace").strip()
    p.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    os.remove(path)
    peak = usage.ru_maxrss * 1024
    if base is None:
        base = peak  # a process reading a tiny project: what the program costs by itself
        print(f"a tiny project: {peak / 1e6:.1f} MB, {ms:.0f} ms", flush=True)
        continue
    allowed = base + 16 * MB + 1.5 * real
    print(f"{shape} {size // MB} MB: exit {code}, {err[-110:]}", flush=True)
    row(f"peak memory: info on {shape} ({size // MB} MB, {real // MB} MB not holes)",
        f"{peak / 1e6:.0f} MB in {ms:.0f} ms", f"<= {allowed / 1e6:.0f} MB", peak <= allowed and code == expect)
PY
