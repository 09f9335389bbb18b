"""Reference model of the noodle task: the fold, the query generator, the result line and the
"noodle.in" text, written plainly (simulation, and matrix powers for huge fold counts)."""
import functools
import random

MOD = 998244353
INV2 = 499122177
MASK = (1 << 64) - 1


def rd(state):
    """One xorshift step; returns the new state."""
    state ^= (state << 13) & MASK
    state ^= state >> 7
    state ^= (state << 17) & MASK
    return state


def fold(a):
    """One fold, 0-based: cell j takes the average of cells j>>1 and n-1-(j>>1)."""
    n = len(a)
    return [(a[j >> 1] + a[n - 1 - (j >> 1)]) * INV2 % MOD for j in range(n)]


def fold_matrix(n):
    m = [[0] * n for _ in range(n)]
    for j in range(n):
        m[j][j >> 1] = (m[j][j >> 1] + INV2) % MOD
        m[j][n - 1 - (j >> 1)] = (m[j][n - 1 - (j >> 1)] + INV2) % MOD
    return m


def mat_mul(p, q):
    n = len(p)
    return [[sum(p[i][t] * q[t][j] for t in range(n)) % MOD for j in range(n)] for i in range(n)]


@functools.lru_cache(maxsize=None)
def fold_matrix_powers(n):
    """The fold matrix of length n raised to 2^0 .. 2^63."""
    powers = [fold_matrix(n)]
    for _ in range(63):
        powers.append(mat_mul(powers[-1], powers[-1]))
    return powers


def mat_vec(m, v):
    return [sum(r * x for r, x in zip(row, v)) % MOD for row in m]


class Case:
    """One test case: n values, q queries at 1-based position x, fold counts below k_max."""

    def __init__(self, values, q, x, k_max):
        self.values, self.q, self.x, self.k_max = values, q, x, k_max

    def text(self):
        return (f"{len(self.values)} {self.q} {self.x} {self.k_max}\n"
                + "".join(f"{v} " for v in self.values) + "\n")


class Answerer:
    """Values of one test case after k folds: simulated for small k, by powers of the fold
    matrix for large k."""
    SIMULATE = 256

    def __init__(self, values):
        self.levels = [list(values)]

    def value(self, k, x):
        if k < self.SIMULATE:
            while len(self.levels) <= k:
                self.levels.append(fold(self.levels[-1]))
            return self.levels[k][x - 1]
        powers = fold_matrix_powers(len(self.levels[0]))
        v = self.levels[0]
        for bit in range(64):
            if k >> bit & 1:
                v = mat_vec(powers[bit], v)
        return v[x - 1]


def input_text(cases, seed, test=0):
    return f"{test} {len(cases)} {seed}\n" + "".join(c.text() for c in cases)


def result_lines(cases, seed):
    """The expected output: one result line per test case, seed running on across them."""
    out = []
    for c in cases:
        ans = Answerer(c.values)
        acc = 0
        for i in range(1, c.q + 1):
            seed = rd(seed)
            acc ^= i * ans.value(seed % c.k_max, c.x)
        out.append(f"{acc}\n")
    return "".join(out)


def random_case(rng: random.Random, n, q, k_max, small_values=False):
    top = 3 if small_values else MOD - 1
    return Case([rng.randint(0, top) for _ in range(n)], q, rng.randint(1, n), k_max)


def fold_units(a):
    """One fold as a movement of signed units, 1-based: unit c goes to 2c keeping its sign, unit
    n+1-c goes to 2c-1 with its sign flipped; for odd n the middle unit goes to n, flipped."""
    n = len(a)
    out = [None] * n
    for c in range(1, n // 2 + 1):
        out[2 * c - 1] = a[c - 1]
        out[2 * c - 2] = -a[n - c]
    if n % 2:
        out[n - 1] = -a[n // 2]
    return out
