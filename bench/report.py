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
PHOTO_BEGIN = "<!-- photo figures begin -->"
PHOTO_END = "<!-- photo figures end -->"
FILE_CALLS = ("openat", "pread64", "close")
STAT_CALLS = ("newfstatat", "fstat", "statx", "lstat", "stat", "fstatat64")


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return None


def machine_line(results):
    """The first line of each table: the processor, and the load around the runs."""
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
    return "Machine: %s, %s CPUs (%s); build RelWithDebInfo (-O2)." % (
        model, cpus, load_line(results))


def peak_mb(path):
    """The peak resident memory in a /usr/bin/time -v report, in MB; None
    without one."""
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", read(path) or "")
    return int(m.group(1)) / 1024.0 if m else None


def median(values):
    values = sorted(values)
    n = len(values)
    if n == 0:
        return None
    return values[n // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2


def rounds(path, columns):
    """{name: {round: [values]}} of a rounds table: round, name, then the
    given number of millisecond columns."""
    table = {}
    for line in (read(path) or "").splitlines():
        fields = line.split("\t")
        if len(fields) != 2 + columns:
            continue
        table.setdefault(fields[1], {})[fields[0]] = [float(f) for f in fields[2:]]
    return table


def per_round(table, top, bottom, how=lambda a, b: a / b):
    """The median over the rounds of how(top, bottom), each from the same
    round; None without a round that has both."""
    a, b = table.get(top, {}), table.get(bottom, {})
    values = [how(a[r][0], b[r][0]) for r in a if r in b and b[r][0] > 0]
    return median(values), values


def spread(values, pattern="%.2f"):
    return "n/a" if not values else (pattern + "-" + pattern) % (min(values), max(values))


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
    rss = {run: peak_mb(os.path.join(results, "whole-%s-%s-time.txt" % (kind, run)))
           for run in ("pty", "discarded")}
    return medians, minimums, rss


def fmt(value, pattern="%.1f"):
    return "n/a" if value is None else pattern % value


# The stat calls the file layer may make for a file the first time it is
# opened in a run: its DOS name found (the folder and the name), the file
# checked, its length.
FIRST_OPEN_STATS = 4


def model_calls(results):
    """{workload: (opens, failed, reads, closes, files first opened)} the
    program asked for."""
    model = {}
    for line in (read(os.path.join(results, "model.txt")) or "").splitlines():
        fields = line.split("\t")
        if len(fields) >= 8:
            model[fields[0]] = tuple(int(f) for f in fields[1:5] + fields[7:8])
    return model


def load_line(results):
    start = (read(os.path.join(results, "load-start.txt")) or "? ? ?").split()[:3]
    end = (read(os.path.join(results, "load-end.txt")) or "? ? ?").split()[:3]
    return "load average %s at the start, %s at the end" % (" ".join(start), " ".join(end))


def tables(results):
    lines = [machine_line(results)]
    db = (read(os.path.join(results, "database.txt")) or "").strip().replace("\n", " ")
    if db:
        lines.append("")
        lines.append("Database: 65,535 individuals, 65,535 marriages; " + db + ".")
    lines.append("")
    lines.append("In one process (screen in memory, log on), each workload and its floor "
                 "(its file calls alone, replayed) once a round, side by side, the workloads "
                 "in a new random order each round; the ratio is the median of the per-round "
                 "ratios, their range beside it:")
    lines.append("")
    lines.append("| Workload | What | program median ms | floor median ms | ratio | "
                 "range of the rounds | ≤ 1.15x |")
    lines.append("|---|---|---:|---:|---:|---:|:---:|")
    workloads = []
    for line in (read(os.path.join(results, "workloads.txt")) or "").splitlines():
        name, _, what = line.partition("\t")
        workloads.append((name, what))
    timed = rounds(os.path.join(results, "rounds.txt"), 2)
    for name, what in workloads:
        runs = timed.get(name, {})
        program = median([v[0] for v in runs.values()])
        floor = median([v[1] for v in runs.values()])
        ratios = [v[0] / v[1] for v in runs.values() if v[1] > 0]
        ratio = median(ratios)
        met = "n/a" if ratio is None else ("yes" if ratio <= 1.15 else "no")
        lines.append("| %s | %s | %s | %s | %s | %s | %s |" %
                     (name, what, fmt(program), fmt(floor), fmt(ratio, "%.2fx"),
                      spread(ratios), met))
    lines.append("")
    lines.append("System calls of one run under strace -c, the set-up of the benchmark "
                 "program (with one making of the log) subtracted; stat counts every stat "
                 "call, other is everything but the file calls and write. The model is "
                 "one open, pread and close per record looked up, one pread per note "
                 "block, one call (a failed open or a stat) per name that is not there, "
                 "and no other stat but at most %d for each file the workload is the first "
                 "to open (its name found and the file checked, once a run): the calls "
                 "the program asked for, as the recording wrapper saw them:" %
                 FIRST_OPEN_STATS)
    lines.append("")
    lines.append("| Workload | openat (failed) | pread64 | close | stat | write | other | "
                 "model open (failed) / pread / close | calls = model |")
    lines.append("|---|---:|---:|---:|---:|---:|---:|---:|:---:|")
    setup = strace_counts(os.path.join(results, "strace-none.txt")) or {}
    asked = model_calls(results)
    for name, _ in workloads:
        row = strace_row(results, name, setup)
        if row is None:
            lines.append("| %s | n/a | | | | | | | |" % name)
            continue
        opens, errors, preads, closes, stats, writes, other = row
        m = asked.get(name)
        if m is None:
            shown, same = "n/a", "n/a"
        else:
            m_opens, m_failed, m_reads, m_closes, first = m
            shown = "%d (%d) / %d / %d" % (m_opens + m_failed, m_failed, m_reads, m_closes)
            # A name that is not there may cost a stat instead of a failed
            # open; a file first opened is checked once.
            checks = errors + stats - m_failed
            same = "yes" if (opens - errors, preads, closes) == (m_opens, m_reads, m_closes) \
                and 0 <= checks <= FIRST_OPEN_STATS * first else "no"
        lines.append("| %s | %d (%d) | %d | %d | %d | %d | %d | %s | %s |" %
                     (name, opens, errors, preads, closes, stats, writes, other, shown, same))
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
    """The wirlo-gedcom runs, or None when they were not measured."""
    timed = rounds(os.path.join(results, "gedcom-rounds.txt"), 1)
    if not timed:
        return None
    peak = peak_mb(os.path.join(results, "gedcom-time.txt"))
    sizes = (read(os.path.join(results, "gedcom-lines.txt")) or "").split()
    longest = int(sizes[0]) if len(sizes) > 0 else None
    size = int(sizes[1]) / 1e6 if len(sizes) > 1 else None
    lines = [
        machine_line(results),
        "",
        "Each run once a round, in a new random order each round; medians of the "
        "rounds, and of the per-round ratios to the floor (the four PAF files read once "
        "and the same %s MB written):" % fmt(size),
        "",
        "| Run | median ms | / floor | range of the rounds |",
        "|---|---:|---:|---:|",
    ]
    runs = (("default", "wirlo-gedcom on the maximal database"),
            ("no_media", "the same with --no-media"),
            ("no_pictures", "the same database without its pictures"),
            ("floor", "the floor"))
    for name, what in runs:
        ms = median([v[0] for v in timed.get(name, {}).values()])
        ratio, ratios = per_round(timed, name, "floor")
        lines.append("| %s | %s | %s | %s |" %
                     (what, fmt(ms), fmt(ratio, "%.1fx"), spread(ratios, "%.1f")))
    media, media_rounds = per_round(timed, "default", "no_media")
    bare, bare_rounds = per_round(timed, "no_pictures", "no_media", lambda a, b: a - b)
    lines += [
        "",
        "| Comparison | median of the rounds | range | goal |",
        "|---|---:|---:|:---:|",
        "| default / --no-media | %s | %s | %s |" % (
            fmt(media, "%.3fx"), spread(media_rounds, "%.3f"),
            "n/a" if media is None else ("≤ 1.05x: yes" if media <= 1.05 else "≤ 1.05x: no")),
        "| without pictures − --no-media | %s ms | %s | a few ms |" % (
            fmt(bare), spread(bare_rounds, "%.1f")),
        "",
        "| peak RSS MB | ≤ 32 MB | output MB | longest line bytes | ≤ 255 |",
        "|---:|:---:|---:|---:|:---:|",
        "| %s | %s | %s | %s | %s |" % (
            fmt(peak), "n/a" if peak is None else ("yes" if peak <= 32 else "no"), fmt(size),
            fmt(longest, "%d"),
            "n/a" if longest is None else ("yes" if longest <= 255 else "no")),
    ]
    return "\n".join(lines)


def photo_table(results):
    """The viewer's start to its first picture byte, or None when not measured."""
    timed = rounds(os.path.join(results, "photo-rounds.txt"), 2)
    if not timed:
        return None
    lines = [
        machine_line(results),
        "",
        "The sample's RIN12.GIF on a pseudo-terminal of 80 x 25 cells of 10 x 20 pixels, "
        "from the start of the program to the first byte of its picture, beside a "
        "trivial program's start to its first byte; each once a round in a new random "
        "order, medians of the rounds and of the per-round ratios, and the processor "
        "time of the whole run (all threads, user and system):",
        "",
        "| Mode | median ms | / trivial | range of the rounds | processor ms |",
        "|---|---:|---:|---:|---:|",
    ]
    for name in sorted(timed):
        ms = median([v[0] for v in timed[name].values()])
        cpu = median([v[1] for v in timed[name].values()])
        ratio, ratios = per_round(timed, name, "trivial")
        lines.append("| %s | %s | %s | %s | %s |" % (name, fmt(ms, "%.2f"), fmt(ratio, "%.1fx"),
                                                     spread(ratios, "%.1f"), fmt(cpu, "%.1f")))
    return "\n".join(lines)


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
    if read(os.path.join(results, "rounds.txt")) is not None:
        table = tables(results)
        text = replace_block(text, BEGIN, END, table)
        print(table)
    gedcom = gedcom_table(results)
    if gedcom is not None:
        text = replace_block(text, GEDCOM_BEGIN, GEDCOM_END, gedcom)
        print(gedcom)
    photo = photo_table(results)
    if photo is not None:
        text = replace_block(text, PHOTO_BEGIN, PHOTO_END, photo)
        print(photo)
    with open(readme, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
