#!/usr/bin/env python3
"""The record of decisions: docs/decisions/*.md, one file per product area,
indexed under "## Decisions" of docs/catalogue-model.md.

    check_decisions.py <source tree>

Fails, naming file and line, when a D-number stands in two rows (in one file
or two), when an area file is not in the index or the index names a file that
is not there, or when a decision row stands outside the area files."""
import pathlib
import re
import sys

ROW = re.compile(r"^\| D-(\d+) \|")
INDEX_LINK = re.compile(r"\]\(decisions/([^)]+\.md)\)")


def problems(root):
    root = pathlib.Path(root)
    model = root / "docs" / "catalogue-model.md"
    folder = root / "docs" / "decisions"
    bad = []
    if not model.is_file():
        return [f"{model}: missing"]
    indexed = []
    in_decisions = False
    for number, line in enumerate(model.read_text().splitlines(), 1):
        if line.startswith("## "):
            in_decisions = line.strip() == "## Decisions"
        if ROW.match(line):
            bad.append(f"docs/catalogue-model.md:{number}: D-{ROW.match(line).group(1)} stands outside "
                       "docs/decisions/ (add it to its area's file)")
        if in_decisions:
            indexed += INDEX_LINK.findall(line)
    files = sorted(p.name for p in folder.glob("*.md")) if folder.is_dir() else []
    if not indexed:
        bad.append("docs/catalogue-model.md: no index of docs/decisions/ under '## Decisions'")
    for name in indexed:
        if name not in files:
            bad.append(f"docs/catalogue-model.md: the index names docs/decisions/{name}, which is not there")
    for name in files:
        if name not in indexed:
            bad.append(f"docs/decisions/{name}: not in the index of docs/catalogue-model.md")
    seen = {}
    for name in files:
        for number, line in enumerate((folder / name).read_text().splitlines(), 1):
            m = ROW.match(line)
            if not m:
                continue
            where = f"docs/decisions/{name}:{number}"
            if m.group(1) in seen:
                bad.append(f"{where}: D-{m.group(1)} stands twice (also {seen[m.group(1)]})")
            else:
                seen[m.group(1)] = where
    return bad


def main():
    bad = problems(sys.argv[1] if len(sys.argv) > 1 else ".")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
