#!/usr/bin/env python3
"""The layer check against small CMake projects: the layers that hold pass, each way of reaching
past a floor is found."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CMAKE_DIR = os.path.realpath(os.path.join(ROOT, "cmake"))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import check_layers  # noqa: E402


def library(name, links, includes=""):
    """The CMakeLists.txt of libs/<name>: one source and one header, the folder and any further
    include folders given."""
    return (f"add_library({name} STATIC {name}.cpp {name}.h)\n"
            f"target_include_directories({name} PUBLIC ${{CMAKE_CURRENT_SOURCE_DIR}} {includes})\n"
            f"target_link_libraries({name} PUBLIC {links})\n")


# common/low (kvlow) below libs/mid (mid) below libs/high (high); libs/side stands on kvlow only.
BASE = {
    "CMakeLists.txt": """
        cmake_minimum_required(VERSION 3.25)
        project(layers LANGUAGES CXX)
        add_subdirectory(common)
        add_subdirectory(libs/mid)
        add_subdirectory(libs/high)
        add_subdirectory(libs/side)
        add_subdirectory(tests)
        include(${KV_CMAKE}/KvLinkGraph.cmake)
        kv_write_link_graph(${CMAKE_BINARY_DIR}/kv-link-graph.txt)
    """,
    "common/CMakeLists.txt": """
        add_library(kvlow STATIC low/low.cpp low/low.h)
        target_include_directories(kvlow PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    """,
    "common/low/low.h": "#pragma once\n",
    "common/low/low.cpp": '#include "low.h"\n#include <vector>\n',
    "libs/mid/CMakeLists.txt": library("mid", "kvlow"),
    "libs/mid/mid.h": '#pragma once\n#include "low/low.h"\n',
    "libs/mid/mid.cpp": '#include "mid.h"\n',
    "libs/high/CMakeLists.txt": library("high", "mid"),
    "libs/high/high.h": '#pragma once\n#include "mid.h"\n',
    "libs/high/high.cpp": '#include "high.h"\n#include "low/low.h"\n',
    "libs/side/CMakeLists.txt": library("side", "kvlow", "${CMAKE_SOURCE_DIR}/libs"),
    "libs/side/side.h": "#pragma once\n",
    "libs/side/side.cpp": '#include "side.h"\n',
    # Test programs stand on top and are not checked: this one reaches a library it does not link.
    "tests/CMakeLists.txt": """
        add_executable(t t.cpp)
        target_link_libraries(t PRIVATE side)
    """,
    "tests/t.cpp": '#include "side.h"\n#include "../libs/high/high.h"\nint main() {}\n',
}


def configure(tmp, changes, ask=True):
    """The small project with the given changes, configured in tmp/build; ask: whether the folder
    asks for the code model before it is configured."""
    files = dict(BASE)
    files.update(changes)
    src, build = os.path.join(tmp, "src"), os.path.join(tmp, "build")
    for rel, text in files.items():
        path = os.path.join(src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(textwrap.dedent(text))
    if ask:
        os.makedirs(os.path.join(build, ".cmake", "api", "v1", "query"))
        open(os.path.join(build, ".cmake", "api", "v1", "query", "codemodel-v2"), "w").close()
    subprocess.run(["cmake", "-S", src, "-B", build, "-DKV_CMAKE=" + CMAKE_DIR], check=True,
                   stdout=subprocess.DEVNULL)
    return build


def findings(changes):
    with tempfile.TemporaryDirectory() as tmp:
        source, targets, edges, _ = check_layers.load_codemodel(configure(tmp, changes))
        return check_layers.check(source, targets, edges)


def run_check(tmp, changes, ask=True):
    """The check run as `make test` runs it: its exit code and what it printed."""
    build = configure(tmp, changes, ask)
    proc = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "check_layers.py"), build],
                          capture_output=True, text=True)
    return proc.returncode, proc.stdout + proc.stderr, build


class CheckLayers(unittest.TestCase):
    def test_layers_that_hold_pass(self):
        self.assertEqual(findings({}), [])

    def test_a_header_of_a_library_above_is_found(self):
        cases = {
            # The core reaches a widget through the include folder every library shares.
            "low.cpp through the shared folder": (
                {"common/low/low.cpp": '#include "low.h"\n#include "../../libs/mid/mid.h"\n'},
                "common/low/low.cpp:2: kvlow includes libs/mid/mid.h of a library above it (mid)"),
            # A header, not a source, and a library two floors up.
            "mid.h by a relative path": (
                {"libs/mid/mid.h": '#pragma once\n#include "../high/high.h"\n'},
                "libs/mid/mid.h:2: mid includes libs/high/high.h of a library above it (high)"),
            # Beside it: side may find mid/mid.h through its include folders, but does not link mid.
            "a library beside it": (
                {"libs/side/side.cpp": '#include "side.h"\n#include "mid/mid.h"\n'},
                "libs/side/side.cpp:2: side includes libs/mid/mid.h of mid, which it does not stand on"),
        }
        for label, (change, expected) in cases.items():
            with self.subTest(label):
                self.assertEqual(findings(change), [expected])

    def test_the_link_graph_keeps_its_floors(self):
        # common/ standing on libs/: the form support on the storage layer.
        got = findings({"common/CMakeLists.txt": BASE["common/CMakeLists.txt"] +
                        "add_library(kvup STATIC up.cpp)\ntarget_link_libraries(kvup PUBLIC mid)\n",
                        "common/up.cpp": "\n"})
        self.assertEqual(got, ["kvup (common) stands on mid (libs/mid), a higher folder"])
        # Two libraries standing on each other.
        got = findings({"libs/side/CMakeLists.txt": BASE["libs/side/CMakeLists.txt"] +
                        "target_link_libraries(side PUBLIC high)\ntarget_link_libraries(mid PUBLIC side)\n"})
        self.assertIn("high (libs/high) and mid (libs/mid) stand on each other", got)
        self.assertIn("high (libs/high) and side (libs/side) stand on each other", got)
        self.assertIn("mid (libs/mid) and side (libs/side) stand on each other", got)


    def test_edges_it_cannot_follow_are_named(self):
        # A link that depends on the configuration, and a name that is no target (a misspelt one
        # looks the same): neither is in the link graph, both are said.
        with tempfile.TemporaryDirectory() as tmp:
            code, out, _ = run_check(tmp, {"libs/side/CMakeLists.txt": BASE["libs/side/CMakeLists.txt"] +
                                           "target_link_libraries(side PUBLIC $<$<CONFIG:Debug>:mid> hihg)\n"})
        self.assertEqual(code, 0, out)
        self.assertIn("not followed: side links $<$<CONFIG:Debug>:mid>", out)
        self.assertIn("not followed: side links hihg", out)
        self.assertIn("the layers hold", out)

    def test_a_folder_without_its_code_model_is_refused_not_configured_again(self):
        with tempfile.TemporaryDirectory() as tmp:
            code, out, build = run_check(tmp, {}, ask=False)
            self.assertNotEqual(code, 0)
            self.assertIn("holds no code model", out)
            self.assertFalse(os.path.exists(os.path.join(build, ".cmake", "api", "v1", "reply")))


if __name__ == "__main__":
    unittest.main()
