#!/usr/bin/env python3
"""The catalogue level check of check_includes.py on small fixture trees: it
passes a tree that keeps its levels and fails, naming file and line, on each
kind of wrong include."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "check_includes.py"

LEVELS = """# The catalogue model

## Levels

| level | name | folders | what they hold |
|---|---|---|---|
| 1 | base | `base/` | the object base |
| 2 | parts | `carcass/`, `drawers/` | parts |
| 3 | assemblies | `interiors/` | interiors |
| 4 | frames | `frames/` | windows |

## The class tree

| 9 | not a level | `stray/` | a table of another section |
"""

# A tree that keeps its levels: downward and same-level includes, Qt at the
# frames' level, a wrong include only inside comments.
GOOD = {
    "catalogue/base/object.h": "#pragma once\n",
    "catalogue/carcass/side.h": ('#pragma once\n#include "catalogue/base/object.h"\n'
                                 '#include "catalogue/drawers/drawer.h"\n'),
    "catalogue/drawers/drawer.h": '#pragma once\n#include "catalogue/carcass/side.h"\n',
    "catalogue/interiors/module.cpp": '#include "catalogue/carcass/side.h"\n'
                                      '// #include "catalogue/frames/window.h"\n'
                                      '/* #include "catalogue/frames/window.h"\n   #include <QWidget> */\n',
    "catalogue/frames/window.cpp": '#include "catalogue/interiors/module.h"\n#include <QWidget>\n',
    "catalogue/CMakeLists.txt": "add_library(x OBJECT)\n",
}

# (case, file added to the good tree, its text, what the report must name)
WRONG = [
    ("upward include", "catalogue/carcass/corner.cpp",
     '#include "catalogue/base/object.h"\n\n#include "catalogue/interiors/module.h"\n',
     "catalogue/carcass/corner.cpp:3: level 2 includes catalogue/interiors/ of level 3"),
    ("Qt header below the frames", "catalogue/interiors/host.cpp",
     '#include "catalogue/carcass/side.h"\n#include <QApplication>\n',
     "catalogue/interiors/host.cpp:2: level 3 (below the frames) includes <QApplication>"),
    ("OpenGL header below the frames", "catalogue/base/mesh.h",
     "#pragma once\n#include <GL/gl.h>\n",
     "catalogue/base/mesh.h:2: level 1 (below the frames) includes <GL/gl.h>"),
    ("folder without a level", "catalogue/core/service.cpp",
     '#include "catalogue/base/object.h"\n',
     "catalogue/core/: folder has no level in docs/catalogue-model.md"),
    ("include of a folder without a level", "catalogue/drawers/box.cpp",
     '#include "catalogue/stray/thing.h"\n',
     "catalogue/drawers/box.cpp:1: includes catalogue/stray/, which has no level"),
]


def write_tree(root, files, levels=LEVELS):
    for rel, text in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    (root / "docs").mkdir(exist_ok=True)
    (root / "docs" / "catalogue-model.md").write_text(levels)


def run_check(root):
    result = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
    return result.returncode, result.stdout


def reported(out):
    """The violations the check reports against catalogue/ files and folders."""
    return [line for line in out.splitlines() if line.startswith("  catalogue/")]


class CatalogueLevelCheck(unittest.TestCase):
    def test_a_tree_that_keeps_its_levels_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(pathlib.Path(tmp), GOOD)
            status, out = run_check(pathlib.Path(tmp))
            self.assertEqual(status, 0, out)
            self.assertIn("Every catalogue folder includes only its own level and those below.", out)

    def test_each_wrong_include_fails_naming_file_and_line(self):
        for case, rel, text, expected in WRONG:
            with self.subTest(case), tempfile.TemporaryDirectory() as tmp:
                write_tree(pathlib.Path(tmp), {**GOOD, rel: text})
                status, out = run_check(pathlib.Path(tmp))
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)
                violations = reported(out)
                self.assertEqual(violations, ["  " + expected], out)

    def test_a_missing_levels_table_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(pathlib.Path(tmp), GOOD)
            (pathlib.Path(tmp) / "docs" / "catalogue-model.md").write_text("# The catalogue model\n")
            status, out = run_check(pathlib.Path(tmp))
            self.assertEqual(status, 1, out)
            self.assertIn("no levels table", out)


# The windows' level in floors: each floor above the one before it, Qt on
# every floor of the frames' level.
FLOORS = """# The catalogue model

## Levels

