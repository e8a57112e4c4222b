#!/usr/bin/env python3
"""zel_unity_groups on a small target of batches of three: each group's sources
make one unit in their order, the other sources fill the batches in theirs, a
source marked to build alone is in no unit; a source added to a group, or a new
group, leaves every other unit as it was; a misplaced source stops the
configure with its name."""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

CMAKE_DIR = pathlib.Path(__file__).resolve().parents[2] / "cmake"


def configure(sources, groups, alone=()):
    """Configures a project whose target t has the sources; groups is a list of
    (name, [source]) pairs. Returns (status, output, {unit: [source]})."""
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for source in sources:
            (root / source).write_text("")
        group_args = " ".join("GROUP %s %s" % (name, " ".join(members)) for name, members in groups)
        skip = ("set_source_files_properties(%s PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)\n" % " ".join(alone)
                if alone else "")
        (root / "CMakeLists.txt").write_text(
            "cmake_minimum_required(VERSION 3.20)\nproject(t CXX)\n"
            "set(CMAKE_UNITY_BUILD ON)\nset(CMAKE_UNITY_BUILD_BATCH_SIZE 3)\n"
            "include(%s/ZelUnityGroups.cmake)\n"
            "add_library(t OBJECT %s)\n%s"
            "zel_unity_groups(t %s)\n" % (CMAKE_DIR.as_posix(), " ".join(sources), skip, group_args))
        done = subprocess.run(["cmake", "-S", str(root), "-B", str(root / "build"), "-G", "Ninja"],
                              capture_output=True, text=True)
        units = {}
        unity = root / "build" / "CMakeFiles" / "t.dir" / "Unity"
        for unit in sorted(unity.glob("*.cxx")) if unity.is_dir() else []:
            units[unit.name] = [pathlib.Path(p).name for p in re.findall(r'#include "([^"]+)"', unit.read_text())]
        return done.returncode, done.stdout + done.stderr, units


class unity_groups(unittest.TestCase):
    def test_groups_make_their_own_units_and_the_rest_fill_batches(self):
        status, out, units = configure(
            ["a1.cpp", "g1.cpp", "a2.cpp", "a3.cpp", "h1.cpp", "a4.cpp", "s1.cpp", "g2.cpp", "a5.cpp"],
            [("line", ["g2.cpp", "g1.cpp"]), ("other", ["h1.cpp"])], alone=["s1.cpp"])
        self.assertEqual(status, 0, out)
        self.assertEqual(units, {
            "unity_t_0_cxx.cxx": ["a1.cpp", "a2.cpp", "a3.cpp"],
            "unity_t_1_cxx.cxx": ["a4.cpp", "a5.cpp"],
            # in the target's order, not the group's list
            "unity_t_line_cxx.cxx": ["g1.cpp", "g2.cpp"],
            "unity_t_other_cxx.cxx": ["h1.cpp"],
        })

    def test_a_source_added_to_a_group_or_a_new_group_moves_no_other_source(self):
        before = configure(["a1.cpp", "a2.cpp", "g1.cpp", "a3.cpp", "a4.cpp"], [("line", ["g1.cpp"])])
        after = configure(["a1.cpp", "a2.cpp", "g1.cpp", "g2.cpp", "n1.cpp", "a3.cpp", "a4.cpp"],
                          [("line", ["g1.cpp", "g2.cpp"]), ("new_line", ["n1.cpp"])])
        self.assertEqual((before[0], after[0]), (0, 0), before[1] + after[1])
        self.assertEqual(after[2].pop("unity_t_line_cxx.cxx"), ["g1.cpp", "g2.cpp"])
        self.assertEqual(after[2].pop("unity_t_new_line_cxx.cxx"), ["n1.cpp"])
        before[2].pop("unity_t_line_cxx.cxx")
        self.assertEqual(after[2], before[2])
        self.assertEqual(before[2]["unity_t_0_cxx.cxx"], ["a1.cpp", "a2.cpp", "a3.cpp"])

    def test_a_misplaced_source_stops_the_configure_with_its_name(self):
        cases = [
            ("a source of no target", ["a1.cpp"], [("line", ["x.cpp"])], [], "x.cpp is no source of the target"),
            ("a source marked to build alone", ["a1.cpp", "s1.cpp"], [("line", ["s1.cpp"])], ["s1.cpp"],
             "s1.cpp is marked to build alone"),
        ]
        for name, sources, groups, alone, message in cases:
            with self.subTest(name):
                status, out, _ = configure(sources, groups, alone)
                self.assertNotEqual(status, 0, out)
                self.assertIn(message, " ".join(out.split()))


if __name__ == "__main__":
    unittest.main()
