#!/usr/bin/env python3
"""One program on hostile input: a table of odd inputs (a few per kind of fault), seeded mutants
of the worked-example inputs of tests/cases, and the files it cannot read or write.

A model of the program's input rules reads each input the way the program reads it and gives
what the run must end with:
  - input within the rules: status 0 and exactly the reference's lines;
  - otherwise: status 1, exactly one line "<prefix>: <reason>" on standard error (natively; under
    Wine only the status counts, Wine adds messages of its own), and as output the lines of the
    test cases before the refused one.
No run may show a sanitizer report or outlast a generous time bound, which catches hangs and is
no speed test. Mutants whose run within the rules would be costly are drawn again. Every failing
run prints one line: the program, the input (shortened) and what went wrong.

usage: robustness.py <program> [--stack N | --emulator WINE] [--mutants N] [--jobs N]
"""
import argparse
import concurrent.futures
import os
import random
import re
import resource
import subprocess
import sys
import threading
import tomllib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dfs  # noqa: E402
import geometry  # noqa: E402
import harness  # noqa: E402
import noodle  # noqa: E402

INT_MIN, INT_MAX = -2**31, 2**31 - 1
I64_MIN, I64_MAX = -2**63, 2**63 - 1
MOD = noodle.MOD
TIME_BOUND = 120  # seconds
BUDGET = 3e6  # rough steps of the model (and hundredths of the program's) that a mutant may cost
SEED = 20261217

CLOSED_FORM, CYCLE, TRACE = "noodle_closed_form_solver", "noodle_cycle_solver", \
    "noodle_cycle_solver_trace"
POWER_TABLE, FOLD, FOLD_O2 = "noodle_power_table_solver", "noodle_fold_solver", \
    "noodle_fold_solver_o2"
SUBTASK, TABLE = "noodle_subtask_solver", "noodle_table_solver"
DFS, PATH = "dfs_solver", "dfs_path_solver"
GEOMETRY = ["geometry_tiling_counter", "geometry_tiling_counter_o2"]
PERMUTATION, SUMS = "fold_permutation_table", "fold_sum_table"
ECHO, STRESS = "fastio_echo", "noodle_stress"
ODD_N = [CLOSED_FORM, FOLD, FOLD_O2]
EVEN_N = [CYCLE, TRACE, POWER_TABLE, SUBTASK, TABLE]
NOODLE = ODD_N + EVEN_N
GROUPS = {"noodle": NOODLE, "odd_n": ODD_N, "even_n": EVEN_N, "dfs": [DFS, PATH],
          "geometry": GEOMETRY, "tables": [PERMUTATION, SUMS]}