| level | name | folders | what they hold |
|---|---|---|---|
| 1 | base | `base/` | the object base |
| 2a | editing tools | `editing/` | tools |
| 2b | dialogs | `dialogs/` | dialogs |
| 2c | frames | `frames/` | windows |
| 3 | assembly | `plugin/` | the entry points |
"""

GOOD_FLOORS = {
    "catalogue/base/object.h": "#pragma once\n",
    "catalogue/editing/tool.cpp": '#include "catalogue/base/object.h"\n#include "catalogue/editing/tool.h"\n'
                                  '#include <QWidget>\n',
    "catalogue/dialogs/form.cpp": '#include "catalogue/editing/tool.h"\n#include <QDialog>\n',
    "catalogue/frames/window.cpp": '#include "catalogue/dialogs/form.h"\n#include "catalogue/editing/tool.h"\n',
    "catalogue/plugin/entry.cpp": '#include "catalogue/frames/window.h"\n#include "catalogue/base/object.h"\n',
}

# (case, file added to the good tree, its text, what the report must name)
WRONG_FLOORS = [
    ("floor includes the next floor up", "catalogue/editing/drag.cpp",
     '#include "catalogue/editing/tool.h"\n#include "catalogue/dialogs/form.h"\n',
     "catalogue/editing/drag.cpp:2: level 2a includes catalogue/dialogs/ of level 2b"),
    ("floor includes the top floor", "catalogue/dialogs/sizes.h",
     '#pragma once\n#include "catalogue/frames/window.h"\n',
     "catalogue/dialogs/sizes.h:2: level 2b includes catalogue/frames/ of level 2c"),
    ("top floor includes the level above", "catalogue/frames/menu.cpp",
     '#include "catalogue/plugin/entry.h"\n',
     "catalogue/frames/menu.cpp:1: level 2c includes catalogue/plugin/ of level 3"),
    ("level below includes a floor", "catalogue/base/hook.cpp",
     '#include "catalogue/editing/tool.h"\n',
     "catalogue/base/hook.cpp:1: level 1 includes catalogue/editing/ of level 2a"),
    ("Qt header below the floors", "catalogue/base/beep.cpp",
     "#include <QApplication>\n",
     "catalogue/base/beep.cpp:1: level 1 (below the frames) includes <QApplication>"),
]


class CatalogueFloorCheck(unittest.TestCase):
    def test_floors_that_keep_their_order_pass(self):
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(pathlib.Path(tmp), GOOD_FLOORS, FLOORS)
            status, out = run_check(pathlib.Path(tmp))
            self.assertEqual(status, 0, out)
            self.assertIn("Every catalogue folder includes only its own level and those below.", out)

    def test_each_include_against_the_floors_fails_naming_file_and_line(self):
        for case, rel, text, expected in WRONG_FLOORS:
            with self.subTest(case), tempfile.TemporaryDirectory() as tmp:
                write_tree(pathlib.Path(tmp), {**GOOD_FLOORS, rel: text}, FLOORS)
                status, out = run_check(pathlib.Path(tmp))
                self.assertEqual(status, 1, out)
                violations = reported(out)
                self.assertEqual(violations, ["  " + expected], out)


# Levels with two folders divided into line folders: the doors' core and
# two door lines' styles, the interior lines' common helpers and two lines.
LINES = """# The catalogue model

## Levels

| level | name | folders | what they hold |
|---|---|---|---|
| 1 | base | `base/` | the object base |
| 2 | parts | `doors/` | door parts |
| 3 | assemblies | `lines/`, `interiors/` | line interiors |

## Line folders

| folder | kind | what it holds |
|---|---|---|
| `doors/` | table | the class filing |
| `doors/core/` | shared | the door |
| `doors/styles/alda/` | line | the Alda doors |
| `doors/styles/brisk/` | line | the Brisk doors |
| `lines/common/` | shared | the line scheme |
| `lines/alda/` | line | the Alda interior |
| `lines/brisk/` | line | the Brisk interior |

| from | to | why |
|---|---|---|
| `lines/brisk/` | `lines/alda/` | the Brisk interior derives from the Alda interior |
| `lines/alda/` | `doors/styles/alda/` | the Alda interior holds Alda doors |

