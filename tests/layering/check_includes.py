#!/usr/bin/env python3
"""Include layering of the source tree.

Fails when a core-library source (util/, graphics/, platform/, modelbase/, except
the Qt-bound folders modelbase/ui/ and platform/ui/qt/) includes a Qt, OpenGL or
windowing header.

Fails when a folder of catalogue/ includes a folder of a higher level than its
own, when a folder of catalogue/ has no level, and when a folder of a level
below the frames includes a Qt, OpenGL or windowing header. The levels are
read from the table under "## Levels" in docs/catalogue-model.md. A level may
stand in floors written with a letter ("7a", "7b", ...): a floor includes only
its own and the lower floors of its level and the levels below, and all the
floors of the frames' level may include Qt. Each violation names the file and
the line.

Fails when a product line's folder includes another line's folder that the
table under "## Line folders" of docs/catalogue-model.md does not record, when
a shared folder of a level (the door model's core, the door hardware, the
lines' common helpers ...) includes a line's folder, when a sub-folder of
a folder divided into line folders has no kind in that table, and when a
recorded include between two lines' folders is no longer made. The table gives
each sub-folder (and the top) of a divided folder a kind: "shared" (what the
lines of the level use; it includes no line's folder), "line" (one product
line or family; it includes its own folder, the shared ones and the tables,
and another line's folder only where the table of recorded includes says
why), or "table" (the files that name every line: the class filing, the
descriptors' table; they may include every line's folder).

Also reports, without failing, the program-side headers (Main/, Common/,
catalogue/) that include a Qt class header although they only name the class
through pointers or references, where a forward declaration would do: every
source that includes such a header pays for the Qt header too.
"""
import pathlib
import re
import sys

GUI_INCLUDE = re.compile(
    r'^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/[^>"]*|GL/[^>"]*|GLES[^>"]*|EGL/[^>"]*|X11/[^>"]*)[>"]',
    re.M)
QT_CLASS_INCLUDE = re.compile(r'^\s*#\s*include\s*<(Q[A-Z][A-Za-z]*)>', re.M)
CORE = ("util", "graphics", "platform", "modelbase")
CORE_EXCEPTIONS = ("modelbase/ui/", "platform/ui/qt/")
PROGRAM = ("Main", "Common", "catalogue")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def core_violations(root):
    bad = []
    for top in CORE:
        if not (root / top).is_dir():
            continue
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            rel = path.relative_to(root).as_posix()
            if any(rel.startswith(e) for e in CORE_EXCEPTIONS):
                continue
            for m in GUI_INCLUDE.finditer(strip_comments(path.read_text(errors="replace"))):
                bad.append(f"{rel}: #include <{m.group(1)}>")
    return bad


CATALOGUE_INCLUDE = re.compile(r'^\s*#\s*include\s*"catalogue/([^/"]+)/[^"]*"')
LEVEL_ROW = re.compile(r"^\|\s*(\d+)([a-z]?)\s*\|[^|]*\|([^|]*)\|")
FOLDER = re.compile(r"`(?:catalogue/)?([A-Za-z0-9_]+)/`")
UI_FOLDER = "frames"


class Level(tuple):
    """A level's number and its floor letter ("" for a level without floors);
    compared number first, then floor."""

    def __new__(cls, number, floor=""):
        return super().__new__(cls, (int(number), floor))

    @property
    def number(self):
        return self[0]

    def __str__(self):
        return f"{self[0]}{self[1]}"


def read_levels(root):
    """{folder: Level} from the levels table of docs/catalogue-model.md."""
    levels = {}
    in_section = False
    for line in (root / "docs" / "catalogue-model.md").read_text().splitlines():
        if line.startswith("## "):
            in_section = line.strip() == "## Levels"
            continue
        row = LEVEL_ROW.match(line) if in_section else None
        if row:
            for folder in FOLDER.findall(row.group(3)):
                levels[folder] = Level(row.group(1), row.group(2))
    return levels


def source_lines(path):
    """(line number, line) of the source with comments blanked, lines kept."""
    text = path.read_text(errors="replace")
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    for number, line in enumerate(text.splitlines(), 1):
        yield number, re.sub(r"//.*", "", line)


def catalogue_violations(root):
    levels = read_levels(root)
    catalogue = root / "catalogue"
    if not levels:
        return ["docs/catalogue-model.md: no levels table under '## Levels'"]
    ui_level = levels.get(UI_FOLDER)
    bad = []
    for folder in sorted(p for p in catalogue.iterdir() if p.is_dir()):
        level = levels.get(folder.name)
        sources = sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES)
        if level is None:
            if sources:
                bad.append(f"catalogue/{folder.name}/: folder has no level in docs/catalogue-model.md")
            continue
        for path in sources:
            rel = path.relative_to(root).as_posix()
            for number, line in source_lines(path):
                m = CATALOGUE_INCLUDE.match(line)
                if m:
                    target = levels.get(m.group(1))
                    if target is None:
                        bad.append(f"{rel}:{number}: includes catalogue/{m.group(1)}/, which has no level")
                    elif target > level:
                        bad.append(f"{rel}:{number}: level {level} includes catalogue/{m.group(1)}/ "
                                   f"of level {target}")
                if ui_level is not None and level.number < ui_level.number:
                    g = GUI_INCLUDE.match(line)
                    if g:
                        bad.append(f"{rel}:{number}: level {level} (below the frames) includes <{g.group(1)}>")
    return bad