# Hostile inputs: (programs or groups, input). Each listed program must end as its model says.
HOSTILE = [
    # A count read from input that reaches the end of int: the loop must count past it, and the
    # next test case draws from the state after exactly q steps. Equal values make every answer
    # the same; a k_max near 2^63 makes each draw's division quick, and id 3 lets every solver
    # take it without a table of k_max entries.
    ("odd_n", "0 2 1\n1 2147483647 1 9223372036854775807\n998244352\n3 3 3 5\n4 0 0\n"),
    ("even_n", "3 2 1\n2 2147483647 1 9223372036854775807\n998244352 998244352\n"
     "4 3 1 5\n4 0 0 0\n"),
    # Test counts: more than the file holds, negative, beyond int.
    ("noodle", "1 2147483647 1\n2 1 1 5\n7 7\n"),
    ("noodle", "1 -1 1\n2 1 1 5\n7 7\n"),
    ("noodle", "1 2147483648 1\n2 1 1 5\n7 7\n"),
    ("dfs geometry", "-1\n1 1\n5\n"),
    ("dfs geometry", "4294967297\n1 1 1\n"),
    # Numbers outside int or outside the rules: q, n, x, the subtask id, k_max, values.
    ("noodle", "1 1 1\n2 4294967297 1 5\n7 7\n"),
    ("noodle", "1 2 1\n2 -5 1 5\n7 7\n2 0 2 5\n1 2\n"),
    ("noodle", "1 1 1\n4294967300 1 1 5\n1 2 3 4\n"),
    ("noodle", "1 1 1\n2 1 4294967297 5\n1 2\n"),
    ("noodle", "4294967297 1 1\n2 1 1 5\n1 2\n"),
    ("noodle", "1 1 1\n2 3 1 -5\n1 2\n"),
    ("noodle", "1 1 1\n2 3 1 0\n1 2\n"),
    ("noodle", "3 1 1\n2 3 1 9223372036854775808\n1 2\n"),
    ("noodle", "3 1 1\n2 3 1 18446744073709551621\n1 2\n"),
    ("noodle", "3 1 1\n2 3 1 9223372036854775807\n1 2\n"),
    # Seeds: the rule is 0..2^64 - 1, read unsigned; a sign (even on zero) and 2^64 are refused.
    ("noodle", "1 1 18446744073709551615\n2 3 1 5\n1 2\n"),
    ("noodle", "1 1 -1\n2 3 1 5\n1 2\n"),
    ("noodle", "1 1 -0\n2 3 1 5\n1 2\n"),
    ("noodle", "1 1 18446744073709551616\n2 3 1 5\n1 2\n"),
    ("noodle", "1 1 1\n2 3 1 5\n-4 1\n"),
    ("noodle", "1 1 1\n2 3 1 5\n100000000000 1\n"),
    ("noodle", "1 1 1\n2 3 1 5\n998244353 1\n"),
    ("noodle", "1 1 1\n2 3 1 5\n2147483648 1\n"),
    ("noodle", "1 1 1\n2 3 1 5\n4294967297 1\n"),
    ("noodle", "1 1 1\n2 x 1 5\n1 2\n"),
    ("noodle", "1 1 1\n3 3 3 5\n4 0 0\n"),
    (POWER_TABLE, "7 1 1\n4 2 9 0\n1 2 3 4\n"),
    (POWER_TABLE, "0 2 1\n4 2 4 3\n1 2 3 4\n3 1 1 5\n1 2 3\n"),
    ("dfs", "1\n4294967297 1\n5\n"),
    ("dfs", "1\n2 4294967297\n1 2\n1 2\n"),
    ("dfs", "1\n3 1\n1 2 3\n1 2\n2 4294967299\n"),
    ("dfs", "1\n2 1\n2147483648 1\n1 2\n"),
    ("dfs", "1\n3 1\n-2147483648 2147483647 -1\n1 2\n1 3\n"),
    ("geometry", "1\n1 2147483647 2147483647\n"),
    ("geometry", "1\n11 2147483647 5\n"),
    ("geometry", "2\n1 1 1\n4294967297 1 1\n"),
    ("geometry", "1\n3 5 2147483642\n"),
    ("geometry", "1\n-1 5 5\n"),
    ("geometry", "1\n0 1000000000 1000000000\n"),
    ("tables", "2 1\n1 2147483648\n"),
    ("tables", "2 2147483648\n1 2\n"),
    ("tables", "2 2\n2147483647 -2147483648\n"),
    (SUMS, "4 40\n2147483647 2147483647 2147483647 2147483647\n"),
    (SUMS, "4 40\n-2147483648 -2147483648 -2147483648 -2147483648\n"),
    (SUMS, "3 1\n1 2 3\n"),
    (SUMS, "2 1\n1 9223372036854775808\n"),
    (ECHO, "3000000000\n"),
    (ECHO, "2147483648"),
    (ECHO, "4294967300\n"),
    (ECHO, "\x80\xff-x 12"),
    # Files that end early or hold no number where one is read.
    ("noodle", "1 2 1\n2 1 1 1\n5 7\n2 1 1 1\n9\n"),
    ("dfs", "2\n1 1\n5\n3 1\n1 2\n"),
    ("geometry", "3\n1 1 1\n2 2\n"),
    ("geometry", "1\n1 1 x\n"),
    ("tables", "4 3\n1 2\n"),
    ("tables", ""),
    ("tables", "x\n"),
    ("tables", "2 1\n1 x\n"),
    (ECHO, ""),
    # Edges that do not form a tree: a cycle beside a path (alone and after a good test case),
    # a self-loop, a double edge; values of either sign on a path.
    ("dfs", "1\n4 1\n3 1 2 5\n2 3\n3 4\n4 2\n"),
    ("dfs", "2\n1 1\n5\n4 1\n3 1 2 5\n2 3\n3 4\n4 2\n"),
    ("dfs", "1\n2 1\n1 2\n1 1\n"),
    ("dfs", "1\n3 1\n1 2 3\n1 2\n2 1\n"),
    ("dfs", "1\n3 1\n-5 -4 -3\n1 2\n2 3\n"),
    ("dfs", "1\n4 4\n-1 7 -9 3\n4 3\n3 2\n2 1\n"),
]

