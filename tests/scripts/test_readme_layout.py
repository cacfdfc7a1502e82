#!/usr/bin/env python3
"""The README's layout names every folder of the sources, and names none that is not there."""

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


class ReadmeLayout(unittest.TestCase):
    def test_every_source_folder_is_named(self):
        named = set(layout())
        self.assertEqual([f for f in folders() if f not in named], [])

    def test_every_named_path_exists(self):
        self.assertEqual([p for p in layout() if not os.path.exists(os.path.join(ROOT, p))], [])


if __name__ == "__main__":
    unittest.main()
