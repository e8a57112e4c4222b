#!/usr/bin/env python3
"""check_homes.py on small fixture trees: members defined beside their class's
header pass; a member defined in another folder fails, naming the source, the
line and the class's folder, unless it is listed; a listed pair that is gone
fails as stale."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "check_homes.py"

TREE = {
    "catalogue/drawers/drawer.h": ("#pragma once\nnamespace zel {\nclass drawer : public part,\n"
                                   "                public named {\npublic:\n    drawer();\n"
                                   "    int depth() const;\n    static const int top;\n};\n"
                                   "class drawer_fwd;\n}\n"),
    "catalogue/drawers/drawer.cpp": ("#include \"catalogue/drawers/drawer.h\"\nnamespace zel {\n"
                                     "drawer::drawer() {}\nint drawer::depth() const { return 1; }\n"
                                     "const int drawer::top = 3;\n}\n"),
    # The same name declared in two folders: no folder can be told, so left out.
    "catalogue/carcass/shelf.h": "#pragma once\nstruct shelf {\n    void put();\n};\n",
    "catalogue/roofs/shelf.h": "#pragma once\nstruct shelf {\n    void put();\n};\n",
    "catalogue/interiors/shelf_put.cpp": "void shelf::put() {}\n",
    # Calls, comments and a forward declaration do not count as definitions.
    "catalogue/interiors/module.cpp": ("// int drawer::depth() const\n/* drawer::drawer() {} */\n"
                                       "class drawer_fwd;\nvoid f()\n{\n    drawer::make(1);\n}\n"),
}


def run(files, listed=None):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        if listed is not None:
            (root / "tests/layering").mkdir(parents=True, exist_ok=True)
            (root / "tests/layering/away_from_home.txt").write_text(listed)
        done = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
        return done.returncode, done.stdout


AWAY = dict(TREE)
AWAY["catalogue/interiors/drawer_placing.cpp"] = ("#include \"catalogue/drawers/drawer.h\"\n\n"
                                                  "namespace zel {\n"
                                                  "std::vector<int>\ndrawer::sizes(const module& m) const\n"
                                                  "{\n    return {};\n}\n}\n")


class CheckHomes(unittest.TestCase):
    def test_members_beside_their_header_pass(self):
        status, out = run(TREE)
        self.assertEqual(status, 0, out)

    def test_a_member_defined_in_another_folder_is_named_with_its_line(self):
        status, out = run(AWAY)
        self.assertEqual(status, 1, out)
        self.assertIn("catalogue/interiors/drawer_placing.cpp:5: defines members of drawer, "
                      "declared in catalogue/drawers/", out)

    def test_a_listed_pair_passes_and_a_gone_one_is_stale(self):
        cases = [
            ("listed", "# still away\ncatalogue/interiors/drawer_placing.cpp: drawer\n", AWAY, 0, None),
            ("listed but moved home", "catalogue/interiors/drawer_placing.cpp: drawer\n", TREE, 1,
             "  catalogue/interiors/drawer_placing.cpp: drawer"),
            ("another class listed", "catalogue/interiors/drawer_placing.cpp: shelf\n", AWAY, 1,
             "defines members of drawer"),
        ]
        for name, listed, tree, status, line in cases:
            with self.subTest(name):
                got, out = run(tree, listed)
                self.assertEqual(got, status, out)
                if line:
                    self.assertIn(line, out)


if __name__ == "__main__":
    unittest.main()
