#!/usr/bin/env python3
"""check_text_keys.py on small fixture trees: it passes code whose keys all
have their texts, and fails, naming file, line, key and what is missing, on a
key without a row, a row without a language's text and a program key that
only the catalogue's table holds; comments, literals of other families and
the families that also name other things are not taken for keys."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "check_text_keys.py"

PROGRAM = ("# the program's texts\nTranslationID\tDutch\tEnglish\n"
           "ERR_STRTOINT\tGeen getal\tNo number\nCOL_A003_WIT\tWit\tWhite\n")
CATALOGUE = ("TranslationID\tDutch\tEnglish\n"
             "ODN_SHELF\tLegplank\tShelf\nERR_SHELF_TOO_HIGH\tTe hoog\tToo high\n")
SHELF = ('// The shelf: "ODN_NOT_NAMED" in a comment is no key.\n'
         'std::string n = t("ODN_SHELF");\n'
         '/* nor "ERR_IN_A_BLOCK"\n   comment */\n'
         'const char* flag = "FLAG_NO_DRAG"; // a flag, no text\n'
         'set_error_msg_id("ERR_SHELF_TOO_HIGH"); set_color("COL_B105_EIKEN");\n'
         'tell(text("ERR_STRTOINT"));\n')
DIALOG = 'void f() { tell(t("ERR_STRTOINT")); }\n'


def run(files):
    with tempfile.TemporaryDirectory() as tmp:
        for rel, text in files.items():
            path = pathlib.Path(tmp) / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        result = subprocess.run([sys.executable, str(CHECK), tmp], capture_output=True, text=True)
        return result.returncode, result.stdout


GOOD = {"data/translations/keys.tsv": PROGRAM, "data/translations/quorvane.tsv": CATALOGUE,
        "catalogue/carcass/shelf.cpp": SHELF, "Main/dialogs/dialog.cpp": DIALOG}


class CheckTextKeys(unittest.TestCase):
    def test_code_whose_keys_have_their_texts_passes(self):
        self.assertEqual(run(GOOD), (0, ""))

    def test_each_missing_text_is_named_with_file_line_and_table(self):
        cases = [
            ("a key without a row",
             {"catalogue/doors/system.cpp": '\n\nfail("ERR_SYS_WALL_NOT_CONNECTED");\n'},
             ["catalogue/doors/system.cpp:3: ERR_SYS_WALL_NOT_CONNECTED has no row in keys.tsv or quorvane.tsv"]),
            ("a row without a language's text",
             {"data/translations/quorvane.tsv": CATALOGUE.replace("Te hoog\t", "\t")},
             ["catalogue/carcass/shelf.cpp:6: ERR_SHELF_TOO_HIGH has no Dutch text in quorvane.tsv"]),
            ("a program key that only the catalogue's table holds",
             {"Main/forms/form.cpp": 'x = t("ODN_SHELF");\n'},
             ["Main/forms/form.cpp:1: ODN_SHELF has no row in keys.tsv"]),
            ("a key named twice is told once",
             {"catalogue/menus/menu.cpp": 'a("ODN_TARVEL_DIVIDER");\nb("ODN_TARVEL_DIVIDER");\n'},
             ["catalogue/menus/menu.cpp:1: ODN_TARVEL_DIVIDER has no row in keys.tsv or quorvane.tsv"]),
        ]
        for name, changed, expected in cases:
            with self.subTest(name):
                files = dict(GOOD)
                files.update(changed)
                status, out = run(files)
                self.assertEqual(status, 1)
                self.assertEqual(out.splitlines(), expected)


if __name__ == "__main__":
    unittest.main()
