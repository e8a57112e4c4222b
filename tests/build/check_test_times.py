#!/usr/bin/env python3
"""Checks that the long tests of the build folder's previous whole run are in
the list of measured times (tests/test_times.txt), so that a run without times
of its own (a clean build's, as CI's) starts them first: every test that took
at least 20 s and at least a tenth of the longest test's time in that run
(build/test-times-last-run.txt, which scripts/test writes after each run) is
listed. Without a previous run there is nothing to check.
Usage: check_test_times.py <previous run's times> <list of measured times>"""
import os
import re
import sys

LONG_S = 20.0
SHARE_OF_LONGEST = 0.1
ENTRY = re.compile(r"^([0-9]+(?:\.[0-9]+)?) (\S+)$")


def read_times(path):
    times = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = ENTRY.match(line.strip())
            if m:
                times[m.group(2)] = float(m.group(1))
    return times


def main(previous_run, listed_file):
    if not os.path.exists(previous_run):
        print(f"no previous run ({previous_run}): nothing to check")
        return 0
    previous = read_times(previous_run)
    listed = read_times(listed_file)
    if not previous:
        print(f"the previous run ({previous_run}) holds no times: nothing to check")
        return 0
    longest = max(previous.values())
    bar = max(LONG_S, SHARE_OF_LONGEST * longest)
    missing = sorted(((s, n) for n, s in previous.items() if s >= bar and n not in listed), reverse=True)
    if missing:
        print(f"{len(missing)} tests of {bar:.0f} s or more in the previous run are not in {listed_file}, "
              "so a clean build's run starts them late; run scripts/measure-build (it writes the list) "
              "or add a line \"<seconds> <test>\" for each:")
        for seconds, name in missing:
            print(f"  {seconds:.0f} {name}")
        return 1
    print(f"every test of {bar:.0f} s or more in the previous run ({len(previous)} tests) is listed")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
