#!/usr/bin/env python3
"""Checks that ctest gives every test of a suite the properties its zel_add_gtest
declares, for the kinds of value that have gone missing before: two labels,
several environment variables, properties declared after such a list (the
software driver's one rasterizer thread among them, and the shader caches
in the build folder), and the
slot of the resource "program_runs" that lets only a few program runs run at a
time (with the resource file that offers those slots, one an id, and the
cleanup that stops the X servers kept for the slots) for the tests that start
the program (all of a PROGRAM_RUNS suite, those of the PROGRAM_SUITES of
another), labelled "program"; and each test's COST: its seconds in the list
of measured times (tests/test_times.txt), else the high COST of the long tests
named to start first (FIRST), which no other test has, else none.
Usage: check_test_properties.py <build dir> [ctest]"""
import json
import pathlib
import re
import subprocess
import sys

TIMES = pathlib.Path(__file__).resolve().parent.parent / "test_times.txt"
PROGRAM_SLOT = [{"requirements": [{".type": "program_runs", "slots": 1}]}]

# suite: the properties each of its tests must have (lists as sets, a string:
# one value that starts with it).
EXPECTED = {
    "quorvane_window_tests": {
        "LABELS": {"window", "catalogue", "program"},
        "ENVIRONMENT": {"QT_QPA_PLATFORM=offscreen"},
        "RESOURCE_GROUPS": PROGRAM_SLOT,
        "FIXTURES_REQUIRED": {"zel_test_displays"},
        "ENVIRONMENT_MODIFICATION": {"LP_NUM_THREADS=set:1"},
    },
    "catalogue_interiors_view_tests": {
        "LABELS": {"catalogue", "render"},
        "ENVIRONMENT": {"LIBGL_ALWAYS_SOFTWARE=1", "QT_QPA_PLATFORM=offscreen"},
        "ENVIRONMENT_MODIFICATION": {"LP_NUM_THREADS=set:1"},
    },
    "catalogue_frames_window_tests": {
        "LABELS": {"catalogue", "window"},
        "RESOURCE_LOCK": {"x_display_focus"},
    },
    "window_tests": {"LABELS": {"window"}, "ENVIRONMENT": {"QT_QPA_PLATFORM=offscreen"},
                     "ENVIRONMENT_MODIFICATION": {"LP_NUM_THREADS=set:1"}},
}

# The tests of these suites of a PER_TEST executable start the program: a
# slot each and the label "program"; the executable's other tests neither.
PROGRAM_SUITES = {"window_tests": ["program_start", "program_room", "program_recovery", "program_failures"]}

# Tests named with FIRST (a suite: all its tests): while they have no measured
# time, their COST puts them before every other test.
FIRST = {
    "quorvane_window_tests": [
        "order_mail_program",
        "first_wardrobe",
        "quorvane_program.AWardrobeInteriorPlacedBehindSlidingDoorsFromTheVardun22FrameIsFilledColouredAndSaved",
        "quorvane_program.TheProductionDrawingsOfASlopedDoorAreSavedAsJpegImagesFromTheDialogAndTheCommandLine",
        "quorvane_program.BoardsUnderSlopedCeilingsAreCutAlongTheSlopesAndComeBackFromTheFile",
        "quorvane_program.TheDoorMenusRemarkAndColouringToolPaintTheDoorsAndTheDesignKeepsThem",
    ],
    "window_tests": ["program_start.TheMenuWalkClicksEveryItemWithoutAnErrorOrWarning"],
}
FIRST_COST = 1000.0


def measured_times():
    times = {}
    for line in TIMES.read_text(encoding="utf-8").splitlines():
        m = re.match(r"^([0-9]+) (\S+)$", line)
        if m:
            times[m.group(2)] = float(m.group(1))
    return times