# Replacements for a token of a mutant.
HOSTILE_TOKENS = [str(v).encode() for v in (
    0, 1, -1, -5, 2**31 - 1, 2**31, 2**32, 2**32 + 4, 2**63 - 1, 2**63, 2**64, 10**11,
    998244353)] + [b"x"]


class Refused(Exception):
    """The program must refuse the input here."""


class Skip(Exception):
    """An input this test does not run: costly within the rules."""


class Reader:
    """The input bytes, read as the programs read them. budget is the work that the model and
    the program may still spend on this input (None: no bound)."""
    SPACE = b" \t\n\v\f\r"

    def __init__(self, data: bytes, budget=None):
        self.data, self.pos, self.budget = data, 0, budget

    def spend(self, work):
        if self.budget is not None:
            self.budget -= work
            if self.budget < 0:
                raise Skip

    def token(self):
        """The next number as scanf or a stream reads it: a token that is no plain decimal
        integer (or none at all) is refused."""
        d, i = self.data, self.pos
        while i < len(d) and d[i] in self.SPACE:
            i += 1
        j = i
        while j < len(d) and d[j] not in self.SPACE:
            j += 1
        self.pos = j
        if not re.fullmatch(rb"-?[0-9]+", d[i:j]):
            raise Refused
        return int(d[i:j])

    def num(self, lo=INT_MIN, hi=INT_MAX):
        """A number that the rules keep in lo..hi (by default: any int)."""
        v = self.token()
        if not lo <= v <= hi:
            raise Refused
        return v

    def seed(self):
        """The seed, read unsigned: a number with a minus sign ("-0" too) is refused."""
        start = self.pos
        v = self.token()
        if not 0 <= v < 2**64 or b"-" in self.data[start:self.pos]:
            raise Refused
        return v

    def readuint(self):
        """func::readuint<int>: every byte up to '/' as a signed char separates, any other byte
        is a digit of value byte ^ '0', the value wraps modulo 2^32 and is taken as int; the byte
        that ends the number is consumed. No number before the end: refused."""
        d, i = self.data, self.pos
        while i < len(d) and not 48 <= d[i] < 128:
            i += 1
        if i == len(d):
            raise Refused
        v = 0
        while i < len(d) and 48 <= d[i] < 128:
            v = (v * 10 + (d[i] ^ 48)) % 2**32
            i += 1
        self.pos = min(i + 1, len(d))
        return v - 2**32 if v > INT_MAX else v


# Models: model(reader, out) appends the expected lines to out and raises Refused where the
# program must refuse.

