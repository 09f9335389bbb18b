"""Running one contest program on one input, natively or as a Windows .exe under Wine.

A program reads either a named file in its working directory or standard input, and writes a
named file or standard output. Each run gets a scratch directory of its own.
"""
import os
import resource
import subprocess
import tempfile
from dataclasses import dataclass


@dataclass
class Program:
    path: str
    input_file: str | None = None  # None: standard input
    output_file: str | None = None  # None: standard output
    emulator: list[str] | None = None  # e.g. the Wine wrapper for a .exe
    stack: int | None = None  # stack limit in bytes for a native run

    @property
    def windows(self) -> bool:
        return bool(self.emulator)


@dataclass
class Result:
    status: int
    output: bytes  # the output file (None when it was not written) or standard output
    stderr: bytes


def run(prog: Program, data: bytes, timeout: float = 120.0) -> Result:
    with tempfile.TemporaryDirectory(prefix="case-") as work:
        stdin = subprocess.DEVNULL
        if prog.input_file:
            with open(os.path.join(work, prog.input_file), "wb") as f:
                f.write(data)
        cmd = list(prog.emulator or []) + [os.path.abspath(prog.path)]

        def limit_stack():
            if prog.stack and not prog.windows:
                resource.setrlimit(resource.RLIMIT_STACK, (prog.stack, prog.stack))

        proc = subprocess.run(
            cmd, cwd=work, input=None if prog.input_file else data,
            stdin=stdin if prog.input_file else None,
            capture_output=True, timeout=timeout, preexec_fn=limit_stack)
        output = proc.stdout
        if prog.output_file:
            path = os.path.join(work, prog.output_file)
            output = open(path, "rb").read() if os.path.exists(path) else None
        return Result(proc.returncode, output, proc.stderr)


def text(output: bytes | None, windows: bool) -> str | None:
    """Decodes program output for comparison. A Windows program writes its text-mode output
    with CRLF line ends; every LF must come as CRLF there, and is then compared as LF."""
    if output is None:
        return None
    s = output.decode("latin-1")
    if windows:
        bare = s.replace("\r\n", "")
        if "\n" in bare or "\r" in bare:
            raise ValueError(f"Windows text output with a line end that is not CRLF: {s!r:.300}")
        s = s.replace("\r\n", "\n")
    return s


def add_program_args(parser):
    """Command-line options shared by the test scripts that start a program."""
    parser.add_argument("--emulator", default=None, help="runs a Windows .exe (Wine wrapper)")
    parser.add_argument("--stack", type=int, default=None, help="native stack limit in bytes")


def program(path, args, input_file=None, output_file=None) -> Program:
    return Program(path, input_file, output_file,
                   [args.emulator] if args.emulator else None, args.stack)
