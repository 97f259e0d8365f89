#!/usr/bin/env python3
"""Turns the results of tools/bench into the figures tables of bench/README.md.

    bench/report.py RESULTS_DIR README

The tables replace what stands between the two figure markers of README.
"""
import json
import os
import re
import subprocess
import sys

BEGIN = "<!-- figures begin -->"
END = "<!-- figures end -->"
GEDCOM_BEGIN = "<!-- gedcom figures begin -->"
GEDCOM_END = "<!-- gedcom figures end -->"
FILE_CALLS = ("openat", "pread64", "close")
STAT_CALLS = ("newfstatat", "fstat", "statx", "lstat", "stat")


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return None


def machine():
    model, cpus = "unknown", "?"
    try:
        out = subprocess.run(["lscpu"], capture_output=True, text=True).stdout
        for line in out.splitlines():
            key, _, value = line.partition(":")
            if key.strip() == "Model name":
                model = value.strip()
            if key.strip() == "CPU(s)":
                cpus = value.strip()
    except OSError:
        pass
    load = (read("/proc/loadavg") or "? ? ?").split()[:3]
    return model, cpus, " ".join(load)


def bench_times(results, aggregate="median"):
    """{(kind, workload): (ms, counters)} from the Google Benchmark JSON: the
    median or the fastest ("min") repetition."""
    data = json.loads(read(os.path.join(results, "bench.json")) or "{}")
    times = {}
    plain = {}
    for b in data.get("benchmarks", []):
        parts = b["name"].split("/")
        if len(parts) < 2:
            continue
        key = (parts[0], parts[1])
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        if b.get("error_occurred"):
            times[key] = (None, b.get("error_message", "error"))
            continue
        value = b["real_time"] * scale
        if b.get("aggregate_name") == aggregate:
            times[key] = (value, b)
        elif b.get("run_type") == "iteration":
            plain.setdefault(key, []).append(value)
    for key, values in plain.items():
        if key not in times:
            values.sort()
            times[key] = (values[len(values) // 2], None)
    return times


def strace_counts(path):
    """{syscall: (calls, errors)} of an strace -c table."""
    text = read(path)
    counts = {}
    if text is None:
        return None
    for line in text.splitlines():
        fields = line.split()
        if len(fields) < 5 or not re.match(r"^[0-9.]+$", fields[0]):
            continue
        name = fields[-1]
        if name == "total":
            continue
        calls = int(fields[3])
        errors = int(fields[4]) if len(fields) == 6 else 0
        counts[name] = (calls, errors)
    return counts


def strace_row(results, name, setup):
    counts = strace_counts(os.path.join(results, "strace-%s.txt" % name))
    if counts is None:
        return None
    diff = {}
    for call, (n, e) in counts.items():
        base_n, base_e = setup.get(call, (0, 0))
        diff[call] = (n - base_n, e - base_e)

    def calls(name):
        return diff.get(name, (0, 0))[0]

    opens, open_errors = diff.get("openat", (0, 0))
    stats = sum(calls(c) for c in STAT_CALLS)
    other = sum(n for c, (n, _) in diff.items()
                if c not in FILE_CALLS + STAT_CALLS + ("write",) and n > 0)
    return opens, open_errors, calls("pread64"), calls("close"), stats, calls("write"), other


def whole(results, kind):
    data = json.loads(read(os.path.join(results, "whole-%s.json" % kind)) or "{}")
    medians, minimums = {}, {}
    for r in data.get("results", []):
        run = r["command"].split("-", 1)[1]
        medians[run] = r["median"] * 1e3
        minimums[run] = r["min"] * 1e3
    rss = {}
    for run in ("pty", "discarded"):
        text = read(os.path.join(results, "whole-%s-%s-time.txt" % (kind, run))) or ""
        m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", text)
        rss[run] = int(m.group(1)) / 1024.0 if m else None
    return medians, minimums, rss


def fmt(value, pattern="%.1f"):
    return "n/a" if value is None else pattern % value


def tables(results):
    model, cpus, load = machine()
    lines = []
    lines.append("Machine: %s, %s CPUs (load average %s when the report was written); "
                 "build RelWithDebInfo (-O2)." % (model, cpus, load))
    db = (read(os.path.join(results, "database.txt")) or "").strip().replace("\n", " ")
    if db:
        lines.append("")
        lines.append("Database: 65,535 individuals, 65,535 marriages; " + db + ".")
    lines.append("")
    lines.append("In one process (screen in memory, log on), the repetitions interleaved at "
                 "random; the ratio is of the fastest repetitions, medians beside them:")
    lines.append("")
    lines.append("| Workload | What | fastest ms | syscalls alone fastest ms | ratio | ≤ 1.3x "
                 "| median ms | syscalls alone median ms |")
    lines.append("|---|---|---:|---:|---:|:---:|---:|---:|")
    workloads = []
    for line in (read(os.path.join(results, "workloads.txt")) or "").splitlines():
        name, _, what = line.partition("\t")
        workloads.append((name, what))
    fastest = bench_times(results, "min")
    medians = bench_times(results)
    for name, what in workloads:
        w = fastest.get(("workload", name), (None, None))[0]
        b = fastest.get(("syscalls_alone", name), (None, None))[0]
        ratio = w / b if w is not None and b else None
        met = "n/a" if ratio is None else ("yes" if ratio <= 1.3 else "no")
        wm = medians.get(("workload", name), (None, None))[0]
        bm = medians.get(("syscalls_alone", name), (None, None))[0]
        lines.append("| %s | %s | %s | %s | %s | %s | %s | %s |" %
                     (name, what, fmt(w), fmt(b), fmt(ratio, "%.2fx"), met, fmt(wm), fmt(bm)))
    lines.append("")
    lines.append("System calls of one run under strace -c, the set-up of the benchmark "
                 "program subtracted (fstat counts every stat call; other is everything but "
                 "the file calls and write):")
    lines.append("")
    lines.append("| Workload | openat (failed) | pread64 | close | fstat | write | other |")
    lines.append("|---|---:|---:|---:|---:|---:|---:|")
    setup = strace_counts(os.path.join(results, "strace-none.txt")) or {}
    for name, _ in workloads:
        row = strace_row(results, name, setup)
        if row is None:
            lines.append("| %s | n/a | | | | | |" % name)
            continue
        opens, errors, preads, closes, stats, writes, other = row
        lines.append("| %s | %d (%d) | %d | %d | %d | %d | %d |" %
                     (name, opens, errors, preads, closes, stats, writes, other))
    lines.append("")
    lines.append("The whole program (keys on a pipe, log on), hyperfine medians, the fastest "
                 "run in parentheses:")
    lines.append("")
    lines.append("| Export | pipe ms | pty ms | discarded ms | pty / discarded | ≤ 1.2x | "
                 "peak RSS pty run MB | peak RSS program MB | < 16 MB |")
    lines.append("|---|---:|---:|---:|---:|:---:|---:|---:|:---:|")
    for kind in ("rin", "mrin"):
        medians, minimums, rss = whole(results, kind)
        pty, discarded = medians.get("pty"), medians.get("discarded")
        ratio = pty / discarded if pty and discarded else None
        low_pty, low_discarded = minimums.get("pty"), minimums.get("discarded")
        low_ratio = low_pty / low_discarded if low_pty and low_discarded else None
        peak = max([v for v in rss.values() if v is not None], default=None)

        def both(run):
            return "%s (%s)" % (fmt(medians.get(run)), fmt(minimums.get(run)))
        lines.append("| %s | %s | %s | %s | %s (%s) | %s | %s | %s | %s |" % (
            kind.upper(), both("pipe"), both("pty"), both("discarded"),
            fmt(ratio, "%.2fx"), fmt(low_ratio, "%.2fx"),
            "n/a" if ratio is None else ("yes" if ratio <= 1.2 else "no"),
            fmt(rss.get("pty")), fmt(rss.get("discarded")),
            "n/a" if peak is None else ("yes" if peak < 16 else "no")))
    return "\n".join(lines)


def gedcom_table(results):
    """The wirlo-gedcom run, or None when it was not measured."""
    text = read(os.path.join(results, "gedcom-time.txt"))
    if text is None:
        return None
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", text)
    peak = int(m.group(1)) / 1024.0 if m else None
    data = json.loads(read(os.path.join(results, "gedcom.json")) or "{}")
    median = fastest = None
    for r in data.get("results", []):
        median, fastest = r["median"] * 1e3, r["min"] * 1e3
    lines = (read(os.path.join(results, "gedcom-lines.txt")) or "").split()
    longest = int(lines[0]) if len(lines) > 0 else None
    size = int(lines[1]) / 1e6 if len(lines) > 1 else None
    model, cpus, _ = machine()
    return "\n".join([
        "Machine: %s, %s CPUs; build RelWithDebInfo (-O2)." % (model, cpus),
        "",
        "| Run | median ms (fastest) | peak RSS MB | ≤ 32 MB | output MB | longest line bytes | "
        "≤ 255 |",
        "|---|---:|---:|:---:|---:|---:|:---:|",
        "| wirlo-gedcom on the maximal database | %s (%s) | %s | %s | %s | %s | %s |" % (
            fmt(median), fmt(fastest), fmt(peak),
            "n/a" if peak is None else ("yes" if peak <= 32 else "no"), fmt(size),
            fmt(longest, "%d"),
            "n/a" if longest is None else ("yes" if longest <= 255 else "no"))])


def replace_block(text, begin, end, table):
    if begin in text and end in text:
        head, rest = text.split(begin, 1)
        _, tail = rest.split(end, 1)
        return head + begin + "\n" + table + "\n" + end + tail
    return text + "\n" + begin + "\n" + table + "\n" + end + "\n"


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    results, readme = sys.argv[1], sys.argv[2]
    text = read(readme) or ""
    # Each block only from results that hold its runs.
    if read(os.path.join(results, "bench.json")) is not None:
        table = tables(results)
        text = replace_block(text, BEGIN, END, table)
        print(table)
    gedcom = gedcom_table(results)
    if gedcom is not None:
        text = replace_block(text, GEDCOM_BEGIN, GEDCOM_END, gedcom)
        print(gedcom)
    with open(readme, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
