#!/usr/bin/env python3
"""The failed tests of a sanitizer run's ctest log whose output shows only a
crash of LeakSanitizer's own tracer ("Tracer caught signal"): the thread that
stops the process for the leak check at its exit sometimes crashes itself, a
fault of the tool that says nothing about the program. A test whose output
holds a report of a sanitizer (a leak, a memory error, undefined behaviour) is
never among them. Prints one ctest name a line.
Usage: sanitizer-tool-crashes.py <ctest log>"""
import re
import sys

RESULT = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.*\s*(\S.*?)\s+[0-9.]+ sec\s*$")
NEXT = re.compile(r"^\s*(Start\s+\d+:|\d+/\d+ Test\s+#\d+:)")
TRACER_CRASH = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")
REPORTS = ("ERROR: LeakSanitizer: detected memory leaks", "ERROR: AddressSanitizer", "runtime error:",
           "SUMMARY: UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer", "WARNING: ThreadSanitizer")


def failed_blocks(lines):
    """Each failed test's name and the output ctest printed after its result."""
    name, block = None, []
    for line in lines:
        m = RESULT.match(line)
        if m or NEXT.match(line):
            if name:
                yield name, block
            name, block = None, []
            if m and "Passed" not in m.group(2) and "Not Run" not in m.group(2):
                name = m.group(1)
            continue
        if name:
            block.append(line)
    if name:
        yield name, block


def tool_crashes(lines):
    crashed = []
    for name, block in failed_blocks(lines):
        text = "".join(block)
        if all(mark in text for mark in TRACER_CRASH) and not any(report in text for report in REPORTS):
            crashed.append(name)
    return crashed


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
        for name in tool_crashes(f.readlines()):
            print(name)


if __name__ == "__main__":
    main()
