#!/usr/bin/env python3
"""check_test_times.py on small runs: a long test of the previous run that the
list lacks fails the check and is named; a long one listed (with any time), a
short one unlisted, and a test under 20 s that is the longest of a quick run
pass; no previous run passes."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "check_test_times.py"


def run(previous, listed):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        previous_file = root / "test-times-last-run.txt"
        if previous is not None:
            previous_file.write_text(previous)
        listed_file = root / "test_times.txt"
        listed_file.write_text(listed)
        done = subprocess.run([sys.executable, str(CHECK), str(previous_file), str(listed_file)],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


class check_test_times(unittest.TestCase):
    def test_a_long_unlisted_test_fails_and_is_named(self):
        status, out = run("# a run\n300 every_line.Walk\n40 frames/walk.Row/a_0\n25 b.Short\n3 c.Quick\n",
                          "# times\n290 every_line.Walk\n1 c.Quick\n")
        self.assertEqual(status, 1, out)
        self.assertIn("40 frames/walk.Row/a_0", out)
        # 25 s is under a tenth of the longest (30 s): not long in this run.
        self.assertNotIn("b.Short", out)
        self.assertNotIn("every_line.Walk", out.split(":", 1)[1])

    def test_listed_long_tests_and_short_unlisted_ones_pass(self):
        status, out = run("300 every_line.Walk\n31 a.Long\n12 b.Short\n", "5 a.Long\n290 every_line.Walk\n")
        self.assertEqual(status, 0, out)

    def test_a_quick_run_has_no_long_test(self):
        status, out = run("19 a.Longest\n2 b.Other\n", "")
        self.assertEqual(status, 0, out)

    def test_no_previous_run_has_nothing_to_check(self):
        status, out = run(None, "")
        self.assertEqual(status, 0, out)
        self.assertIn("nothing to check", out)


if __name__ == "__main__":
    unittest.main()
