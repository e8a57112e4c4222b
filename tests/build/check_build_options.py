#!/usr/bin/env python3
"""The options of the build folder it runs in: in a check build (ZEL_CHECK_BUILD,
CI's) the benchmarks' own units end on -O0 -g0 and the test and benchmark
programs link with --strip-debug (but in a sanitizer build); otherwise they keep
the build's -O2 -g1 and their debug information. The libraries and the program
keep -O2 -g1 and their debug information in every build.
Usage: check_build_options.py <build folder>"""
import json
import pathlib
import re
import sys


def cache_flag(build, name):
    found = re.search(r"^%s:BOOL=(\S+)$" % name, (build / "CMakeCache.txt").read_text(), re.M)
    return bool(found) and found.group(1).upper() in ("ON", "TRUE", "1", "YES")


def last_levels(command):
    """The -O and -g options that take effect: the last of each."""
    levels = re.findall(r"(?<=\s)-O\w*", command)
    debug = re.findall(r"(?<=\s)-g\w*", command)
    return (levels[-1] if levels else ""), (debug[-1] if debug else "")


def link_commands(build):
    """{output: link command} of build.ninja's executable links."""
    links = {}
    text = (build / "build.ninja").read_text()
    for block in re.finditer(r"^build (bin/\S+): CXX_EXECUTABLE_LINKER\S*[^\n]*\n((?:  [^\n]*\n)*)", text, re.M):
        links[block.group(1)] = block.group(2)
    return links


def main():
    build = pathlib.Path(sys.argv[1])
    check = cache_flag(build, "ZEL_CHECK_BUILD")
    sanitize = cache_flag(build, "ZEL_SANITIZE")
    faults = []
    units = json.loads((build / "compile_commands.json").read_text())

    def levels_of(pattern):
        found = [u for u in units if re.search(pattern, u["file"])]
        if not found:
            faults.append("no unit compiled from %s" % pattern)
        return {u["file"]: last_levels(u["command"]) for u in found}

    bench_expected = ("-O0", "-g0") if check else ("-O2", "-g1")
    # A build without the benchmarks (ZEL_BUILD_BENCH off, as the sanitizer's)
    # has no unit and no link of them to look at.
    bench = cache_flag(build, "ZEL_BUILD_BENCH")
    looked_at = ((r"/bench/.*\.(cxx|cpp)$", bench_expected),) if bench else ()
    looked_at += ((r"/catalogue/CMakeFiles/quorvane_core\.dir/.*\.(cxx|cpp)$", ("-O2", "-g1")),
                  (r"/Main/CMakeFiles/zel2window\.dir/.*\.(cxx|cpp)$", ("-O2", "-g1")))
    for where, expected in looked_at:
        for file, got in levels_of(where).items():
            if got != expected:
                faults.append("%s compiles with %s %s, not %s %s" % ((file,) + got + expected))

    links = link_commands(build)
    strip = check and not sanitize
    chosen = {"bin/catalogue_doors_tests": strip, "bin/util_tests": strip, "bin/ZEL2": False}
    chosen.update({name: strip for name in links if name.startswith("bin/bench_")})
    if bench and not any(name.startswith("bin/bench_") for name in links):
        faults.append("no link of a benchmark in build.ninja")
    for name, stripped in sorted(chosen.items()):
        if name not in links:
            faults.append("no link of %s in build.ninja" % name)
        elif ("--strip-debug" in links[name]) != stripped:
            faults.append("%s links %s --strip-debug" % (name, "without" if stripped else "with"))
    print("ZEL_CHECK_BUILD %s, ZEL_SANITIZE %s, ZEL_BUILD_BENCH %s: %d units, %d links looked at" %
          ("ON" if check else "OFF", "ON" if sanitize else "OFF", "ON" if bench else "OFF", len(units), len(chosen)))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