## The class tree
"""

# A tree that keeps its line folders: each line uses its own folder, the
# shared ones and the recorded lines; the table names every line; a folder
# outside the divided ones uses any line; a wrong include only in a comment.
GOOD_LINES = {
    "catalogue/base/object.h": "#pragma once\n",
    "catalogue/doors/doors_classes.h": ('#pragma once\n#include "catalogue/doors/styles/alda/alda_door.h"\n'
                                        '#include "catalogue/doors/styles/brisk/brisk_door.h"\n'),
    "catalogue/doors/core/door.h": '#pragma once\n#include "catalogue/base/object.h"\n',
    "catalogue/doors/styles/alda/alda_door.h": ('#pragma once\n#include "catalogue/doors/core/door.h"\n'
                                                '// #include "catalogue/doors/styles/brisk/brisk_door.h"\n'),
    "catalogue/doors/styles/alda/alda_door.cpp": ('#include "catalogue/doors/styles/alda/alda_door.h"\n'
                                                  '#include "catalogue/doors/doors_classes.h"\n'),
    "catalogue/doors/styles/brisk/brisk_door.h": '#pragma once\n#include "catalogue/doors/core/door.h"\n',
    "catalogue/lines/common/scheme.h": '#pragma once\n#include "catalogue/doors/core/door.h"\n',
    "catalogue/lines/alda/alda_line.h": ('#pragma once\n#include "catalogue/lines/common/scheme.h"\n'
                                         '#include "catalogue/doors/styles/alda/alda_door.h"\n'),
    "catalogue/lines/brisk/brisk_line.h": '#pragma once\n#include "catalogue/lines/alda/alda_line.h"\n',
    "catalogue/interiors/conflicts.cpp": ('#include "catalogue/lines/alda/alda_line.h"\n'
                                          '#include "catalogue/lines/brisk/brisk_line.h"\n'),
}

# (case, file added to the good tree, its text, what the report must name)
WRONG_LINES = [
    ("a door line's folder includes another line's", "catalogue/doors/styles/alda/alda_grip.cpp",
     '#include "catalogue/doors/core/door.h"\n#include "catalogue/doors/styles/brisk/brisk_door.h"\n',
     "catalogue/doors/styles/alda/alda_grip.cpp:2: the line's folder catalogue/doors/styles/alda/ includes "
     "another line's folder catalogue/doors/styles/brisk/, which docs/catalogue-model.md does not record"),
    ("an include the other way than the recorded one", "catalogue/lines/alda/alda_parts.cpp",
     '#include "catalogue/lines/brisk/brisk_line.h"\n',
     "catalogue/lines/alda/alda_parts.cpp:1: the line's folder catalogue/lines/alda/ includes another line's "
     "folder catalogue/lines/brisk/, which docs/catalogue-model.md does not record"),
    ("an interior line includes a door line not recorded", "catalogue/lines/brisk/brisk_doors.cpp",
     '#include "catalogue/doors/styles/brisk/brisk_door.h"\n',
     "catalogue/lines/brisk/brisk_doors.cpp:1: the line's folder catalogue/lines/brisk/ includes another line's "
     "folder catalogue/doors/styles/brisk/, which docs/catalogue-model.md does not record"),
    ("the core includes a line's folder", "catalogue/doors/core/segment.cpp",
     '#include "catalogue/doors/core/door.h"\n#include "catalogue/doors/styles/alda/alda_door.h"\n',
     "catalogue/doors/core/segment.cpp:2: the shared folder catalogue/doors/core/ includes the line's folder "
     "catalogue/doors/styles/alda/"),
    ("the common helpers include a line's folder", "catalogue/lines/common/rules.h",
     '#pragma once\n#include "catalogue/lines/brisk/brisk_line.h"\n',
     "catalogue/lines/common/rules.h:2: the shared folder catalogue/lines/common/ includes the line's folder "
     "catalogue/lines/brisk/"),
    ("a sub-folder without a kind", "catalogue/doors/styles/cerro/cerro_door.h",
     '#pragma once\n#include "catalogue/doors/core/door.h"\n',
     "catalogue/doors/styles/cerro/: folder has no kind under '## Line folders' in docs/catalogue-model.md"),
    ("a file at the top of a divided folder without a row", "catalogue/lines/registry.cpp",
     '#include "catalogue/lines/alda/alda_line.h"\n',
     "catalogue/lines/: folder has no kind under '## Line folders' in docs/catalogue-model.md"),
]


class CatalogueLineFolderCheck(unittest.TestCase):
    def test_line_folders_that_keep_to_themselves_pass(self):
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(pathlib.Path(tmp), GOOD_LINES, LINES)
            status, out = run_check(pathlib.Path(tmp))
            self.assertEqual(status, 0, out)
            self.assertIn("Every line's folder includes only its own, the shared folders and the recorded lines.",
                          out)

    def test_each_include_against_the_line_folders_fails_naming_file_and_line(self):
        for case, rel, text, expected in WRONG_LINES:
            with self.subTest(case), tempfile.TemporaryDirectory() as tmp:
                write_tree(pathlib.Path(tmp), {**GOOD_LINES, rel: text}, LINES)
                status, out = run_check(pathlib.Path(tmp))
                self.assertEqual(status, 1, out)
                violations = reported(out)
                self.assertEqual(violations, ["  " + expected], out)

    def test_a_recorded_include_no_longer_made_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = {**GOOD_LINES, "catalogue/lines/brisk/brisk_line.h": '#pragma once\n'}
            write_tree(pathlib.Path(tmp), tree, LINES)
            status, out = run_check(pathlib.Path(tmp))
            self.assertEqual(status, 1, out)
            self.assertIn("  docs/catalogue-model.md: the recorded include of catalogue/lines/alda/ from "
                          "catalogue/lines/brisk/ is no longer made (take the row out)", out)


PROJECT_LEVELS = (CHECK.parents[2] / "docs" / "catalogue-model.md").read_text()


class ProjectLevels(unittest.TestCase):
    """The project's own levels table keeps the parts below the assemblies:
    a carcass part, a fitting or a drawer that includes the walled interiors
    fails the check."""

    def test_the_parts_may_not_include_the_interiors(self):
        for folder in ("carcass", "fittings", "drawers"):
            with self.subTest(folder), tempfile.TemporaryDirectory() as tmp:
                rel = f"catalogue/{folder}/part.cpp"
                write_tree(pathlib.Path(tmp), {
                    rel: '#include "catalogue/base/type_ids.h"\n#include "catalogue/interiors/walled_module.h"\n',
                    "catalogue/interiors/walled_module.h": '#pragma once\n',
                    "catalogue/base/type_ids.h": '#pragma once\n',
                }, PROJECT_LEVELS)
                status, out = run_check(pathlib.Path(tmp))
                self.assertEqual(status, 1, out)
                violations = reported(out)
                self.assertEqual(len(violations), 1, out)
                self.assertTrue(violations[0].startswith(f"  {rel}:2: level "), out)
                self.assertIn("includes catalogue/interiors/ of level", violations[0])

    def test_the_interiors_may_include_the_parts(self):
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(pathlib.Path(tmp), {
                "catalogue/interiors/module.cpp": ('#include "catalogue/carcass/carcass_module.h"\n'
                                                   '#include "catalogue/fittings/fittings.h"\n'
                                                   '#include "catalogue/drawers/drawer.h"\n'),
                "catalogue/carcass/carcass_module.h": '#pragma once\n',
                "catalogue/fittings/fittings.h": '#pragma once\n',
                "catalogue/drawers/drawer.h": '#pragma once\n',
            }, PROJECT_LEVELS)
            status, out = run_check(pathlib.Path(tmp))
            self.assertEqual(status, 0, out)


class ProjectLineFolders(unittest.TestCase):
    """The project's own line folders: one door line's styles that include
    another's, and the door model's core that includes a line's styles, fail
    the check."""

    def test_a_door_line_may_not_include_another_line(self):
        cases = [
            ("catalogue/doors/styles/tarvel/tarvel_extra.cpp",
             "the line's folder catalogue/doors/styles/tarvel/ includes another line's folder "
             "catalogue/doors/styles/rundvik/"),
            ("catalogue/doors/core/door_extra.cpp",
             "the shared folder catalogue/doors/core/ includes the line's folder catalogue/doors/styles/rundvik/"),
        ]
        for rel, expected in cases:
            with self.subTest(rel), tempfile.TemporaryDirectory() as tmp:
                write_tree(pathlib.Path(tmp), {
                    rel: '#include "catalogue/doors/core/door.h"\n'
                         '#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"\n',
                    "catalogue/doors/core/door.h": '#pragma once\n',
                    "catalogue/doors/styles/rundvik/rundvik_profiles.h": '#pragma once\n',
                }, PROJECT_LEVELS)
                status, out = run_check(pathlib.Path(tmp))
                self.assertEqual(status, 1, out)
                violations = reported(out)
                self.assertEqual(len(violations), 1, out)
                self.assertTrue(violations[0].startswith(f"  {rel}:2: {expected}"), out)


if __name__ == "__main__":
    unittest.main()