def main(build_dir, ctest="ctest"):
    times = measured_times()
    listing = subprocess.run([ctest, "--test-dir", build_dir, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    errors = []
    found = {suite: 0 for suite in EXPECTED}
    found_first = set()
    for test in tests:
        command = test.get("command") or [""]
        suite = command[0].rsplit("/", 1)[-1]
        if suite not in EXPECTED:
            continue
        found[suite] += 1
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        expected = dict(EXPECTED[suite])
        if "ENVIRONMENT_MODIFICATION" in expected:
            # The runs' shader caches in the build folder, whatever home a run has.
            expected["ENVIRONMENT_MODIFICATION"] = set(expected["ENVIRONMENT_MODIFICATION"]) | {
                f"XDG_CACHE_HOME=set:{build_dir}/test-cache", f"ZEL_TEST_DISPLAYS=set:{build_dir}/test-displays"}
        first = any(test["name"] == f or test["name"].startswith(f + ".") for f in FIRST.get(suite, []))
        if first:
            found_first.add((suite, next(f for f in FIRST[suite]
                                         if test["name"] == f or test["name"].startswith(f + "."))))
        runs_program = any(test["name"].startswith(p + ".") for p in PROGRAM_SUITES.get(suite, []))
        if runs_program:
            expected["LABELS"] = set(expected["LABELS"]) | {"program"}
            expected["RESOURCE_GROUPS"] = PROGRAM_SLOT
            expected["FIXTURES_REQUIRED"] = {"zel_test_displays"}
        elif suite in PROGRAM_SUITES:
            if props.get("RESOURCE_GROUPS"):
                errors.append(f"{test['name']} ({suite}): a program slot, though it starts no program")
            if "program" in (props.get("LABELS") or []):
                errors.append(f"{test['name']} ({suite}): labelled program, though it starts no program")
        want_cost = times.get(test["name"], FIRST_COST if first else None)
        if props.get("COST") != want_cost:
            errors.append(f"{test['name']} ({suite}): COST {props.get('COST')}, not {want_cost}")
        for name, want in expected.items():
            have = props.get(name)
            if isinstance(want, str):
                if not any(lock.startswith(want) for lock in have or []):
                    errors.append(f"{test['name']} ({suite}): {name} holds no {want}*, has {have}")
            elif isinstance(want, set):
                missing = want - set(have or [])
                if missing:
                    errors.append(f"{test['name']} ({suite}): {name} lacks {sorted(missing)}, has {have}")
            elif have != want:
                errors.append(f"{test['name']} ({suite}): {name} is {have}, not {want}")
    try:
        with open(f"{build_dir}/program_runs.json", encoding="utf-8") as resources:
            offered = json.load(resources)["local"][0]["program_runs"]
        slots = [r["slots"] for r in offered]
        if not slots or min(slots) < 1:
            errors.append(f"program_runs.json offers no slot: {slots}")
        # A slot an id (a kept X server each, support/own_display.sh).
        ids = [r["id"] for r in offered]
        if set(slots) != {1} or len(set(ids)) != len(ids):
            errors.append(f"program_runs.json: not one slot to each id of its own: {offered}")
    except (OSError, ValueError, KeyError, IndexError, TypeError) as error:
        errors.append(f"program_runs.json: {error!r}")
    for suite, count in found.items():
        if count == 0:
            errors.append(f"{suite}: no tests listed")
    for suite, names in FIRST.items():
        for name in names:
            if (suite, name) not in found_first:
                errors.append(f"{suite}: FIRST names no test: {name}")
    # The plain tests (add_test) cost their measured times too.
    plain_timed = 0
    for test in tests:
        if test["name"] in times and (test.get("command") or [""])[0].endswith(("python3", "cmake")):
            props = {p["name"]: p["value"] for p in test.get("properties", [])}
            if props.get("COST") != times[test["name"]]:
                errors.append(f"{test['name']}: COST {props.get('COST')}, not its measured {times[test['name']]}")
            plain_timed += 1
    if not plain_timed:
        errors.append("no plain test of the list of measured times was found")
    if errors:
        print(f"{len(errors)} missing test properties, first ones:")
        print("\n".join(errors[:20]))
        return 1
    print(f"the properties of {sum(found.values())} tests of {len(found)} suites are as declared")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
