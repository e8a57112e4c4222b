#!/usr/bin/env python3
"""Sums build step times of a .ninja_log by source folder and lists the slowest steps."""
import collections
import sys


def main(path, top=15):
    last = {}
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            start, end, _mtime, output, _hash = line.rstrip("\n").split("\t")
            last[output] = (int(end) - int(start)) / 1000.0
    folders = collections.Counter()
    kinds = collections.Counter()
    for output, secs in last.items():
        parts = output.split("/")
        folder = parts[0] if len(parts) > 1 else "(top)"
        if folder == "tests" and len(parts) > 2:
            folder = "tests"
        folders[folder] += secs
        if output.endswith((".o", ".gch", ".pch")):
            kinds["compile"] += secs
        elif "/bin/" in "/" + output or output.endswith((".so", ".a")) or output.startswith(("bin/", "lib/")):
            kinds["link"] += secs
        else:
            kinds["other"] += secs
    total = sum(folders.values())
    print(f"step time in all: {total:.0f} s ({', '.join(f'{k} {v:.0f} s' for k, v in kinds.most_common())})")
    for folder, secs in folders.most_common():
        print(f"  {folder:<12} {secs:8.0f} s  {100 * secs / total:5.1f} %")
    print("slowest steps:")
    for output, secs in sorted(last.items(), key=lambda kv: -kv[1])[:top]:
        print(f"  {secs:6.1f} s  {output}")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 15)
