#!/usr/bin/env python3
"""Splits one target's sources into unity batches that cannot see each
other's file-local names.

A unity batch compiles several .cpp files as one, so a name one file keeps to
itself (in an anonymous namespace, static, a file-scope constant or type, a
using-declaration or -directive, or a macro) becomes visible to the files after it. Two such
files may then fail to compile, or, worse, a call may quietly pick the other
file's overload. This script keeps apart any two files where one's local
names appear anywhere in the other's code, and files with different
file-scope using-directives; a file that defines a macro gets a batch of its
own. It reads a list of "<target> <file>" lines and prints, for each, the
batch the file goes in within its target ("<target> <batch> <file>"), at
most BATCH files a batch. All targets in one run: each file is read once.

usage: unity_groups.py BATCH LIST
"""
import re
import sys

KEYWORDS = {
    "operator", "return", "if", "for", "while", "switch", "const", "int", "void", "auto", "static",
    "constexpr", "inline", "template", "typename", "namespace", "extern", "TEST", "TEST_F", "TEST_P",
    "TYPED_TEST", "INSTANTIATE_TEST_SUITE_P", "main", "sizeof", "decltype", "alignas", "noexcept",
}
TYPE_DEF = re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[\w+\]\]\s*)?(\w+)\s*(?:final\s*)?(?:[:{;]|$)")
ALIAS = re.compile(r"^(?:template\s*<.*>\s*)?using\s+(\w+)\s*=")
USING_NS = re.compile(r"^using\s+namespace\s+([\w:]+)\s*;")
USING_DECL = re.compile(r"^using\s+(?:typename\s+)?[\w:]*::(\w+)\s*;")
# A declaration at namespace scope: specifiers and a type, then the name,
# then "(" (function), "[", "=", "{" or ";" (variable). A qualified name
# (Class::Member) defines something declared elsewhere and is left out.
DECL = re.compile(r"^(?:\[\[[\w:]+\]\]\s*)?(?:template\s*<.*>\s*)?[\w:<>,\*&\s]*?[\w>\*&]\s+[\*&]*(?<!::)\b(\w+)\s*(\(|\[|=|\{|;)")
STRING = re.compile(r'R"(\w*)\((?:.|\n)*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')
COMMENT = re.compile(r"//[^\n]*|/\*(?:.|\n)*?\*/")
IDENT = re.compile(r"\b[A-Za-z_]\w*\b")
NAMESPACE_OPEN = re.compile(r"\bnamespace(\s+[\w:]+)?\s*\{")


def strip(text):
    def blank(m):
        return "".join("\n" if c == "\n" else " " for c in m.group(0)) if m.group(0).startswith("/") else '""'
    text = COMMENT.sub(lambda m: "".join("\n" if c == "\n" else " " for c in m.group(0)), text)
    return STRING.sub('""', text)


def scan(path):
    """(local names, using-directives, defines a macro, identifiers)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip(f.read())
    local, usings, macro = set(), set(), False
    stack = []  # per open brace: "anon", "named" or "block"
    for line in text.split("\n"):
        stripped = line.strip()
        if stripped.startswith("#"):
            if re.match(r"#\s*define\b", stripped):
                macro = True
            continue
        at_namespace_scope = all(s != "block" for s in stack)
        in_anon = "anon" in stack
        if at_namespace_scope and line[:1] not in ("", " ", "\t", "}") and not stripped.startswith("namespace"):
            m = USING_NS.match(stripped)
            if m:
                usings.add(m.group(1))
            else:
                names = []
                m = TYPE_DEF.match(stripped) or ALIAS.match(stripped) or USING_DECL.match(stripped)
                if m:
                    names.append(m.group(1))
                else:
                    m = DECL.match(stripped)
                    if m:
                        is_function = m.group(2) == "("
                        internal = in_anon or re.match(r"(?:\w+\s+)*static\b", stripped)
                        constant = re.match(r"(?:static\s+|inline\s+)*(?:constexpr|const)\b", stripped)
                        if internal or (constant and not is_function):
                            names.append(m.group(1))
                local.update(n for n in names if n not in KEYWORDS)
        pos = 0
        while True:
            m_ns = NAMESPACE_OPEN.search(line, pos)
            m_open = line.find("{", pos)
            m_close = line.find("}", pos)
            candidates = [p for p in (m_open, m_close) if p >= 0]
            if not candidates:
                break
            first = min(candidates)
            if first == m_close:
                if stack:
                    stack.pop()
                pos = first + 1
            elif m_ns and m_ns.end() - 1 == first:
                stack.append("named" if m_ns.group(1) else "anon")
                pos = first + 1
            else:
                # extern "C" { keeps namespace scope
                stack.append("named" if re.search(r'extern\s*""\s*$', line[:first]) else "block")
                pos = first + 1
    return local, frozenset(usings), macro, set(IDENT.findall(text))


def batches(files, scanned, batch):
    groups = []  # [using-set, members, alone]
    for f in files:
        local, usings, macro, idents = scanned[f]
        placed = False
        if not macro:
            for group in groups:
                if group[0] != usings or len(group[1]) >= batch or group[2]:
                    continue
                clash = False
                for other in group[1]:
                    o_local, _, _, o_idents = scanned[other]
                    if local & o_idents or o_local & idents:
                        clash = True
                        break
                if not clash:
                    group[1].append(f)
                    placed = True
                    break
        if not placed:
            groups.append([usings, [f], macro])
    return [group[1] for group in groups]


def main():
    batch = max(1, int(sys.argv[1]))
    targets = {}
    with open(sys.argv[2], encoding="utf-8") as f:
        for line in f:
            target, _, path = line.rstrip("\n").partition(" ")
            if path:
                targets.setdefault(target, []).append(path)
    scanned = {}
    for files in targets.values():
        for path in files:
            if path not in scanned:
                scanned[path] = scan(path)
    for target, files in targets.items():
        for number, group in enumerate(batches(files, scanned, batch)):
            for path in group:
                print(target, number, path)


if __name__ == "__main__":
    main()
