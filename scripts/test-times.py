#!/usr/bin/env python3
"""The tests' times of a ctest log: the slowest tests, the summed times of the
program tests (label "program": they start the program) and of the other
(unit) tests, and the list of measured times that orders later runs
(tests/test_times.txt: "<whole seconds> <test>", the tests of 2 s or more).
Usage: test-times.py <ctest log> [--build <build dir>] [--slowest <n>] [--write <file> --cores <cores> [--measured]]
(--build: the build folder whose tests' labels split the times; --measured:
the file is the list of measured times, with its notes)"""
import argparse
import datetime
import json
import re
import subprocess
import sys

LINE = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.*\s*(\S.*?)\s+([0-9.]+) sec\s*$")
LISTED_FROM_S = 2.0


def times_of(log):
    """Each test's seconds and its result, in the order they ended."""
    found = {}
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = LINE.match(line)
            if m:
                found[m.group(1)] = (float(m.group(3)), m.group(2).strip("* "))
    return found


def program_tests(build):
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    programs = set()
    for test in json.loads(listing)["tests"]:
        for p in test.get("properties", []):
            if p["name"] == "LABELS" and "program" in p["value"]:
                programs.add(test["name"])
    return programs


def write_list(path, times, cores, measured):
    timed = sorted(((s, n) for n, (s, _) in times.items() if s >= LISTED_FROM_S), key=lambda t: (-t[0], t[1]))
    with open(path, "w", encoding="utf-8") as out:
        out.write(f"# The tests' times of a run{' of scripts/measure-build' if measured else ''} on cores {cores}, "
                  f"{datetime.date.today().isoformat()}:\n"
                  f"# whole seconds, the tests of {LISTED_FROM_S:.0f} s or more.\n")
        if measured:
            out.write("# Each listed test's ctest COST is its seconds (cmake/ZelTestTimes.cmake), so that a\n"
                      "# run without times of its own (a clean build's) starts the longest first.\n"
                      "# scripts/measure-build writes it: commit it with the change whose times it holds.\n")
        for seconds, name in timed:
            out.write(f"{round(seconds)} {name}\n")
    return len(timed)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("--build")
    parser.add_argument("--slowest", type=int, default=10)
    parser.add_argument("--write")
    parser.add_argument("--cores", default="?")
    parser.add_argument("--measured", action="store_true", help="the list of measured times, with its notes")
    args = parser.parse_args()
    times = times_of(args.log)
    if not times:
        print(f"no test times in {args.log}")
        return 1
    if args.build:
        programs = program_tests(args.build)
        for kind, names in (("program tests", [n for n in times if n in programs]),
                            ("unit tests", [n for n in times if n not in programs])):
            total = sum(times[n][0] for n in names)
            print(f"{kind}: {len(names)}, {total:.0f} s summed")
    print(f"the {args.slowest} slowest tests:")
    for name, (seconds, result) in sorted(times.items(), key=lambda t: -t[1][0])[:args.slowest]:
        print(f"  {seconds:7.1f} s  {name}" + ("" if result == "Passed" else f"  ({result})"))
    if args.write:
        count = write_list(args.write, times, args.cores, args.measured)
        print(f"the times of {count} tests: {args.write}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
