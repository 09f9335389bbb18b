#!/usr/bin/env python3
"""The stress driver end to end: with the cycle solver as ./naive and the closed-form solver as
./test, and with small shell scripts in their place that fail in each way the driver reports.
Also checks the shape of every generated "noodle.in".

usage: noodle_stress_test.py <noodle_stress> <noodle_cycle_solver> <noodle_closed_form_solver>
       noodle_stress_test.py <noodle_stress>     (the stand-ins only)
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402

PROGRESS = "".join(f"passed {i} tests\n" for i in range(10, 101, 10))
DIFFER = "Files noodle.out and noodle.ans differ\n"  # diff -q prints this itself

tally = harness.Tally(verbose=True)
expect = tally.expect


def stress(driver, naive=None, test=None, setup=None):
    """Runs the driver in a fresh folder; naive and test are symlink targets or shell script
    bodies (absolute paths are programs). Returns (status, stdout, stderr, folder contents by name)."""
    with tempfile.TemporaryDirectory(prefix="stress-") as work:
        for name, prog in (("naive", naive), ("test", test)):
            if prog is None:
                continue
            path = os.path.join(work, name)
            if os.path.isabs(prog):
                os.symlink(prog, path)
            else:
                with open(path, "w") as f:
                    f.write("#!/bin/sh\n" + prog + "\n")
                os.chmod(path, 0o755)
        if setup:
            setup(work)
        proc = subprocess.run([os.path.abspath(driver)], cwd=work, capture_output=True,
                              text=True, timeout=300)
        files = {}
        for name in os.listdir(work):
            path = os.path.join(work, name)
            if os.path.isfile(path) and not os.path.islink(path):
                files[name] = open(path).read()
        return proc.returncode, proc.stdout, proc.stderr, files


def split_inputs(text):
    """The "noodle.in" files that a stand-in naive appended to one log, 41 lines each."""
    lines = text.splitlines(keepends=True)
    return ["".join(lines[i:i + 41]) for i in range(0, len(lines), 41)]


def shape_problems(text):
    """What in one generated "noodle.in" breaks the generator's form."""
    lines = text.split("\n")
    if len(lines) != 42 or lines[-1] != "":
        return [f"{len(lines) - 1} lines"]
    head = lines[0].split(" ")
    problems = []
    if len(head) != 3 or head[:2] != ["0", "20"] or not head[2].isdigit():
        problems.append(f"header {lines[0]!r}")
    for t in range(20):
        case, values = lines[1 + 2 * t], lines[2 + 2 * t]
        n, q, x, k_max = (int(f) for f in case.split(" "))
        if case != f"{n} {q} {x} {k_max}" or q != 1000 or k_max not in (10, 500):
            problems.append(f"test case line {case!r}")
        if n % 2 or not 2 <= n <= 100 or not 1 <= x <= n:
            problems.append(f"n, x in {case!r}")
        if t == 0 and n not in (2, 4, 8, 16, 32):
            problems.append(f"first size {n} is not a power of two")
        if not values.endswith(" ") or len(values.split()) != n:
            problems.append(f"value line of {n} values: {values!r:.80}")
        elif any(not 0 <= int(v) < 998244353 for v in values.split()):
            problems.append(f"values out of range: {values!r:.80}")
    return problems


def with_solvers(driver, cycle, closed):
    status, out, err, files = stress(driver, cycle, closed)
    expect("the two solvers agree on all 100 inputs", (status, out, err), (0, PROGRESS, ""))
    expect("the last input has the generator's shape", shape_problems(files["noodle.in"]), [])
    expect("noodle.ans holds the cycle solver's lines",
           files.get("noodle.ans") == files.get("noodle.out")
           and (files.get("noodle.out") or "").count("\n"), 20)


def with_stand_ins(driver):
    log_naive = "cat noodle.in >> inputs; printf '1 2\\n3\\n' > noodle.out"
    status, out, _, files = stress(driver, log_naive, "printf ' 1  2 \\n3\\t\\n' > noodle.out")
    inputs = split_inputs(files["inputs"])
    expect("lines that differ only in white space pass: ten progress lines", (status, out),
           (0, PROGRESS))
    expect("100 generated files of 41 lines", len(inputs), 100)
    expect("every generated file has the generator's shape",
           [(i + 1, p) for i, text in enumerate(inputs) for p in shape_problems(text)], [])
    expect("each file continues the draws: 100 different files", len(set(inputs)), 100)

    log_naive = "cat noodle.in >> inputs; echo 1 > noodle.out"
    fail_37 = ("c=$(cat count 2>/dev/null || echo 0); c=$((c + 1)); echo $c > count;"
               " if [ $c = 37 ]; then echo 2; else echo 1; fi > noodle.out")
    status, out, _, files = stress(driver, log_naive, fail_37)
    expect("a wrong line in iteration 37: three progress lines, then WA",
           (status, out), (0, PROGRESS[:PROGRESS.index("passed 40")] + DIFFER + "WA\n"))
    expect("after the stop noodle.in holds iteration 37's input, the same as in any run",
           (files["noodle.in"], split_inputs(files["inputs"])), (inputs[36], inputs[:37]))
    expect("after WA noodle.ans holds naive's lines and noodle.out test's",
           (files["noodle.ans"], files["noodle.out"]), ("1\n", "2\n"))

    for what, naive, test, want in [
        ("naive exits with status 1: naive RE, and nothing else runs",
         "exit 1", "touch test-ran", "naive RE\n"),
        ("no ./naive at all: naive RE", None, "touch test-ran", "naive RE\n"),
        ("test exits with status 1: RE", "echo 1 > noodle.out", "exit 1", "RE\n"),
        ("test writes nothing and exits with 0: WA", "echo 1 > noodle.out", "true", "WA\n"),
        ("naive writes nothing and exits with 0: WA", "true", "echo 1 > noodle.out", "WA\n"),
        ("naive writes only on its first run: WA, not a pass against the old copy",
         "[ -e ran ] || echo 1 > noodle.out; touch ran", "echo 1 > noodle.out", "WA\n"),
        ("test writes an extra line: WA", "echo 1 > noodle.out",
         "printf '1\\n\\n' > noodle.out", DIFFER + "WA\n"),
    ]:
        status, out, _, files = stress(driver, naive, test)
        expect(what, (status, out, "test-ran" in files), (0, want, False))

    status, out, err, _ = stress(driver, "true", "true",
                                 lambda work: os.mkdir(os.path.join(work, "noodle.in")))
    expect("noodle.in cannot be created: one line on stderr, a failing status",
           (status != 0, out, err.count("\n"), err.endswith("\n")), (True, "", 1, True))


def main():
    programs = [os.path.abspath(a) for a in sys.argv[1:]]
    if len(programs) == 3:
        with_solvers(*programs)
    else:
        with_stand_ins(*programs)
    tally.finish()


if __name__ == "__main__":
    main()
