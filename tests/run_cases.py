#!/usr/bin/env python3
"""Runs the table of cases of one program: tests/cases/<program>.toml.

The table names the program's input and output ("input_file", "output_file"; absent means the
standard stream) and holds [[case]] entries:
  name     what the case shows
  input    the input text
  output   the expected output, exactly (for a file: the whole file)
  error    true when the program must refuse the input: non-zero status and, natively, exactly
           one line on standard error; "output" then holds what was written before the refusal
           (for an output file, "" also accepts a file that was never created)
The same table checks the native build and the .exe under Wine. A Windows program writes text
mode output, so there every line must end in CRLF, and the text is then compared as LF. Wine
prints messages of its own on standard error, so under Wine only the status of an error case is
checked.
"""
import argparse
import os
import sys
import tomllib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402


def check(prog, case):
    res = harness.run(prog, case["input"].encode())
    problems = []
    try:
        out = harness.text(res.output, prog.windows)
    except ValueError as e:
        return [str(e)]
    if case.get("error"):
        if res.status == 0:
            problems.append("exit status 0 on input that must be refused")
        if not prog.windows:
            err = res.stderr.decode("latin-1")
            if err.count("\n") != 1 or not err.endswith("\n"):
                problems.append(f"standard error is not one line: {err!r}")
        if out is None and case["output"] == "":
            out = ""
    elif res.status != 0:
        problems.append(f"exit status {res.status}; stderr {res.stderr[-500:]!r}")
    if out != case["output"]:
        problems.append(f"output {out!r:.2000}\n      expected {case['output']!r:.2000}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("cases")
    harness.add_program_args(parser)
    args = parser.parse_args()
    with open(args.cases, "rb") as f:
        table = tomllib.load(f)
    prog = harness.program(args.program, args, table.get("input_file"), table.get("output_file"))
    tally = harness.Tally(verbose=True)
    for case in table["case"]:
        problems = check(prog, case)
        tally.check(not problems, case["name"], problems)
    tally.finish()


if __name__ == "__main__":
    main()