def noodle_model(name):
    def model(r: Reader, out):
        test = r.num()
        T = r.num(0, INT_MAX)
        seed = r.seed()
        for _ in range(T):
            n, q, x, k_max = r.num(), r.num(), r.num(), r.num(1, I64_MAX)
            # last: the largest fold count answered as itself (None: every one); silent: no line
            last, silent, work = None, False, 0
            if name in ODD_N:
                if not 1 <= n <= (2000005 if name == CLOSED_FORM else 2000000):
                    raise Refused
                work = max(q, 0) * (n >> ((n & -n).bit_length() - 1))  # q walks of the odd level
            elif not (n % 2 == 0 and 2 <= n <= (10**8 if name == POWER_TABLE else 2000004)):
                raise Refused
            if not 1 <= x <= n:
                raise Refused
            if name in (CYCLE, TRACE):
                cells = cycle_cells(test, n, k_max)
                if cells > 2**26:
                    raise Refused
                if test <= 2:
                    work = k_max * n
                elif test == 3:
                    last = n.bit_length() - 1
                elif test == 4:
                    work = max(q, 0) * n**3 * 2 * k_max.bit_length()
                else:
                    work = cells * n
            elif name == POWER_TABLE:
                if test == 1 and k_max > 505 or 4 <= test <= 6 and (n > 154 or k_max > 2**61):
                    raise Refused
                silent = not 1 <= test <= 6
                last = 40 if test in (2, 3) else None
                if test == 1:
                    work = k_max * n
                elif 4 <= test <= 6:
                    work = 76 * n**3 + max(q, 0) * 61 * n * n
                else:
                    work = 40 * n
            elif name == TABLE:
                last, work = 499, 499 * n
            elif name == SUBTASK:
                lim = (n + 3) // 4
                if k_max <= 21 or n & (n - 1) == 0:
                    last, work = 21, 21 * n
                elif n <= 500 and q <= 500:
                    work = 64 * lim**3 + max(q, 0) * 64 * lim * lim
                else:
                    silent = True
            read = r.readuint if name in (FOLD, FOLD_O2) else r.token
            values = []
            for _ in range(n):
                values.append(read())
                if not 0 <= values[-1] < MOD:
                    raise Refused
                r.spend(1)
            if silent:
                continue
            bound = k_max if last is None else min(k_max, last + 1)  # fold counts asked for
            r.spend(max(q, 0) + work / 100 + n * min(bound, noodle.Answerer.SIMULATE)
                    + (64 * n**3 + 64 * max(q, 0) * n * n
                       if bound > noodle.Answerer.SIMULATE and len(set(values)) > 1 else 0))
            acc, seed = noodle.result_line(noodle.Answerer(values), q, x, k_max, seed, last)
            out.append(f"{acc}\n")
    return model


def cycle_cells(test, n, k_max):
    """Table or matrix entries that the cycle solver's method holds for one test case."""
    if test <= 2:
        return k_max
    if test == 3:
        return 0
    if test == 4 or 4 * n * n > 2**26:
        return 4 * n * n
    # The period search stores at most v + (order of 2 modulo g) powers, n = 2^v g with g odd.
    v = (n & -n).bit_length() - 1
    g, length, w = n >> v, v + 1, 2 % (n >> v)
    while w > 1:
        length, w = length + 1, w * 2 % g
    return (length + 3) * n * n


def dfs_model(name):
    def model(r: Reader, out):
        for _ in range(r.num(0, INT_MAX)):
            n = r.num(1, 400000 if name == PATH else 400004)
            root = r.num(1, n)
            values = []
            for _ in range(n):
                values.append(r.num())
                r.spend(1)
            edges = [(r.num(1, n), r.num(1, n)) for _ in range(n - 1)]
            if not is_tree(n, edges):
                raise Refused
            case = dfs.Case(n, root, values, edges)
            if dfs.is_rooted_path(case):
                kids, order = dfs.children(case), [root]
                while kids[order[-1]]:
                    order.append(kids[order[-1]][0])
                out.append(f"{dfs.stretch_min_sum([values[v - 1] for v in order]) % MOD}\n")
            elif name == DFS:
                orders = 1
                for k in dfs.children(case).values():
                    for i in range(2, len(k) + 1):
                        orders *= i
                r.spend(orders * n * n)
                out.append(f"{dfs.residue(dfs.expected(case))}\n")
    return model


