"""Reference model of the dfs task, written plainly: the expected value by enumerating every
child order of a small tree in exact rational arithmetic, the sum of stretch minima of a path, and
the "dfs.in" text with random trees, chains and paths."""
import itertools
import random
from dataclasses import dataclass
from fractions import Fraction

MOD = 998244353


@dataclass
class Case:
    n: int
    root: int
    values: list  # values[v - 1] is the value of vertex v
    edges: list  # (x, y) pairs, n - 1 of them

    def text(self):
        return (f"{self.n} {self.root}\n" + " ".join(map(str, self.values)) + "\n"
                + "".join(f"{x} {y}\n" for x, y in self.edges))


def input_text(cases):
    return f"{len(cases)}\n" + "".join(c.text() for c in cases)


def residue(q: Fraction) -> int:
    return q.numerator * pow(q.denominator, MOD - 2, MOD) % MOD


def children(case):
    adj = {v: [] for v in range(1, case.n + 1)}
    for x, y in case.edges:
        adj[x].append(y)
        adj[y].append(x)
    kids, stack, seen = {}, [case.root], {case.root}
    while stack:
        u = stack.pop()
        kids[u] = [v for v in adj[u] if v not in seen]
        seen.update(kids[u])
        stack.extend(kids[u])
    return kids


def walk_orders(kids, v):
    """Every depth-first order of v's subtree: one for each choice of child order everywhere."""
    for perm in itertools.permutations(kids[v]):
        for parts in itertools.product(*(list(walk_orders(kids, w)) for w in perm)):
            yield [v] + [u for part in parts for u in part]


def subtree_sizes(kids, root):
    sz, order = {}, [root]
    for u in order:
        order.extend(kids[u])
    for u in reversed(order):
        sz[u] = 1 + sum(sz[w] for w in kids[u])
    return sz


def walk_value(order, values, sz):
    """Sum over every vertex v and k = 1..sz[v] of the minimum of the first k vertices of v's
    block, the sz[v] vertices of the order from v on."""
    total = 0
    for i, v in enumerate(order):
        low = values[v - 1]
        for u in order[i:i + sz[v]]:
            low = min(low, values[u - 1])
            total += low
    return total


def expected(case) -> Fraction:
    """The task's expected value, averaged exactly over every child order."""
    kids = children(case)
    sz = subtree_sizes(kids, case.root)
    total = count = 0
    for order in walk_orders(kids, case.root):
        total += walk_value(order, case.values, sz)
        count += 1
    return Fraction(total, count)


def is_rooted_path(case):
    """Whether the tree is a path whose root is one of its ends (a single vertex included)."""
    deg = [0] * (case.n + 1)
    for x, y in case.edges:
        deg[x] += 1
        deg[y] += 1
    return deg[case.root] <= 1 and max(deg) <= 2


def stretch_min_sum(values):
    """Sum over every stretch of consecutive values of its minimum, exactly: each value is the
    minimum (ties to the leftmost) of the stretches that reach no smaller value on the left and no
    smaller-or-equal value on the right."""
    n = len(values)
    left, right, stack = [0] * n, [0] * n, []
    for i, v in enumerate(values):
        while stack and values[stack[-1]] >= v:
            stack.pop()
        left[i] = i - (stack[-1] if stack else -1)
        stack.append(i)
    stack = []
    for i in range(n - 1, -1, -1):
        while stack and values[stack[-1]] > values[i]:
            stack.pop()
        right[i] = (stack[-1] if stack else n) - i
        stack.append(i)
    return sum(v * l * r for v, l, r in zip(values, left, right))


def shuffled_edges(rng: random.Random, edges):
    """The same edges in random order and orientation."""
    edges = [(y, x) if rng.random() < 0.5 else (x, y) for x, y in edges]
    rng.shuffle(edges)
    return edges


def random_tree(rng: random.Random, n, values):
    """A random labelled tree: each vertex after the first hangs below an earlier one."""
    label = list(range(1, n + 1))
    rng.shuffle(label)
    edges = [(label[rng.randrange(i)], label[i]) for i in range(1, n)]
    return Case(n, rng.randint(1, n), values, shuffled_edges(rng, edges))


def chain(rng: random.Random, depth_values):
    """A path rooted at one end, with depth_values[d] on the vertex at depth d + 1, random vertex
    numbers along it and the edges in random order and orientation."""
    n = len(depth_values)
    label = list(range(1, n + 1))
    rng.shuffle(label)
    values = [0] * n
    for d, v in enumerate(depth_values):
        values[label[d] - 1] = v
    edges = [(label[i], label[i + 1]) for i in range(n - 1)]
    return Case(n, label[0], values, shuffled_edges(rng, edges))
