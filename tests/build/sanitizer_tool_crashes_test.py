#!/usr/bin/env python3
"""The sanitizer run retries only the tests whose sole fault is a crash of
LeakSanitizer's tracer: never one with a sanitizer's report, a failed
assertion of its own without the crash, or one that passed."""
import importlib.util
import pathlib
import sys

script = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "sanitizer-tool-crashes.py"
spec = importlib.util.spec_from_file_location("crashes", script)
crashes = importlib.util.module_from_spec(spec)
spec.loader.exec_module(crashes)

TRACER = ("Tracer caught signal 11: addr=0x16290 pc=0x55807860a56a sp=0x7f9e8edfed40\n"
          "==4389==LeakSanitizer has encountered a fatal error.\n"
          "==4389==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)\n")
EXIT = "tests/Main/catalogue_program.h:99: Failure\nExpected equality of these values:\n  r.status\n    Which is: 1\n  0\n"
LEAK = "==77==ERROR: LeakSanitizer: detected memory leaks\nDirect leak of 24 byte(s) in 1 object(s) allocated from:\n"
UB = "catalogue/x.cpp:12:5: runtime error: member call on address 0x1 which does not point to an object\n"

# (the test's result, the output after it, retried?)
CASES = [
    ("***Failed", EXIT + TRACER, True),
    ("***Failed", TRACER, True),
    ("***Failed", EXIT + TRACER + LEAK, False),
    ("***Failed", UB + TRACER, False),
    ("***Failed", EXIT, False),
    ("***Exception: SegFault", "Segmentation fault\n", False),
    ("Passed", "", False),
]


def log_of(cases):
    lines = []
    for i, (result, output, _) in enumerate(cases, 1):
        lines.append(f"          Start  {i}: suite.Case{i}\n")
        lines.append(f"{i:4d}/{len(cases)} Test  #{i}: suite.Case{i} ...............***"
                     f"{result.lstrip('*')}    9.32 sec\n" if result != "Passed" else
                     f"{i:4d}/{len(cases)} Test  #{i}: suite.Case{i} ...............   Passed    0.50 sec\n")
        lines.extend(line + "\n" for line in output.splitlines())
    lines.append("The following tests FAILED:\n")
    return lines


def main():
    got = crashes.tool_crashes(log_of(CASES))
    want = [f"suite.Case{i}" for i, (_, _, retried) in enumerate(CASES, 1) if retried]
    if got != want:
        print(f"retried {got}, expected {want}")
        return 1
    # A block ends where the next test starts: a crash printed after that start is not the failed test's.
    interleaved = crashes.tool_crashes(log_of([("***Failed", EXIT, False)])[:-1] +
                                       ["          Start  9: suite.Later\n"] + [l + "\n" for l in TRACER.splitlines()])
    if interleaved:
        print(f"a crash printed after another test's start was counted for {interleaved}")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