def is_tree(n, edges):
    """n - 1 edges without a cycle (a self-loop and a double edge are cycles) form a tree."""
    top = list(range(n + 1))

    def find(v):
        while top[v] != v:
            top[v] = top[top[v]]
            v = top[v]
        return v

    for x, y in edges:
        x, y = find(x), find(y)
        if x == y:
            return False
        top[x] = y
    return True


def geometry_model(r: Reader, out):
    for _ in range(r.num(0, INT_MAX)):
        a = [r.num(0, INT_MAX) for _ in range(3)]
        if max(a[0] + a[1], a[1] + a[2], a[0] + a[2]) > INT_MAX:
            raise Refused
        x, y, z = sorted(a)
        if x > 10:
            continue
        if x:  # y row steps over 4^x profiles of 2x cells; the box count takes u * v steps
            r.spend(y * 4**x * 2 * x / 30 + x * (y + min(z, x + y)))
        out.append(geometry.answer(*a) + "\n")


def table_model(name):
    def model(r: Reader, out):
        n, steps = r.num(0, 1000), r.num(0, INT_MAX)
        if name == SUMS and n % 2:
            raise Refused
        # The sum table reads 64-bit cells; the permutation table negates its cells within int.
        cells = [r.num(I64_MIN, I64_MAX) if name == SUMS else r.num(INT_MIN + 1)
                 for _ in range(n)]
        r.spend(steps * (n + 1))
        for _ in range(steps):
            if name == SUMS:
                cells = noodle.fold_sums(cells)
                if not all(I64_MIN <= v <= I64_MAX for v in cells):
                    raise Refused
                out.append("".join(f"{v:5d} " for v in cells) + "\n")
            else:
                cells = noodle.fold_units(cells)
                out.append("".join(f"{v:3d} " for v in cells) + "\n")
    return model


def echo_model(r: Reader, out):
    v = r.readuint()
    if v < 0:
        raise Refused
    out += [f"{v}\n"] * 2


MODELS = {name: noodle_model(name) for name in NOODLE}
MODELS.update({DFS: dfs_model(DFS), PATH: dfs_model(PATH), PERMUTATION: table_model(PERMUTATION),
               SUMS: table_model(SUMS), ECHO: echo_model})
MODELS.update({name: geometry_model for name in GEOMETRY})


def expect(name, data, budget=None):
    """(lines, refused): the output the run must give and whether it must refuse."""
    out = []
    try:
        MODELS[name](Reader(data, budget), out)
        return "".join(out), False
    except Refused:
        return "".join(out), True


# Files and streams of each program.
FILES = {name: ("noodle.in", "noodle.out") for name in (CLOSED_FORM, CYCLE, FOLD, FOLD_O2)}
FILES.update({name: ("noodle.in", "answer.txt") for name in (SUBTASK, TABLE)})
FILES.update({name: ("dfs.in", "dfs.out") for name in (DFS, PATH)})
FILES.update({name: ("geometry.in", "geometry.out") for name in GEOMETRY})


def prefix(name):
    """The word that starts the program's refusal line."""
    return "noodle" if name in NOODLE else "dfs" if name in (DFS, PATH) else \
        "geometry" if name in GEOMETRY else name


def worked_examples(name):
    """The worked-example inputs of the program's case table that lie within the rules."""
    table = {TRACE: CYCLE}.get(name, name)
    path = os.path.join(os.path.dirname(__file__), "cases", table + ".toml")
    if not os.path.exists(path):
        return []
    with open(path, "rb") as f:
        inputs = [case["input"].encode() for case in tomllib.load(f)["case"]]
    examples = []
    for data in inputs:
        try:
            if not expect(name, data, BUDGET)[1]:
                examples.append(data)
        except Skip:
            pass
    return examples