LINE_SECTION = "## Line folders"
KIND_ROW = re.compile(r"^\|\s*`(?:catalogue/)?([A-Za-z0-9_/]+/)`\s*\|\s*(shared|line|table)\s*\|")
RECORDED_ROW = re.compile(r"^\|\s*`(?:catalogue/)?([A-Za-z0-9_/]+/)`\s*\|\s*`(?:catalogue/)?([A-Za-z0-9_/]+/)`\s*\|")
ANY_INCLUDE = re.compile(r'^\s*#\s*include\s*"catalogue/([^"]*)"')


def read_line_folders(root):
    """({folder/: kind}, {(from folder/, to folder/)}) from the section
    "## Line folders" of docs/catalogue-model.md; the folders relative to
    catalogue/, each ending in "/"."""
    kinds = {}
    recorded = set()
    in_section = False
    for line in (root / "docs" / "catalogue-model.md").read_text().splitlines():
        if line.startswith("## "):
            in_section = line.strip() == LINE_SECTION
            continue
        if not in_section:
            continue
        row = KIND_ROW.match(line)
        if row:
            kinds[row.group(1)] = row.group(2)
            continue
        row = RECORDED_ROW.match(line)
        if row:
            recorded.add((row.group(1), row.group(2)))
    return kinds, recorded


def unit_of(rel, kinds, divided):
    """The folder of kinds that holds rel (a path under catalogue/): the
    longest one that rel starts with; None outside the divided folders, ""
    inside one but in no folder of the table."""
    top = rel.split("/", 1)[0] + "/"
    if top not in divided:
        return None
    best = ""
    for folder in kinds:
        if rel.startswith(folder) and len(folder) > len(best):
            if folder == top and "/" in rel[len(top):]:
                continue
            best = folder
    return best


def line_folder_violations(root):
    kinds, recorded = read_line_folders(root)
    if not kinds:
        return []
    divided = {folder.split("/", 1)[0] + "/" for folder in kinds}
    catalogue = root / "catalogue"
    bad = []
    used = set()
    unknown = set()
    for top in sorted(divided):
        for path in sorted(p for p in (catalogue / top).rglob("*") if p.suffix in SOURCE_SUFFIXES):
            rel = path.relative_to(catalogue).as_posix()
            if unit_of(rel, kinds, divided) == "":
                unknown.add(rel.rsplit("/", 1)[0] + "/")
    for folder in sorted(unknown):
        bad.append(f"catalogue/{folder}: folder has no kind under '{LINE_SECTION}' in docs/catalogue-model.md")
    for path in sorted(p for p in catalogue.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        rel = path.relative_to(catalogue).as_posix()
        source = unit_of(rel, kinds, divided)
        if not source or kinds[source] == "table":
            continue
        for number, line in source_lines(path):
            m = ANY_INCLUDE.match(line)
            if not m:
                continue
            target = unit_of(m.group(1), kinds, divided)
            if not target or target == source or kinds[target] != "line":
                continue
            where = f"catalogue/{rel}:{number}"
            if kinds[source] == "shared":
                bad.append(f"{where}: the shared folder catalogue/{source} includes the line's folder "
                           f"catalogue/{target}")
            elif (source, target) in recorded:
                used.add((source, target))
            else:
                bad.append(f"{where}: the line's folder catalogue/{source} includes another line's folder "
                           f"catalogue/{target}, which docs/catalogue-model.md does not record")
    for source, target in sorted(recorded - used):
        if not (catalogue / source).is_dir() or not (catalogue / target).is_dir():
            continue
        bad.append(f"docs/catalogue-model.md: the recorded include of catalogue/{target} from "
                   f"catalogue/{source} is no longer made (take the row out)")
    return bad


def forward_declarable(text, cls):
    """True when every use of cls in text is a pointer, a reference or a declaration."""
    body = QT_CLASS_INCLUDE.sub(" ", strip_comments(text))
    uses = list(re.finditer(rf"\b{cls}\b", body))
    if not uses:
        return True
    for m in uses:
        before = body[:m.start()].rstrip()
        after = body[m.end():].lstrip()
        if before.endswith("class"):
            continue
        if re.match(r"(const\s*)?[*&]", after):
            continue
        return False
    return True


def program_report(root):
    found = []
    for top in PROGRAM:
        if not (root / top).is_dir():
            continue
        for path in sorted((root / top).rglob("*.h")):
            text = path.read_text(errors="replace")
            for m in QT_CLASS_INCLUDE.finditer(strip_comments(text)):
                if forward_declarable(text, m.group(1)):
                    found.append(f"{path.relative_to(root).as_posix()}: <{m.group(1)}>")
    return found


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    report = program_report(root)
    if report:
        print("Program headers including a Qt header where a forward declaration would do:")
        for line in report:
            print("  " + line)
    else:
        print("No program header includes a Qt header that a forward declaration would replace.")
    checks = [(core_violations, "GUI or OpenGL headers in core libraries:",
               "Core libraries include no GUI or OpenGL headers.")]
    if (root / "catalogue").is_dir():
        checks += [(catalogue_violations, "Catalogue includes against the levels of docs/catalogue-model.md:",
                    "Every catalogue folder includes only its own level and those below."),
                   (line_folder_violations, "Catalogue includes against the line folders of docs/catalogue-model.md:",
                    "Every line's folder includes only its own, the shared folders and the recorded lines.")]
    status = 0
    for check, failed, passed in checks:
        bad = check(root)
        if bad:
            print(failed)
            for line in bad:
                print("  " + line)
            status = 1
        else:
            print(passed)
    return status


if __name__ == "__main__":
    sys.exit(main())
