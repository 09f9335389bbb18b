"""Reference model of the geometry task: the line of a test case from the box count. For a
hexagon with sides u, v, w the number of lozenge tilings is the product over 1 <= i <= u,
1 <= j <= v, 1 <= k <= w of (i + j + k - 1) / (i + j + k - 2), each tiling has uv + vw + wu
lozenges, and a hexagon always has a tiling."""
MOD = 998244353


def box_count(u, v, w):
    """The tiling count modulo the prime. The factors over k telescope to
    (i + j + w - 1) / (i + j - 1), so the cost is u * v steps."""
    num = den = 1
    for i in range(1, u + 1):
        for j in range(1, v + 1):
            num = num * (i + j + w - 1) % MOD
            den = den * (i + j - 1) % MOD
    return num * pow(den, MOD - 2, MOD) % MOD


def answer(a, b, c):
    """The solver's line for the three numbers, None when it prints none (smallest above 10)."""
    x, y, z = sorted((a, b, c))
    if x > 10:
        return None
    z = min(z, x + y)
    u, v, w = x + y - z, y + z - x, z + x - y
    return f"{u * v + v * w + w * u} {box_count(u, v, w)}"
