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

With --cross COMPILER each source is parsed by that compiler instead (a
cross compiler, such as aarch64-linux-gnu-g++), so the same pass shows that
the sources build for another processor: the system's library headers
(include folders under /usr) are searched after the cross compiler's own,
with the build machine's multiarch folder (/usr/include/<triplet>, for the
libraries' configuration headers) last. A source with code kept for the
build machine's processor alone (a preprocessor test naming __x86_64__ or
an _X86_ macro) is parsed a second time with the folder's own compiler, so
that code is parsed on its own too.

usage: compile-alone.py [--cross COMPILER] BUILD_FOLDER SOURCE_ROOT JOBS [FOLDER...]
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# Options that name the object or its dependency file, with their argument.
WITH_ARGUMENT = {"-o", "-MF", "-MT", "-MQ"}
# Options that ask for a dependency file.
ALONE = {"-MD", "-MMD"}
# Include options whose folder a cross parse searches after its own headers.
INCLUDE = {"-I", "-isystem"}
# Defined in a cross parse: the build machine's SDL configuration header
# says <immintrin.h> is there, which only x86 compilers have; SDL's own
# switch leaves it out.
CROSS_DEFINES = ["-DSDL_DISABLE_IMMINTRIN_H"]
# A preprocessor test for the build machine's processor.
HOST_ONLY = re.compile(r"^\s*#\s*(?:el)?if.*(?:__x86_64__|_X86_)", re.MULTILINE)


def system_folder(path):
    return path == "/usr" or path.startswith("/usr/")


def syntax_line(entry, cross=None, multiarch=None):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    out = []
    after = []
    skip = False
    folder_of = None
    for arg in args:
        if skip:
            skip = False
        elif folder_of is not None:
            if system_folder(arg):
                after.extend(["-idirafter", arg])
            else:
                out.extend([folder_of, arg])
            folder_of = None
        elif cross and arg in INCLUDE:
            folder_of = arg
        elif cross and arg.startswith("-I") and system_folder(arg[2:]):
            after.extend(["-idirafter", arg[2:]])
        elif arg in WITH_ARGUMENT:
            skip = True
        elif arg in ALONE:
            continue
        elif arg == "-c":
            out.append("-fsyntax-only")
        else:
            out.append(arg)
    if cross:
        out[0] = cross
        out[1:1] = CROSS_DEFINES + after + (["-idirafter", f"/usr/include/{multiarch}"] if multiarch else [])
    return out


def run(job):
    entry, line = job
    result = subprocess.run(line, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], line[0], result.returncode, result.stdout + result.stderr


def host_only(entry):
    path = os.path.join(entry["directory"], entry["file"])
    with open(path, encoding="utf-8", errors="replace") as f:
        return HOST_ONLY.search(f.read()) is not None


def main():
    args = sys.argv[1:]
    cross = None
    if args[:1] == ["--cross"] and len(args) >= 2:
        cross = args[1]
        args = args[2:]
    if len(args) < 3:
        sys.stderr.write(__doc__)
        return 2
    build, root, jobs = args[0], os.path.realpath(args[1]), int(args[2])
    folders = [os.path.join(root, folder) + os.sep for folder in args[3:]] or [root + os.sep]
    multiarch = None
    if cross:
        found = subprocess.run(["gcc", "-print-multiarch"], capture_output=True, text=True)
        multiarch = found.stdout.strip() or None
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
    jobs_list = [(entry, syntax_line(entry, cross, multiarch)) for entry in chosen]
    native = 0
    if cross:
        for entry in chosen:
            if host_only(entry):
                jobs_list.append((entry, syntax_line(entry)))
                native += 1
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, compiler, code, output in pool.map(run, jobs_list):
            if code != 0 or output:
                sys.stdout.write(f"== {os.path.relpath(path, root)} ({os.path.basename(compiler)})\n{output}")
            if code != 0:
                failed += 1
    summary = f"{len(chosen)} sources parsed alone"
    if cross:
        summary += f" by {os.path.basename(cross)}, {native} of them by the build's own compiler too"
    print(f"{summary}, {failed} parses failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
