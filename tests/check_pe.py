#!/usr/bin/env python3
"""Checks that a Windows deliverable is a PE32+ x86-64 console program with the given stack
reserve that imports only system DLLs (no compiler runtime DLLs)."""
import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402

SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--stack", type=int, required=True)
    parser.add_argument("exe")
    args = parser.parse_args()
    dump = subprocess.run([args.objdump, "-p", args.exe], capture_output=True, text=True,
                          check=True).stdout
    problems = []
    if "file format pei-x86-64" not in dump or "Magic\t\t\t020b" not in dump:
        problems.append("not a PE32+ x86-64 image")
    if not re.search(r"^Subsystem\s+00000003", dump, re.M):
        problems.append("not a console program")
    reserve = re.search(r"^SizeOfStackReserve\s+([0-9a-fA-F]+)", dump, re.M)
    if not reserve or int(reserve.group(1), 16) != args.stack:
        problems.append(f"stack reserve {reserve and int(reserve.group(1), 16)}, "
                        f"expected {args.stack}")
    dlls = {d.lower() for d in re.findall(r"DLL Name: (\S+)", dump)}
    if dlls - SYSTEM_DLLS:
        problems.append(f"imports non-system DLLs: {sorted(dlls - SYSTEM_DLLS)}")
    tally = harness.Tally()
    tally.check(not problems, args.exe, problems)
    tally.finish()


if __name__ == "__main__":
    main()
