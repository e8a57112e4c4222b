#!/usr/bin/env python3
"""Every text key that the code names has its texts: a row in the translation
tables with a text in each of the table's languages.

    check_text_keys.py <source tree>

A text key is a string literal of the C++ sources ("ERR_SYS_WALL_NOT_CONNECTED")
whose first word (before the first underscore) begins a key of the tables: the
families of keys the tables hold. A key named in the catalogue (catalogue/)
stands in the catalogue's table (data/translations/quorvane.tsv) or in the
program's (data/translations/keys.tsv), which the catalogue reads too; a key
named by the program's own code stands in the program's table. Comments do
not count: they may speak of keys the code does not name.

Some families name other things than texts as well: the colour ids (COL_),
the properties of extra orderable objects (EOO_), the colour-group ids of the
room's colour lists (UI_CG_ beside the UI_ texts), the Kalder colour groups
(KALDER_), the mail settings' keys (MAIL_) and the side lighting's messages
(LIGHT_); a literal of one of them is not taken for a text key.

Fails, naming each key with the file and line that name it, and the table and
language that lack its text."""
import pathlib
import re
import sys

TABLES = ("keys.tsv", "quorvane.tsv")
NOT_ONLY_TEXTS = {"COL", "EOO", "UI", "KALDER", "MAIL", "LIGHT"}
SOURCES = ("catalogue", "Main", "modelbase", "Common", "platform", "graphics", "util")
KEY = re.compile(r"^[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+$")


def read_table(path):
    """The table's language columns and its rows (key: texts by language)."""
    columns = None
    rows = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if columns is None:
            columns = cells[1:]
            continue
        rows[cells[0]] = dict(zip(columns, cells[1:] + [""] * (len(columns) - len(cells) + 1)))
    return columns or [], rows


# Where a comment or a literal can begin, and the rest of a character or
# string literal from its opening quote: the text between is skipped whole
# (a loop over every character took most of the check's four seconds).
BEGINNINGS = re.compile(r"[/R'\"]")
CHARACTER_REST = re.compile(r"(?:[^'\\]|\\[\s\S]?)*")
STRING_REST = re.compile(r'(?:[^"\\\n]|\\[\s\S]?)*')


def literals(text):
    """The string literals of a C++ source with their line numbers; comments skipped."""
    found = []
    i, line, n = 0, 1, len(text)
    while i < n:
        beginning = BEGINNINGS.search(text, i)
        if beginning is None:
            break
        line += text.count("\n", i, beginning.start())
        i = beginning.start()
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            line += text.count("\n", i, end)
            i = end
        elif c == "'":
            i = CHARACTER_REST.match(text, i + 1).end() + 1
        elif c == '"':
            j = STRING_REST.match(text, i + 1).end()
            found.append((line, text[i + 1:j]))
            i = j + 1
        else:
            i += 1
    return found


def problems(root):
    root = pathlib.Path(root)
    tables = {name: read_table(root / "data" / "translations" / name) for name in TABLES}
    families = {key.split("_")[0] for _, rows in tables.values() for key in rows} - NOT_ONLY_TEXTS
    bad = []
    told = set()
    for top in SOURCES:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            readable = ("keys.tsv", "quorvane.tsv") if top == "catalogue" else ("keys.tsv",)
            for number, text in literals(path.read_text(encoding="utf-8", errors="replace")):
                if not KEY.match(text) or text.split("_")[0] not in families:
                    continue
                table = next((name for name in readable if text in tables[name][1]), None)
                if table is None:
                    if (text, readable) not in told:
                        told.add((text, readable))
                        bad.append(f"{rel}:{number}: {text} has no row in {' or '.join(readable)}")
                    continue
                columns, rows = tables[table]
                for language in columns:
                    if not rows[text][language].strip() and (text, language) not in told:
                        told.add((text, language))
                        bad.append(f"{rel}:{number}: {text} has no {language} text in {table}")
    return bad


def main():
    bad = problems(sys.argv[1] if len(sys.argv) > 1 else ".")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
