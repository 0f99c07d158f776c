"""Whole-process timing for the bench sections: a job as the user waits for it (the process from
start to exit) beside its yardstick, taking turns (ours, anchor, ours, anchor ...) so that a busy
spell of the shared machine hits both alike; the figure is the median of the pair ratios. Rows go
to $WORK/table.tsv, which bench/run.sh prints at the end as job | now | target.
"""
import os
import statistics
import subprocess
import tempfile
import time


def run(cmd, stdout=None):
    """Runs one command (a list, or several lists run one after the other as one job); answers
    (wall milliseconds, the largest peak resident memory of its processes in bytes)."""
    cmds = cmd if cmd and isinstance(cmd[0], list) else [cmd]
    start = time.perf_counter()
    peak = 0
    for c in cmds:
        out = open(stdout, "wb") if stdout else subprocess.DEVNULL
        try:
            p = subprocess.Popen(c, stdout=out, stderr=subprocess.PIPE)
            _, status, usage = os.wait4(p.pid, 0)
            p.returncode = os.waitstatus_to_exitcode(status)
            err = p.stderr.read().decode(errors="replace")
            p.stderr.close()
        finally:
            if stdout:
                out.close()
        if p.returncode != 0:
            raise RuntimeError(f"{' '.join(c)} failed ({p.returncode}): {err.strip()}")
        peak = max(peak, usage.ru_maxrss * 1024)
    return (time.perf_counter() - start) * 1e3, peak


def pair(ours, anchor, reps=7, ours_out=None, anchor_out=None, before=None):
    """Runs ours and anchor in turns; answers a dict with the median pair ratio, both median
    times and the largest peak memory of ours. before() runs ahead of every single run (to
    remove an output, say) and is not timed."""
    ratios, o_ms, a_ms, peak = [], [], [], 0
    for _ in range(reps):
        if before:
            before()
        o, pk = run(ours, ours_out)
        if before:
            before()
        a, _ = run(anchor, anchor_out)
        ratios.append(o / a)
        o_ms.append(o)
        a_ms.append(a)
        peak = max(peak, pk)
    return {"ratio": statistics.median(ratios), "ours": statistics.median(o_ms),
            "anchor": statistics.median(a_ms), "peak": peak}


def peak_rss(cmd):
    """The peak resident memory in bytes of one run of cmd, as GNU time reports it. The peak
    pair() answers comes from a process forked by Python, whose own pages before the exec count
    for the child too (about 11 MB): right for big jobs, useless for small ones."""
    with tempfile.NamedTemporaryFile("r") as report:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name] + cmd, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return int(report.read().split()[-1]) * 1024


def remove(*paths):
    """A before() for pair that deletes the outputs of the last run."""
    def go():
        for p in paths:
            if os.path.exists(p):
                os.remove(p)
    return go


def row(job, now, target, ok=None):
    """One line of the closing table; ok (True/False/None) marks a missed target."""
    mark = "" if ok is None or ok else "  OVER TARGET"
    with open(os.path.join(os.environ["WORK"], "table.tsv"), "a") as f:
        f.write(f"{job}\t{now}{mark}\t{target}\n")
    print(f"{job}: {now}{mark}   (target {target})", flush=True)
