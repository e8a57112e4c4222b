#!/usr/bin/env python3
"""zel_header_checks on a small folder of headers: a header that begins with a
prefix (directly, or through headers that each begin with their first
include) is checked with that prefix precompiled, any other alone; a header
that begins with anything else, or whose first include has no `#pragma once`,
is checked alone; and with the prefixes precompiled the check still fails on
what a header compiled alone fails on: a standard or project header it does
not include, a warning in it or in its prefix."""
import pathlib
import re
import subprocess
import tempfile
import unittest

CMAKE_DIR = pathlib.Path(__file__).resolve().parents[2] / "cmake"

PREFIX = "#pragma once\n#include <map>\ninline std::map<int, int> p_map() { return {}; }\n"
GOOD = {
    "lib/p.h": PREFIX,
    # comments, blank lines and a block comment before the prefix's include
    "lib/a.h": "// a\n\n#pragma once\n/* two\n   lines */\n#include \"lib/p.h\"  // the prefix\n"
               "inline int a_size() { return int(p_map().size()); }\n",
    # through a.h, which begins with the prefix
    "lib/b.h": "#pragma once\n#include \"lib/a.h\"\ninline int b_size() { return a_size(); }\n",
    # a definition before the include: the unit's text would not begin with the prefix
    "lib/c.h": "#pragma once\n#define C_FIRST 1\n#include \"lib/p.h\"\n",
    # a first include guarded by #ifndef only
    "lib/n.h": "#ifndef N_H\n#define N_H\n#include \"lib/p.h\"\n#endif\n",
    "lib/d.h": "#pragma once\n#include \"lib/n.h\"\n",
    # a standard header first
    "lib/e.h": "#pragma once\n#include <string>\n#include \"lib/p.h\"\n",
    "lib/q.h": "#pragma once\ninline int q_value() { return 1; }\n",
}
FAULTS = {
    # a standard header that neither it nor the prefix includes
    "lib/f_std.h": "#pragma once\n#include \"lib/p.h\"\ninline int f_std() { return int(std::deque<int>().size()); }\n",
    # a project header it does not include
    "lib/f_project.h": "#pragma once\n#include \"lib/p.h\"\ninline int f_project() { return q_value(); }\n",
    # a warning of its own
    "lib/f_warning.h": "#pragma once\n#include \"lib/p.h\"\ninline int f_warning(int unused) { return 0; }\n",
    # a warning in the prefix it begins with
    "lib/w.h": "#pragma once\ninline int w_value(int unused) { return 0; }\n",
    "lib/f_prefix.h": "#pragma once\n#include \"lib/w.h\"\n",
}


def configure_and_build(headers):
    """Configures and builds a project checking the headers with the prefixes
    lib/p.h and lib/w.h. Returns (configure status, build status, output,
    {target: [header]})."""
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for name, text in headers.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        (root / "CMakeLists.txt").write_text(
            "cmake_minimum_required(VERSION 3.20)\nproject(t CXX)\nset(CMAKE_CXX_STANDARD 20)\n"
            "add_compile_options(-Wall -Wextra)\n"
            "include(%s/ZelHeaderChecks.cmake)\n"
            "zel_header_checks(checks ROOT ${CMAKE_SOURCE_DIR} DIRS lib PREFIXES lib/p.h lib/w.h)\n"
            % CMAKE_DIR.as_posix())
        build = root / "build"
        done = subprocess.run(["cmake", "-S", str(root), "-B", str(build), "-G", "Ninja"],
                              capture_output=True, text=True)
        if done.returncode != 0:
            return done.returncode, None, done.stdout + done.stderr, {}
        targets = {}
        ninja = (build / "build.ninja").read_text()
        for target, unit in re.findall(r"^build CMakeFiles/(checks_\w+)\.dir/checks/(\w+)\.h\.cpp\.o:", ninja, re.M):
            targets.setdefault(target, []).append(unit.replace("lib_", "lib/", 1) + ".h")
        built = subprocess.run(["ninja", "-k", "0", "checks"], cwd=build, capture_output=True, text=True)
        return 0, built.returncode, built.stdout + built.stderr, {t: sorted(h) for t, h in targets.items()}


class header_checks(unittest.TestCase):
    def test_headers_beginning_with_a_prefix_share_it_and_the_others_are_alone(self):
        configured, built, out, targets = configure_and_build(GOOD)
        self.assertEqual(configured, 0, out)
        self.assertEqual(built, 0, out)
        self.assertEqual(targets, {
            "checks_lib_p_h": ["lib/a.h", "lib/b.h", "lib/p.h"],
            "checks_alone": ["lib/c.h", "lib/d.h", "lib/e.h", "lib/n.h", "lib/q.h"],
        })
        self.assertNotIn("warning", out)

    def test_a_header_with_a_precompiled_prefix_still_fails_on_what_it_lacks(self):
        configured, built, out, targets = configure_and_build({**GOOD, **FAULTS})
        self.assertEqual(configured, 0, out)
        self.assertNotEqual(built, 0, out)
        self.assertIn("lib/f_std.h", targets["checks_lib_p_h"])
        self.assertIn("lib/f_prefix.h", targets["checks_lib_w_h"])
        cases = [
            ("a standard header not included", "lib/f_std.h", "deque"),
            ("a project header not included", "lib/f_project.h", "q_value"),
            ("a warning of its own", "lib/f_warning.h", "unused"),
            ("a warning in its prefix", "lib/w.h", "unused"),
        ]
        errors = [line for line in out.splitlines() if "error" in line]
        for name, header, word in cases:
            with self.subTest(name):
                self.assertTrue(any(header in line and word in line for line in errors), out)
        # the good headers of the same groups are checked and pass
        for good in ("lib/a.h", "lib/b.h"):
            with self.subTest(good):
                self.assertFalse(any(good in line for line in errors), out)


if __name__ == "__main__":
    unittest.main()
