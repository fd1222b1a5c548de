#!/usr/bin/env python3
"""Fails when a QtTest class skips in initTestCase().

All classes of a test program run in one process, and Qt 6.4 keeps a skip raised in
initTestCase(): every class that runs after it in that process then runs no function and
reports nothing, so its tests silently stop running. A class skips per function (in init())
instead. Usage: check_init_skips.py <tests folder>
"""
import pathlib
import re
import sys


def body(text, start):
    """The text of the brace block that opens at or after start."""
    open_at = text.find("{", start)
    if open_at < 0:
        return ""
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[open_at:i + 1]
    return text[open_at:]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = []
    for path in sorted(root.rglob("*.cpp")):
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in re.finditer(r"void\s+initTestCase\s*\(\s*\)", text):
            if "QSKIP" in body(text, match.end()):
                line = text.count("\n", 0, match.start()) + 1
                found.append(f"{path}:{line}: QSKIP in initTestCase(); skip in init() instead")
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
