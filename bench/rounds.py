#!/usr/bin/env python3
"""Times whole programs in rounds: each round runs every command once, in a
new random order, so a busy moment of a shared machine falls on all of them
alike and ratios can be taken per round. A first round warms the caches and
is not printed. Prints round, name and milliseconds (tab-separated).

    bench/rounds.py ROUNDS NAME 'COMMAND ARG...' [NAME 'COMMAND ARG...' ...]

A command's output goes to /dev/null; one that fails stops the run.
"""
import random
import shlex
import subprocess
import sys
import time


def main():
    if len(sys.argv) < 4 or len(sys.argv) % 2 != 0:
        print(__doc__, file=sys.stderr)
        return 2
    rounds = int(sys.argv[1])
    commands = [(sys.argv[i], shlex.split(sys.argv[i + 1])) for i in range(2, len(sys.argv), 2)]
    order = random.Random(20)
    for round_number in range(rounds + 1):
        order.shuffle(commands)
        for name, argv in commands:
            start = time.perf_counter()
            status = subprocess.call(argv, stdout=subprocess.DEVNULL)
            elapsed = (time.perf_counter() - start) * 1e3
            if status != 0:
                print("rounds.py: %s failed (exit %d)" % (name, status), file=sys.stderr)
                return 1
            if round_number > 0:
                print("%d\t%s\t%.3f" % (round_number, name, elapsed), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