def mutant(rng, data, count_at):
    """data with one to three token-level changes: a token replaced by a hostile one, deleted or
    doubled, the file cut short, junk appended after its end, or the test count changed."""
    for _ in range(rng.choice((1, 1, 2, 3))):
        pairs = re.findall(rb"(\S+)(\s*)", data)
        lead = data[:len(data) - len(data.lstrip())]
        op = rng.randrange(6) if pairs else 3
        i = rng.randrange(len(pairs)) if pairs else 0
        if op == 5 and count_at is not None and count_at < len(pairs) \
                and re.fullmatch(rb"-?[0-9]+", pairs[count_at][0]):
            i, count = count_at, int(pairs[count_at][0])
            pairs[i] = (str(rng.choice((0, count - 1, count + 1, count + 2))).encode(), pairs[i][1])
        elif op in (0, 5):
            pairs[i] = (rng.choice(HOSTILE_TOKENS), pairs[i][1])
        elif op == 1:
            del pairs[i]
        elif op == 2:
            pairs.insert(i, (pairs[i][0], b" "))
        elif op == 3:
            data = data[:rng.randrange(len(data) + 1)]
            continue
        else:
            data += b"\n" + b" ".join(rng.choices(HOSTILE_TOKENS, k=3)) + b"\n"
            continue
        data = lead + b"".join(t + s for t, s in pairs)
    return data


def count_token(name):
    """Index of the token that counts the test cases (for the tables: the step count)."""
    return 1 if name in NOODLE + [PERMUTATION, SUMS] else None if name == ECHO else 0


def shown(data):
    """The input on one line (line ends as " / "), shortened."""
    s = " ".join(data.decode("latin-1").replace("\n", " / ").split()).removesuffix(" /")
    return repr(s if len(s) <= 90 else s[:80] + f" ... ({len(data)} bytes)")


def short(text, width=60):
    return repr(text if text is None or len(text) <= width else text[:width] + "...")


def problem(prog, name, res, want, refused, old=None):
    """What is wrong with one run, or None. old: the bytes of an output file placed before a run
    that must leave it alone."""
    err = res.stderr.decode("latin-1")
    for word in ("runtime error", "AddressSanitizer", "LeakSanitizer"):
        if word in err:
            return f"sanitizer report: {short(err[err.index(word):], 200)}"
    if old is not None:
        if res.output != old:
            return f"the old output became {res.output!r:.80}"
        got = want = None  # the old output is all there is to compare
    else:
        try:
            got = harness.text(res.output, prog.windows)
        except ValueError as e:
            return str(e)
    lines = err.splitlines()
    if refused:
        if res.status != 1:
            return f"status {res.status} where a refusal needs 1; output {short(got)}"
        if not prog.windows:
            if name == TRACE:
                lines = lines[-1:]  # after the trace
            if len(lines) != 1 or not lines[0].startswith(prefix(name) + ": ") \
                    or not err.endswith("\n"):
                return f"standard error is not one line '{prefix(name)}: ...': {short(err, 200)}"
        if got != want and not (got is None and want == ""):
            return f"refused with output {short(got)} where the lines before are {short(want)}"
    elif res.status != 0:
        return f"status {res.status} ({short(err.strip(), 120)}) where the output is {short(want)}"
    elif got != want:
        return f"output {short(got)} where the lines are {short(want)}"
    elif err and not prog.windows and name != TRACE:
        return f"standard error {short(err)} on success"
    return None


def check_run(prog, name, data, want, refused, **run):
    """Runs the program; returns a problem or None."""
    old = run.pop("old", None)
    try:
        res = harness.run(prog, data, timeout=TIME_BOUND, **run)
    except subprocess.TimeoutExpired:
        return f"no end within {TIME_BOUND} s"
    return problem(prog, name, res, want, refused, old)


