#!/usr/bin/env python3
"""Runs the sanitizer build's tests: ctest, then once more each test program whose only failure
was the leak checker's own crash at exit.

GCC 12's leak checker stops every thread at exit and scans memory from a thread of its own; now and
then that thread faults on a range it made up ("Tracer caught signal 11 ... LeakSanitizer has
encountered a fatal error"), after every test of the program has passed. That is no finding of the
program's, so such a program runs once again on its own; any other failure, or the same crash
twice, fails the run.

usage: sanitize_tests.py <build-dir> <jobs>
"""
import re
import subprocess
import sys
from pathlib import Path

TRACER = "LeakSanitizer has encountered a fatal error"
# "12/50 Test #42: shell_tests ......***Failed   18.59 sec" starts a failed test's output;
# the next result or start line, or the summary, ends it.
FAILED = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.*\*\*\*Failed")
NEXT = re.compile(r"^\s*(\d+/\d+ Test\s+#\d+:|Start\s+\d+:|\d+% tests passed)")


def run(args):
    """Runs ctest, echoing its output, and returns its exit code and output."""
    proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            errors="replace")
    lines = []
    for line in proc.stdout:
        sys.stdout.write(line)
        lines.append(line.rstrip("\n"))
    return proc.wait(), lines


def failed_outputs(lines):
    """The output ctest printed for each failed test, by test name."""
    outputs, name = {}, None
    for line in lines:
        match = FAILED.match(line)
        if match:
            name = match.group(1)
            outputs[name] = []
        elif name and NEXT.match(line):
            name = None
        elif name:
            outputs[name].append(line)
    return outputs


def only_tracer_crash(output):
    text = "\n".join(output)
    return TRACER in text and "Tracer caught signal" in text and "[  PASSED  ]" in text \
        and "[  FAILED  ]" not in text and "ERROR: " not in text and "SUMMARY: " not in text


def main():
    build, jobs = sys.argv[1], sys.argv[2]
    ctest = ["ctest", "--test-dir", build, "--output-on-failure"]
    code, lines = run(ctest + ["-j", jobs])
    if code == 0:
        return 0
    listed = Path(build, "Testing", "Temporary", "LastTestsFailed.log")
    failed = [l.split(":", 1)[1] for l in listed.read_text().split() if ":" in l] if listed.exists() else []
    outputs = failed_outputs(lines)
    if not failed or any(not only_tracer_crash(outputs.get(name, [])) for name in failed):
        return code
    for name in failed:
        print(f"== {name}: the leak checker crashed after its tests passed; once more on its own")
        again, _ = run(ctest + ["-R", f"^{re.escape(name)}$"])
        if again != 0:
            return again
    # One line to look for in every CI log: a count that grows says the crash is no longer rare.
    print(f"sanitize_tests: {len(failed)} test program(s) ran again after the leak checker's crash "
          f"at exit: {', '.join(failed)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
