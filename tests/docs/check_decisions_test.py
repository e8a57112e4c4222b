#!/usr/bin/env python3
"""check_decisions.py on small fixture trees: it passes a record whose numbers
stand once and whose area files are all indexed, and fails, naming file and
line, on each kind of fault."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "check_decisions.py"

MODEL = """# The catalogue model

| folder | shared classes |
|---|---|
| `catalogue/base/` | `quorvane_object` |

## Decisions

| area | what it holds |
|---|---|
| [Drawers](decisions/drawers.md) | drawers |
| [Doors](decisions/doors.md) | doors |
"""
HEAD = "| No. | where they differ | what differs | decision | reason |\n|---|---|---|---|---|\n"
DRAWERS = "# Decisions: Drawers\n\n" + HEAD + "| D-5 | drawers | a | b | c |\n| D-70 | drawers | a | b | c |\n"
DOORS = "# Decisions: Doors\n\n" + HEAD + "| D-7 | doors; D-5 | a | D-70 holds | c |\n"


def run(files):
    with tempfile.TemporaryDirectory() as tmp:
        for rel, text in files.items():
            path = pathlib.Path(tmp) / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        result = subprocess.run([sys.executable, str(CHECK), tmp], capture_output=True, text=True)
        return result.returncode, result.stdout


GOOD = {"docs/catalogue-model.md": MODEL, "docs/decisions/drawers.md": DRAWERS,
        "docs/decisions/doors.md": DOORS}


class CheckDecisions(unittest.TestCase):
    def test_a_record_of_unique_numbers_and_indexed_files_passes(self):
        self.assertEqual(run(GOOD), (0, ""))

    def test_each_fault_is_named_with_file_and_line(self):
        cases = [
            # the files are read in name order: doors.md before drawers.md
            ("a number in two area files",
             {"docs/decisions/doors.md": DOORS + "| D-70 | doors | a | b | c |\n"},
             ["docs/decisions/drawers.md:6: D-70 stands twice (also docs/decisions/doors.md:6)"]),
            ("a number twice in one file",
             {"docs/decisions/drawers.md": DRAWERS + "| D-5 | drawers | d | e | f |\n"},
             ["docs/decisions/drawers.md:7: D-5 stands twice (also docs/decisions/drawers.md:5)"]),
            ("an area file the index leaves out",
             {"docs/decisions/beds.md": "# Decisions: Beds\n\n" + HEAD + "| D-9 | beds | a | b | c |\n"},
             ["docs/decisions/beds.md: not in the index of docs/catalogue-model.md"]),
            ("an index entry without its file",
             {"docs/catalogue-model.md": MODEL + "| [Beds](decisions/beds.md) | beds |\n"},
             ["docs/catalogue-model.md: the index names docs/decisions/beds.md, which is not there"]),
            ("a decision row left in the model file",
             {"docs/catalogue-model.md": MODEL + "\n" + HEAD + "| D-11 | beds | a | b | c |\n"},
             ["docs/catalogue-model.md:16: D-11 stands outside docs/decisions/ (add it to its area's file)"]),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                code, out = run({**GOOD, **change})
                self.assertEqual(code, 1, out)
                self.assertEqual(out.splitlines(), expected)

    def test_a_model_without_an_index_fails(self):
        code, out = run({**GOOD, "docs/catalogue-model.md": MODEL.split("| area |")[0]})
        self.assertEqual(code, 1)
        self.assertIn("no index of docs/decisions/", out)


if __name__ == "__main__":
    unittest.main()