def file_runs(name, sample, windows):
    """(label, data, want, refused, run options) of the runs on odd files and streams: the ones
    that fail must refuse; a named pipe as input must answer as the same bytes in a file."""
    def put(rel, how):
        def setup(work):
            path = os.path.join(work, rel)
            if how == "dir":
                os.mkdir(path)
            elif how == "full":
                os.symlink("/dev/full", path)
            else:
                with open(path, "wb") as f:
                    f.write(how)
        return setup

    if name == STRESS:
        def stand_ins(work):
            for role in ("naive", "test"):
                put(role, b"#!/bin/sh\necho 0 > noodle.out\n")(work)
                os.chmod(os.path.join(work, role), 0o755)
        runs = [("noodle.in is a directory", None, dict(setup=put("noodle.in", "dir"))),
                ("standard output is /dev/full", None, dict(setup=stand_ins, stdout="/dev/full"))]
    elif name not in FILES:
        runs = [("standard output is /dev/full", sample, dict(stdout="/dev/full"))]
    else:
        old = b"old output\n"
        inp, out = FILES[name]
        runs = [(f"no input file; an old {out} must stay", None,
                 dict(setup=put(out, old), old=old)),
                (f"{inp} is a directory; an old {out} must stay", None,
                 dict(setup=lambda work: (put(inp, "dir")(work), put(out, old)(work)), old=old)),
                (f"{out} is a directory", sample, dict(setup=put(out, "dir"))),
                (f"{out} is a link to /dev/full", sample, dict(setup=put(out, "full")))]
    runs = [(label, data, "", True, options) for label, data, options in runs]
    if name in FILES and not windows:
        # 100 kB of blank lines after the example outgrow the pipe's buffer, so the program
        # starts to read while the writer is still writing.
        data = sample + b"\n" * 100000
        runs.append((f"{FILES[name][0]} is a named pipe", data, *expect(name, data),
                     dict(setup=named_pipe(FILES[name][0]))))
    return runs


def named_pipe(rel):
    """A setup that turns the input file into a named pipe of the same name, fed its bytes by a
    thread of its own once the program opens it."""
    def setup(work):
        path = os.path.join(work, rel)
        with open(path, "rb") as f:
            data = f.read()
        os.unlink(path)
        os.mkfifo(path)

        def feed():
            try:
                with open(path, "wb") as f:  # returns once the program opens the pipe
                    f.write(data)
            except BrokenPipeError:  # the program stopped reading: its run shows why
                pass

        # A daemon: a program that never opens the pipe must not keep this test from ending.
        threading.Thread(target=feed, daemon=True).start()
    return setup


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    harness.add_program_args(parser)
    parser.add_argument("--mutants", type=int, default=None,
                        help="mutated inputs (default 200 natively, 40 under Wine)")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    args = parser.parse_args()
    name = os.path.basename(args.program).removesuffix(".exe")
    files = FILES.get(name, (None, None))
    prog = harness.program(args.program, args, *files)
    if prog.stack and not prog.windows:
        # Set once for this process and inherited by every run: a preexec_fn is unsafe with
        # threads.
        resource.setrlimit(resource.RLIMIT_STACK,
                           (prog.stack, resource.getrlimit(resource.RLIMIT_STACK)[1]))
        prog.stack = None

    runs = []  # (label, data, want, refused, run options)
    if name in MODELS:
        for programs, text in HOSTILE:
            if name in [p for g in programs.split() for p in GROUPS.get(g, [g])]:
                data = text.encode("latin-1")
                runs.append(("", data, *expect(name, data), {}))
        examples = worked_examples(name)
        rng = random.Random(f"{SEED} {name}")
        count = args.mutants if args.mutants is not None else 40 if prog.windows else 200
        made = 0
        while made < count and examples:
            data = mutant(rng, rng.choice(examples), count_token(name))
            try:
                runs.append(("mutant", data, *expect(name, data, BUDGET), {}))
                made += 1
            except Skip:
                pass
        sample = next(e for e in examples if expect(name, e)[0])
    else:
        sample = None
    runs += file_runs(name, sample, prog.windows)

    tally = harness.Tally()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        found = pool.map(lambda run: check_run(prog, name, *run[1:4], **run[4]), runs)
        for (label, data, *_), fault in zip(runs, found):
            what = " ".join(filter(None, (name, label, data is not None and shown(data))))
            tally.check(fault is None, f"{what}: {fault}")
    tally.finish()


if __name__ == "__main__":
    main()
