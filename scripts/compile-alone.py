#!/usr/bin/env python3
"""Parses every source of a build folder configured without unity batches on
its own, syntax only, and reports the ones that fail.

In a unity batch a source sees the headers the sources before it included,
so one that leans on an include it does not make builds in its batch and
fails alone. This reads the folder's compile_commands.json, turns each
compile line into a -fsyntax-only run (no object, no dependency file) and
runs them JOBS at a time. A source compiled into several targets is parsed
once, with its first target's line. Given FOLDERs (of SOURCE_ROOT), only the
sources under them are parsed.

usage: compile-alone.py BUILD_FOLDER SOURCE_ROOT JOBS [FOLDER...]
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

# Options that name the object or its dependency file, with their argument.
WITH_ARGUMENT = {"-o", "-MF", "-MT", "-MQ"}
# Options that ask for a dependency file.
ALONE = {"-MD", "-MMD"}


def syntax_line(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
        elif arg in WITH_ARGUMENT:
            skip = True
        elif arg in ALONE:
            continue
        elif arg == "-c":
            out.append("-fsyntax-only")
        else:
            out.append(arg)
    return out


def run(entry):
    result = subprocess.run(syntax_line(entry), cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], result.returncode, result.stdout + result.stderr


def main():
    if len(sys.argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    build, root, jobs = sys.argv[1], os.path.realpath(sys.argv[2]), int(sys.argv[3])
    folders = [os.path.join(root, folder) + os.sep for folder in sys.argv[4:]] or [root + os.sep]
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    seen = set()
    chosen = []
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if not any(path.startswith(folder) for folder in folders):
            continue
        if path.startswith(os.path.realpath(build) + os.sep):
            continue
        if path in seen:
            continue
        seen.add(path)
        chosen.append(entry)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, code, output in pool.map(run, chosen):
            if code != 0 or output:
                sys.stdout.write(f"== {os.path.relpath(path, root)}\n{output}")
            if code != 0:
                failed += 1
    print(f"{len(chosen)} sources parsed alone, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
