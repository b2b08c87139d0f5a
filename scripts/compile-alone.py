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

The FOLDERs after --native are parsed by the folder's own compiler alone,
even with --cross (the tests, tools and benchmarks: what is made for the
build machine only). A target's precompiled header (CMake's cmake_pch.hxx,
which its every compile line includes first, as the build does) is made
once before its sources are parsed, so each parse reads it instead of
parsing the header again; what a source sees is the same either way.

usage: compile-alone.py [--cross COMPILER] BUILD_FOLDER SOURCE_ROOT JOBS [FOLDER...]
                        [--native FOLDER...]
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
        elif cross and arg == "-Winvalid-pch":
            # A precompiled header is made for the build machine; a cross
            # parse passes it over and reads the header's text.
            continue
        else:
            out.append(arg)
    if cross:
        out[0] = cross
        out[1:1] = CROSS_DEFINES + after + (["-idirafter", f"/usr/include/{multiarch}"] if multiarch else [])
    return out


def run(job):
    entry, line, before = job
    if before is not None:
        before.result()
    result = subprocess.run(line, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], line[0], result.returncode, result.stdout + result.stderr


def host_only(entry):
    path = os.path.join(entry["directory"], entry["file"])
    with open(path, encoding="utf-8", errors="replace") as f:
        return HOST_ONLY.search(f.read()) is not None


def forced_header(line):
    """The precompiled header a compile line includes first, or None."""
    for i, arg in enumerate(line[:-1]):
        if arg == "-include" and os.path.basename(line[i + 1]) == "cmake_pch.hxx":
            return line[i + 1]
    return None


def header_lines(entries):
    """The compile lines that make each precompiled header, by its path."""
    lines = {}
    for entry in entries:
        if not entry["file"].endswith("cmake_pch.hxx.cxx"):
            continue
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        if os.path.basename(args[0]) == "ccache":
            args = args[1:]
        header = forced_header(args)
        if header is not None:
            lines[os.path.realpath(os.path.join(entry["directory"], header))] = (entry, args)
    return lines


def own_header(line, cross, makers):
    """The precompiled header a parse by the folder's own compiler reads,
    when the folder's compile lines make one; a cross parse reads none."""
    header = forced_header(line)
    if header is None or line[0] == cross:
        return None
    header = os.path.realpath(header)
    return header if header in makers else None


def under(path, folders):
    return any(path.startswith(folder) for folder in folders)


def main():
    args = sys.argv[1:]
    cross = None
    if args[:1] == ["--cross"] and len(args) >= 2:
        cross = args[1]
        args = args[2:]
    native_folders = []
    if "--native" in args:
        at = args.index("--native")
        native_folders = args[at + 1:]
        args = args[:at]
    if len(args) < 3:
        sys.stderr.write(__doc__)
        return 2
    build, root, jobs = args[0], os.path.realpath(args[1]), int(args[2])
    folders = [os.path.join(root, folder) + os.sep for folder in args[3:]]
    native = [os.path.join(root, folder) + os.sep for folder in native_folders]
    if not folders and not native:
        folders = [root + os.sep]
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
        if not under(path, folders + native):
            continue
        if path.startswith(os.path.realpath(build) + os.sep):
            continue
        if path in seen:
            continue
        seen.add(path)
        chosen.append((entry, cross if not under(path, native) else None))
    jobs_list = [(entry, syntax_line(entry, by, multiarch)) for entry, by in chosen]
    twice = 0
    for entry, by in chosen:
        if by and host_only(entry):
            jobs_list.append((entry, syntax_line(entry)))
            twice += 1
    makers = header_lines(entries)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        # The headers are queued first, so a parse waits only on a header
        # already being made, and the parses that need none next, which
        # gives the headers time.
        made = {}
        for _, line in jobs_list:
            header = own_header(line, cross, makers)
            if header is not None and header not in made:
                entry, make = makers[header]
                made[header] = pool.submit(run, (entry, make, None))
        ordered = sorted(jobs_list, key=lambda job: own_header(job[1], cross, makers) is not None)
        parses = [pool.submit(run, (entry, line, made.get(own_header(line, cross, makers))))
                  for entry, line in ordered]
        for future in made.values():
            path, compiler, code, output = future.result()
            if code != 0:
                sys.stdout.write(f"== precompiled header {os.path.relpath(path, build)}\n{output}")
        for future in parses:
            path, compiler, code, output = future.result()
            if code != 0 or output:
                sys.stdout.write(f"== {os.path.relpath(path, root)} ({os.path.basename(compiler)})\n{output}")
            if code != 0:
                failed += 1
    summary = f"{len(chosen)} sources parsed alone"
    if cross:
        crossed = sum(1 for _, by in chosen if by)
        summary += f", {crossed} by {os.path.basename(cross)} ({twice} of them by the build's own compiler too)"
    print(f"{summary}, {len(made)} precompiled headers made, {failed} parses failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
