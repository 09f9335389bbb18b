"""Running one contest program on one input, natively or as a Windows .exe under Wine.

A program reads either a named file in its working directory or standard input, and writes a
named file or standard output. Each run gets a scratch directory of its own.
"""
import contextlib
import os
import resource
import subprocess
import sys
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


def run(prog: Program, data: bytes | None, timeout: float = 120.0, setup=None,
        stdout: str | None = None) -> Result:
    """Runs prog on data as run_once does. Now and then a run under Wine ends with status 1 and
    nothing on standard error, as if the program had started without its standard handles (it
    then reads no input and cannot say why it stops). None of these programs ends that way:
    every failure writes a line to standard error, and a crash repeats. So a Windows run that
    ends so is made once more, in a new scratch directory."""
    res = run_once(prog, data, timeout, setup, stdout)
    if prog.windows and res.status != 0 and not res.stderr:
        res = run_once(prog, data, timeout, setup, stdout)
    return res


def run_once(prog: Program, data: bytes | None, timeout: float = 120.0, setup=None,
             stdout: str | None = None) -> Result:
    """Runs prog on data in a scratch directory. data None leaves the input file out (standard
    input then is empty); setup(directory), when given, prepares the directory before the start
    (an old output file, a directory or link in the output's place); stdout names a file to
    take standard output in place of a pipe (e.g. /dev/full). The output of a file program is
    None unless it is a regular file after the run."""
    with tempfile.TemporaryDirectory(prefix="case-") as work:
        if prog.input_file and data is not None:
            with open(os.path.join(work, prog.input_file), "wb") as f:
                f.write(data)
        if setup:
            setup(work)
        cmd = list(prog.emulator or []) + [os.path.abspath(prog.path)]

        def limit_stack():
            if prog.stack and not prog.windows:
                resource.setrlimit(resource.RLIMIT_STACK, (prog.stack, prog.stack))

        with open(stdout, "wb") if stdout else contextlib.nullcontext(subprocess.PIPE) as sink:
            proc = subprocess.run(
                cmd, cwd=work, input=None if prog.input_file else (data or b""),
                stdin=subprocess.DEVNULL if prog.input_file else None,
                stdout=sink, stderr=subprocess.PIPE,
                timeout=timeout, preexec_fn=limit_stack if prog.stack else None)
        output = proc.stdout
        if prog.output_file:
            path = os.path.join(work, prog.output_file)
            output = open(path, "rb").read() if os.path.isfile(path) else None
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


class Tally:
    """Counts the checks of a test script. A failed check prints "FAIL <message>" and its details,
    six spaces in; with verbose a passed one prints "ok   <message>". finish() prints the closing
    line "N passed, M failed" and exits with status 1 when any check failed, else 0."""

    def __init__(self, verbose=False):
        self.verbose = verbose
        self.passed = self.failed = 0

    def check(self, ok, message, details=()) -> bool:
        if ok:
            self.passed += 1
            if self.verbose:
                print("ok   " + message)
        else:
            self.failed += 1
            print("FAIL " + message)
            for d in details:
                print("      " + d)
        return bool(ok)

    def expect(self, what, got, want) -> bool:
        """Checks got == want; a failure shows both."""
        return self.check(got == want, what, [f"got  {got!r:.1500}", f"want {want!r:.1500}"])

    def expect_output(self, prog: Program, data: bytes, want: str | None, label="") -> bool:
        """Runs prog on data: it must exit with status 0 and print want."""
        res = run(prog, data)
        got = decoded(res, prog.windows)
        return self.check(res.status == 0 and got == want, failed_run(label, data, res, got),
                          [f"want {want!r}"])

    def same_output(self, reference: Program, prog: Program, data: bytes, label="") -> bool:
        """Runs both programs on data: both must exit with status 0 and print the same text."""
        want_res, res = run(reference, data), run(prog, data)
        want, got = decoded(want_res, reference.windows), decoded(res, prog.windows)
        ok = want_res.status == 0 and res.status == 0 and got == want
        return self.check(ok, failed_run(label, data, res, got),
                          [f"want {want!r} status {want_res.status}"])

    def finish(self):
        print(f"{self.passed} passed, {self.failed} failed")
        sys.exit(1 if self.failed else 0)


def decoded(res: Result, windows: bool):
    """The output as text() gives it, or the ValueError for a bad line end, which equals no text."""
    try:
        return text(res.output, windows)
    except ValueError as e:
        return e


def failed_run(label, data: bytes, res: Result, got) -> str:
    """The message of a run whose output or status is wrong: the input (of a large one, over
    100 kB, its first kilobyte), the output, the status and the tail of standard error."""
    shown = data.decode("latin-1")
    if len(data) > 100000:
        shown = shown[:1000] + f"... ({len(data)} bytes in all)\n"
    return (f"{label + ' ' if label else ''}on input:\n{shown}"
            f"got {got!r} status {res.status} stderr {res.stderr[-300:]!r}")
