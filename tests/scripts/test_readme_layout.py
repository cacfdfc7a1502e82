#!/usr/bin/env python3
"""The README's layout names every folder of the sources, and names none that is not there; the
test sources follow its naming rule."""

import os
import re
import unittest

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def layout():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Layout\n", 1)[1].split("\n## ", 1)[0]
    # Entries are indented four spaces; their continuation lines are indented further.
    return [m.group(1).rstrip("/") for m in re.finditer(r"^    (\S+)", section, re.M)]


def folders():
    """The source folders: those of common/, app/ and tools/, those of libs/, and a library's part
    folders where the library is built in parts (a folder without sources of its own)."""
    out = []
    for top in ("common", "libs", "app", "tools"):
        for name in sorted(os.listdir(os.path.join(ROOT, top))):
            path = os.path.join(ROOT, top, name)
            if not os.path.isdir(path):
                continue
            files = os.listdir(path)
            if any(f.endswith((".cpp", ".c", ".h")) for f in files):
                out.append(f"{top}/{name}")
            else:
                out.extend(f"{top}/{name}/{sub}" for sub in sorted(files) if os.path.isdir(os.path.join(path, sub)))
    return out


TEST_MACRO = re.compile(r"^\s*(TEST|TEST_F|TEST_P|TYPED_TEST)\(", re.M)


def test_sources():
    """Each C++ source under tests/, and whether it defines tests."""
    out = []
    for folder, _, files in os.walk(os.path.join(ROOT, "tests")):
        for name in files:
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    out.append((os.path.relpath(path, ROOT), bool(TEST_MACRO.search(f.read()))))
    return sorted(out)


def misnamed(sources):
    """Sources that hold tests without the test_ prefix, and test_ sources that hold none."""
    return [p for p, tests in sources if tests != (os.path.basename(p).startswith("test_") and p.endswith(".cpp"))]


class ReadmeLayout(unittest.TestCase):
    def test_every_source_folder_is_named(self):
        named = set(layout())
        self.assertEqual([f for f in folders() if f not in named], [])

    def test_every_named_path_exists(self):
        self.assertEqual([p for p in layout() if not os.path.exists(os.path.join(ROOT, p))], [])

    def test_test_sources_follow_the_naming_rule(self):
        self.assertEqual(misnamed(test_sources()), [])
        # What the rule refuses: tests under another name, a test_ source without tests.
        self.assertEqual(
            misnamed([("tests/sql/load_test.cpp", True), ("tests/rules/tst_Listas.cpp", True),
                      ("tests/x/test_Helper.h", True), ("tests/x/test_vacio.cpp", False),
                      ("tests/x/test_Bien.cpp", True), ("tests/x/Fixture.cpp", False)]),
            ["tests/sql/load_test.cpp", "tests/rules/tst_Listas.cpp", "tests/x/test_Helper.h", "tests/x/test_vacio.cpp"])


if __name__ == "__main__":
    unittest.main()
