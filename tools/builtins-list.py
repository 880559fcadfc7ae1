#!/usr/bin/env python3
"""Writes docs/builtins.md: every builtin function that zorlib supplies, by
group, with the longest call form that the library takes and the tests that
call it. The list comes from data/zorvex.rsv (the names the translator
reserves for the library) and the test programs, so it stays what the product
does.

Usage: tools/builtins-list.py [--check]
  --check  fail (status 1) when docs/builtins.md differs from what would be
           written, so that a builtin added without the list is caught.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RSV = os.path.join(ROOT, "data", "zorvex.rsv")
OUT = os.path.join(ROOT, "docs", "builtins.md")
CASES = os.path.join(ROOT, "tests", "e2e", "cases")
TABLES = os.path.join(ROOT, "tests", "runtime", "fns")

# Groups that hold what the translator writes rather than what a user calls.
INTERNAL_GROUPS = ("Markers, values and members", "M spellings of the names replaced",
                   "Objective function arguments")
# Library names that the translator writes for statements and builders (M has
# no function of that name, or the user writes it as a statement).
INTERNAL_NAMES = {"cells", "istrue", "ramp", "forsize", "forelem", "mswitch", "mcase", "saveascii",
                  "loadascii", "loadif", "whos_line", "deleteM", "pauseM"}


def read_builtins():
    """(group title, [(name, n_in, n_out, varargin, varargout)]) in file order."""
    groups, section, title = [], None, None
    for line in open(RSV, encoding="utf-8"):
        line = line.strip()
        if line.startswith("["):
            section = line
            continue
        if section != "[reserved functions]":
            continue
        if line.startswith("% ---"):
            title = line[5:].strip().rstrip(".").split(". ")[0].split(" (")[0]
            groups.append((title, []))
            continue
        if not line or line.startswith("%") or not groups:
            continue
        fields = line.split()
        name = fields[0]
        if len(fields) < 7 or fields[1] != "function" or name.endswith("_") or name.isupper():
            continue
        if name in INTERNAL_NAMES or name.endswith("_cmd"):
            continue
        if any(title.startswith(g) for g in INTERNAL_GROUPS):
            continue
        groups[-1][1].append((fields[0], int(fields[2]), int(fields[3]), fields[4] == "1", fields[5] == "1"))
    return [(t, sorted(names)) for t, names in groups if names]


def test_programs():
    """(test name, text) of every end-to-end case's M-files and runtime table test."""
    for case in sorted(os.listdir(CASES)):
        folder = os.path.join(CASES, case)
        text = ""
        for f in sorted(os.listdir(folder)):
            if f.endswith(".m"):
                text += open(os.path.join(folder, f), encoding="utf-8", errors="replace").read()
        yield "e2e " + case, re.sub(r"%.*", "", text)
    for f in sorted(os.listdir(TABLES)):
        if f.endswith("_test.cpp"):
            yield "runtime " + f[:-len("_test.cpp")], open(os.path.join(TABLES, f), encoding="utf-8").read()


def form(n_in, n_out, varargin, varargout):
    def count(n, vary, what):
        if vary:
            return "any number of " + what + "s"
        if n == 0:
            return "no " + what + "s"
        return "up to %d %s%s" % (n, what, "" if n == 1 else "s")
    return count(n_in, varargin, "input") + "; " + count(n_out, varargout, "output")


def render():
    programs = list(test_programs())
    lines = ["# Builtin functions", "",
             "Every function below is part of zorlib and called directly by translated",
             "programs, printing what Octave 7.3 prints. \"Form\" is the longest call the",
             "library takes (every shorter one works too); \"Tested by\" names up to three",
             "tests that call the function (end-to-end cases in tests/e2e/cases, runtime",
             "tables in tests/runtime/fns). A name that is not here is looked up as an",
             "M-file on the search path.", "",
             "Written by `tools/builtins-list.py` from data/zorvex.rsv; a test checks that",
             "it is current.", ""]
    total = 0
    for title, names in read_builtins():
        lines += ["## " + title, "", "| name | form | tested by |", "|---|---|---|"]
        for name, n_in, n_out, vin, vout in names:
            call = re.compile(r"(?<![\w.'\"])" + re.escape(name) + r"\b")
            tests = [t for t, text in programs if call.search(text)][:3]
            lines.append("| `%s` | %s | %s |" % (name, form(n_in, n_out, vin, vout), ", ".join(tests) or "-"))
            total += 1
        lines.append("")
    lines.insert(2, "%d functions." % total)
    lines.insert(3, "")
    return "\n".join(lines)


def main():
    text = render()
    if "--check" in sys.argv[1:]:
        current = open(OUT, encoding="utf-8").read() if os.path.exists(OUT) else ""
        if current != text:
            sys.stderr.write("docs/builtins.md is not current: run tools/builtins-list.py\n")
            return 1
        return 0
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
