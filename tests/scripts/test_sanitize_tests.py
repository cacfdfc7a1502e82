#!/usr/bin/env python3
"""The sanitizer build's test runner runs a program again only when the leak checker crashed after
all its tests passed; any finding or other failure fails the run."""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "sanitize_tests.py")

# A ctest stand-in: the n-th call prints the n-th answer of the scenario, writes its failed list
# where ctest does and exits with its code; every call's arguments are kept.
FAKE_CTEST = textwrap.dedent("""\
    #!/usr/bin/env python3
    import json, os, sys
    work = os.environ["FAKE_CTEST_DIR"]
    calls = os.path.join(work, "calls.json")
    done = json.load(open(calls)) if os.path.exists(calls) else []
    answer = json.load(open(os.path.join(work, "scenario.json")))[len(done)]
    done.append(sys.argv[1:])
    json.dump(done, open(calls, "w"))
    build = sys.argv[sys.argv.index("--test-dir") + 1]
    os.makedirs(os.path.join(build, "Testing", "Temporary"), exist_ok=True)
    with open(os.path.join(build, "Testing", "Temporary", "LastTestsFailed.log"), "w") as f:
        f.write("".join(f"{i + 1}:{name}\\n" for i, name in enumerate(answer["failed"])))
    sys.stdout.write(answer["output"])
    sys.exit(answer["code"])
    """)

PASSED = "[==========] 3 tests from 1 test suite ran.\n[  PASSED  ] 3 tests.\n"
TRACER = ("Tracer caught signal 11: addr=0x633f0 pc=0x7f19ac4e80f0 sp=0x7f19a41dcd10\n"
          "==18518==LeakSanitizer has encountered a fatal error.\n")
LEAK = ("==9==ERROR: LeakSanitizer: detected memory leaks\n"
        "SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).\n")


def failed_run(blocks):
    """ctest's output for a run in which the given tests failed with the given outputs."""
    out = "      Start  1: storage_tests\n 1/3 Test  #1: storage_tests ....   Passed    1.00 sec\n"
    for i, (name, text) in enumerate(blocks, start=2):
        out += f"{i}/3 Test  #{i}: {name} ....***Failed   18.59 sec\n{text}"
    pct = 100 * (3 - len(blocks)) // 3
    return out + f"\n{pct}% tests passed, {len(blocks)} tests failed out of 3\n"


def answer(code, output, failed=()):
    return {"code": code, "output": output, "failed": list(failed)}


ALL_PASS = answer(0, "100% tests passed, 0 tests failed out of 1\n")


class SanitizeTests(unittest.TestCase):
    def run_script(self, scenario):
        with tempfile.TemporaryDirectory() as work:
            bindir = os.path.join(work, "bin")
            os.mkdir(bindir)
            fake = os.path.join(bindir, "ctest")
            with open(fake, "w") as f:
                f.write(FAKE_CTEST)
            os.chmod(fake, 0o755)
            with open(os.path.join(work, "scenario.json"), "w") as f:
                json.dump(scenario, f)
            env = dict(os.environ, FAKE_CTEST_DIR=work, PATH=bindir + os.pathsep + os.environ["PATH"])
            proc = subprocess.run([sys.executable, SCRIPT, os.path.join(work, "build"), "4"], env=env,
                                  capture_output=True, text=True)
            with open(os.path.join(work, "calls.json")) as f:
                calls = json.load(f)
        self.output = proc.stdout
        return proc.returncode, calls

    def test_a_run_that_passes_is_not_repeated(self):
        code, calls = self.run_script([ALL_PASS])
        self.assertEqual(code, 0)
        self.assertEqual(len(calls), 1)

    def test_a_leak_checker_crash_after_passing_tests_runs_that_program_again(self):
        code, calls = self.run_script([answer(8, failed_run([("shell_tests", PASSED + TRACER)]), ["shell_tests"]),
                                       ALL_PASS])
        self.assertEqual(code, 0)
        self.assertEqual(len(calls), 2)
        self.assertEqual(calls[1][calls[1].index("-R") + 1], "^shell_tests$")
        # The rerun is said in a line of its own, to be counted across CI runs.
        self.assertIn("sanitize_tests: 1 test program(s) ran again after the leak checker's crash at exit: "
                      "shell_tests", self.output)

    def test_failures_are_kept(self):
        crash = ("shell_tests", PASSED + TRACER)
        cases = {
            "the same crash again": [answer(8, failed_run([crash]), ["shell_tests"]),
                                     answer(8, failed_run([crash]), ["shell_tests"])],
            "a leak found": [answer(8, failed_run([("backup_tests", PASSED + LEAK)]), ["backup_tests"])],
            "a failed test beside the crash": [
                answer(8, failed_run([crash, ("xml_tests", "[  FAILED  ] Xml.Envio\n")]),
                       ["shell_tests", "xml_tests"])],
            "a crash before the tests ended": [answer(8, failed_run([("shell_tests", TRACER)]), ["shell_tests"])],
        }
        for name, scenario in cases.items():
            with self.subTest(name):
                code, calls = self.run_script(scenario)
                self.assertNotEqual(code, 0)
                self.assertEqual(len(calls), len(scenario))


if __name__ == "__main__":
    unittest.main()
