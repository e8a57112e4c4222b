#!/usr/bin/env python3
"""Include layering of the source tree.

Fails when a core-library source (util/, graphics/, platform/, modelbase/, except
the Qt-bound folders modelbase/ui/ and platform/ui/qt/) includes a Qt, OpenGL or
windowing header.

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
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            rel = path.relative_to(root).as_posix()
            if any(rel.startswith(e) for e in CORE_EXCEPTIONS):
                continue
            for m in GUI_INCLUDE.finditer(strip_comments(path.read_text(errors="replace"))):
                bad.append(f"{rel}: #include <{m.group(1)}>")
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
    bad = core_violations(root)
    if bad:
        print("GUI or OpenGL headers in core libraries:")
        for line in bad:
            print("  " + line)
        return 1
    print("Core libraries include no GUI or OpenGL headers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
