#!/usr/bin/env python3
"""Writes the plug-in's help documents (data/plugin/docs/*.pdf) from the texts
below: plain one-font PDF pages, the grips' document with its named
destination. Run it again after changing a text; the files are committed."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.join(HERE, "..", "data", "plugin", "docs")

LUMO = [[
    ("h", "Lumo sliding doors"),
    ("p", "A Lumo door system runs on its floor rail and is held at the top by its ceiling rail."),
    ("p", "Place a system from the Sliding doors page: choose the Lumo tab, measure the opening"),
    ("p", "and let the wizard divide it into doors. Each door can be split into segments."),
    ("h", "Changing a door"),
    ("p", "Right-click a door for its menu: sizes, segments, door properties (dampers, blocking)"),
    ("p", "and copying its division onto the other doors of its group."),
    ("p", "Colours are dropped onto a segment from the Colours tab of the frame."),
    ("h", "Grips and locks"),
    ("p", "The onlaying open grip and the third-generation grip are fitted on the door's"),
    ("p", "profile; the swivel lock locks every door of the system at once."),
]]

GRIPS = [[
    ("h", "Grips of the sliding doors"),
    ("p", "Every door style brings its own grips. The grip's menu deletes it; its colour"),
    ("p", "follows the profile colour of the door."),
    ("p", "The next page describes the Lumo grips."),
], [
    ("h", "Lumo grips"),
    ("p", "The onlaying open grip is screwed onto the door's vertical profile, the"),
    ("p", "third-generation grip is clicked into it. Both are listed on the order with"),
    ("p", "the door they belong to; a door holds one grip on each side at most."),
]]

# The grips' page that the grip menus open.
GRIP_DESTINATION = "named_dest.indd:Test1:17"


def escaped(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def page_stream(lines):
    out = ["BT", "/F1 12 Tf", "72 770 Td"]
    for kind, text in lines:
        size = 16 if kind == "h" else 11
        gap = 26 if kind == "h" else 16
        out.append("0 -%d Td" % gap)
        out.append("/F1 %d Tf (%s) Tj" % (size, escaped(text)))
    out.append("ET")
    return "\n".join(out).encode("latin-1")


def write_pdf(path, title, pages, destinations):
    objects = []  # object bodies; object n is objects[n - 1]

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    pages_obj = add(None)
    font = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    page_ids = []
    for lines in pages:
        stream = page_stream(lines)
        content = add(b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream")
        page_ids.append(add(("<< /Type /Page /Parent %d 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 %d 0 R >> >> /Contents %d 0 R >>"
                             % (pages_obj, font, content)).encode()))
    objects[pages_obj - 1] = ("<< /Type /Pages /Kids [%s] /Count %d >>"
                              % (" ".join("%d 0 R" % p for p in page_ids), len(page_ids))).encode()
    names = ""
    if destinations:
        pairs = " ".join("(%s) [%d 0 R /XYZ 0 842 0]" % (escaped(name), page_ids[index])
                         for name, index in sorted(destinations.items()))
        names = " /Names << /Dests << /Names [%s] >> >>" % pairs
    objects[catalog - 1] = ("<< /Type /Catalog /Pages %d 0 R%s >>" % (pages_obj, names)).encode()
    info = add(("<< /Title (%s) /Producer (ZEL2) >>" % escaped(title)).encode())

    data = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(data))
        data += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(data)
    data += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        data += b"%010d 00000 n \n" % offset
    data += (b"trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n"
             % (len(objects) + 1, catalog, info, xref))
    with open(path, "wb") as f:
        f.write(data)


def main():
    os.makedirs(DOCS, exist_ok=True)
    write_pdf(os.path.join(DOCS, "Lumo.pdf"), "Lumo sliding doors", LUMO, {})
    write_pdf(os.path.join(DOCS, "named_dest.pdf"), "Grips of the sliding doors", GRIPS, {GRIP_DESTINATION: 1})
    return 0


if __name__ == "__main__":
    sys.exit(main())
