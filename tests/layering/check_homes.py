#!/usr/bin/env python3
"""A class's members are defined in the folder of the header that declares it.

Reads the class definitions of every header under catalogue/ and the member
definitions of every source there (`result class::member(...)` at the start of
a line, constructors, destructors and static data members alike). A source
that defines a member of a class declared in another folder fails the check,
naming the source, the line and the class's folder: whoever looks for the
class finds its header and its source side by side.

A class name declared in more than one folder is left out (the check cannot
tell which one a definition means). Pairs that still stand away from home are
listed in tests/layering/away_from_home.txt, one "source: class" per line; a
listed pair that no longer stands away fails too, so the list only shrinks.
"""
import collections
import pathlib
import re
import sys

CLASS = re.compile(
    r"^[ \t]*(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)"
    r"(?:\s+final)?\s*(?::(?!:)[^;{()]*)?\{", re.M)
DEFINITION = re.compile(
    r"^(?!\s)(?:[\w:<>,*&~\s]*?[\s*&])?(\w+)::(~?\w+|operator\W+)\s*\(|"
    r"^(?!\s)[\w:<>,*&\s]*?\s(\w+)::(\w+)\s*(?:\{|=|;)", re.M)
LIST = pathlib.Path("tests/layering/away_from_home.txt")


def strip_comments(text):
    """The text with its comments blanked, line breaks kept."""
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def class_folders(catalogue):
    """{class name: set of the folders whose headers define it}."""
    folders = collections.defaultdict(set)
    for header in sorted(catalogue.rglob("*.h")):
        text = strip_comments(header.read_text(errors="replace"))
        for m in CLASS.finditer(text):
            folders[m.group(1)].add(header.relative_to(catalogue).parts[0])
    return folders


def away_pairs(root):
    """{(source, class): (line, class folder)} for the members defined away from home."""
    catalogue = root / "catalogue"
    folders = class_folders(catalogue)
    pairs = {}
    for source in sorted(catalogue.rglob("*.cpp")):
        folder = source.relative_to(catalogue).parts[0]
        text = strip_comments(source.read_text(errors="replace"))
        for m in DEFINITION.finditer(text):
            name = m.group(1) or m.group(3)
            homes = folders.get(name)
            if not homes or len(homes) != 1:
                continue
            (home,) = homes
            if home != folder:
                key = (source.relative_to(root).as_posix(), name)
                if key not in pairs:
                    pairs[key] = (text.count("\n", 0, m.start(1 if m.group(1) else 3)) + 1, home)
    return pairs


def read_list(path):
    listed = set()
    if path.is_file():
        for line in path.read_text().splitlines():
            line = line.split("#", 1)[0].strip()
            if line:
                source, _, name = line.partition(":")
                listed.add((source.strip(), name.strip()))
    return listed


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    pairs = away_pairs(root)
    listed = read_list(root / LIST)
    status = 0
    new = sorted(k for k in pairs if k not in listed)
    if new:
        print("Members defined away from the folder of their class's header:")
        for source, name in new:
            line, home = pairs[(source, name)]
            print(f"  {source}:{line}: defines members of {name}, declared in catalogue/{home}/")
        status = 1
    stale = sorted(listed - set(pairs))
    if stale:
        print(f"Listed in {LIST.as_posix()} but no longer away from home (take the line out):")
        for source, name in stale:
            print(f"  {source}: {name}")
        status = 1
    if status == 0:
        print(f"Every member stands beside its class's header but the {len(listed)} listed pairs.")
    return status


if __name__ == "__main__":
    sys.exit(main())
