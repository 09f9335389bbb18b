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
        acc, seed = result_line(Answerer(c.values), c.q, c.x, c.k_max, seed)
        out.append(f"{acc}\n")
    return "".join(out)


def result_line(ans, q, x, k_max, seed, last_fold=None):
    """The result line of one test case (no queries for q <= 0) and the generator state after
    it. With last_fold set, a fold count above it is answered with the value after last_fold
    folds, as the methods with a fold table of that length do. Values that are all equal stay
    so, and then any q costs only a few steps."""
    if q <= 0:
        return 0, seed
    first = ans.levels[0]
    if all(v == first[0] for v in first):
        return xor_multiples(q, first[0]), rd_jump(seed, q)
    acc = 0
    for i in range(1, q + 1):
        seed = rd(seed)
        k = seed % k_max
        acc ^= i * ans.value(k if last_fold is None else min(k, last_fold), x)
    return acc, seed


def floor_sum(n, m, a, b):
    """The sum of (a * i + b) // m over i = 0..n-1, for a, b >= 0 and m >= 1."""
    total = 0
    while True:
        total += (n - 1) * n // 2 * (a // m) + n * (b // m)
        a, b = a % m, b % m
        top = a * n + b
        if top < m:
            return total
        n, b, m, a = top // m, top % m, a, m


def xor_multiples(q, v):
    """1 * v XOR 2 * v XOR ... XOR q * v for v >= 0: bit b is the parity of how many of the
    products have it set, which is the parity of the sum of (i * v) >> b."""
    return sum((floor_sum(q, 1 << b, v, v) & 1) << b for b in range((q * v).bit_length()))


def rd_jump(state, count):
    """The state after count steps of rd. rd is linear over the bits, so the step is a 64 x 64
    bit matrix (held as the images of the 64 unit states), raised to count by squaring."""
    def apply(images, s):
        out = 0
        for b in range(64):
            if s >> b & 1:
                out ^= images[b]
        return out

    images = [rd(1 << b) for b in range(64)]
    while count:
        if count & 1:
            state = apply(images, state)
        images = [apply(images, s) for s in images]
        count >>= 1
    return state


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


def fold_sums(a):
    """One unhalved fold in exact integers: cells 2c-1 and 2c (1-based) both take the sum of cells
    c and n+1-c (n even)."""
    n = len(a)
    return [a[j >> 1] + a[n - 1 - (j >> 1)] for j in range(n)]
