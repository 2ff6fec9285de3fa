#!/usr/bin/env python3
"""Independent depths of the cuts in tests/core/tst_roadwheel.cpp's families of corners.

The turn T(x) = integral of dx / rho in closed form (no quadrature), the road repeated by its
period, every spoke within a quarter turn of the contact. The depth D(X, u) of the spoke of the
road's u with the axle at X is smooth but where u or the point it reaches, p = X + rho(u) sin(d),
is a kink of the road (its corners and cusps, `kinks`): so its largest value is a smooth top, found
by a dense scan of (X, u) and a pattern search from the deepest places, or lies along u = a kink
(a golden section search over X), or along p = a kink (over u, X solved for by bisection). Prints
the depth and, of equally deep cuts (within 1e-9), the first in [0, P) at its deepest point.
    python3 tests/core/cutreference.py
"""
import math


def golden(f, a, b):
    g = (math.sqrt(5) - 1) / 2
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = f(c), f(d)
    while b - a > 1e-15 * (1 + abs(a)):
        if fc >= fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = f(d)
    return (a + b) / 2


def family(name, radius, turn, period, kinks):
    half = period / 2
    whole_turn = turn(half) - turn(-half)

    def wrapped(x):
        k = math.floor((x + half) / period)
        return x - k * period, k

    def rho(x):
        return radius(wrapped(x)[0])

    def T(x):
        u, k = wrapped(x)
        return turn(u) + k * whole_turn

    def depth(X, u):
        d = T(u) - T(X)
        if abs(d) > math.pi / 2:
            return -math.inf
        r = rho(u)
        return r * math.cos(d) - rho(X + r * math.sin(d))

    # Spokes reach a quarter turn: at most this far in x.
    reach = (math.pi / 2 / whole_turn + 1) * period
    best = []
    n = 600
    for i in range(n):
        X = -half + period * i / n
        m = 1200
        for j in range(m + 1):
            u = X - reach + 2 * reach * j / m
            best.append((depth(X, u), X, u))
    best.sort(reverse=True)
    found = []
    for d, X, u in best[:40]:
        step = period / n
        while step > 1e-15:
            moved = False
            for dx, du in ((step, 0), (-step, 0), (0, step), (0, -step), (step, step),
                           (-step, -step), (step, -step), (-step, step)):
                e = depth(X + dx, u + du)
                if e > d:
                    d, X, u, moved = e, X + dx, u + du, True
            if not moved:
                step /= 2
        found.append((d, X % period if X % period < period * (1 - 1e-12) else 0.0))
    # Along u = a kink: the deepest X for each of the spokes within reach.
    scan = 2000
    for kink in kinks:
        k = math.floor((-half - reach - kink) / period)
        while kink + k * period <= half + reach:
            u = kink + k * period
            k += 1
            values = [(depth(-half + period * i / scan, u), i) for i in range(scan + 1)]
            d, i = max(values)
            if d == -math.inf:
                continue
            X = golden(lambda v: depth(v, u), -half + period * (i - 1) / scan,
                       -half + period * (i + 1) / scan)
            found.append((depth(X, u), X % period))

    # Along p = a kink: for each spoke, the axle's places where it reaches the kink.
    def reaching(u, kink, grid):
        r = rho(u)
        places = []
        xs = [u - reach + 2 * reach * i / grid for i in range(grid + 1)]

        def g(X):
            d = T(u) - T(X)
            p = X + r * math.sin(d) - kink
            return p - period * round(p / period)

        for a, b in zip(xs, xs[1:]):
            ga, gb = g(a), g(b)
            if ga * gb < 0 and abs(ga - gb) < period / 2:
                for _ in range(80):
                    m = (a + b) / 2
                    if g(m) * ga <= 0:
                        b = m
                    else:
                        a, ga = m, g(m)
                places.append((a + b) / 2)
        return places

    # The spoke's point on the kink itself: at a cusp the depth falls off as a root of the
    # distance from it, so the point the rounded X gives would lose digits.
    def on_kink(X, u, kink):
        d = T(u) - T(X)
        if abs(d) > math.pi / 2:
            return -math.inf
        return rho(u) * math.cos(d) - rho(kink)

    def along(u, kink, grid=200):
        best = (-math.inf, 0.0)
        for X in reaching(u, kink, grid):
            best = max(best, (on_kink(X, u, kink), X))
        return best

    for kink in kinks:
        us = [-half - reach + (period + 2 * reach) * i / 400 for i in range(401)]
        grid = [(along(u, kink), u) for u in us]
        # The deepest six, and every peak: mirror images of one cut are refined alike.
        peaks = [grid[i] for i in range(1, len(grid) - 1)
                 if grid[i][0][0] >= grid[i - 1][0][0] and grid[i][0][0] >= grid[i + 1][0][0]]
        values = sorted(grid, reverse=True)[:6] + peaks
        for (d, X), u in values:
            if d == -math.inf:
                continue
            step = (period + 2 * reach) / 400
            v = golden(lambda w: along(w, kink)[0], u - step, u + step)
            d, X = along(v, kink)
            found.append((d, X % period if X % period < period * (1 - 1e-12) else 0.0))
    deepest = max(f[0] for f in found)
    # The first of equally deep cuts, at the deepest point found near it.
    first = min(f[1] for f in found if f[0] >= deepest - 1e-9)
    place = max(f for f in found if abs(f[1] - first) <= 1e-3 * period)[1]
    print(f"{name:24} depth {deepest:.17g} place {place:.17g}")


def root_turn(c, n):
    """The turn of the road -c - |x|^(1/n) in closed form: x = s^n, s^(n-1) / (c + s) split."""
    def T(x):
        s = abs(x) ** (1 / n)
        total = sum((-c) ** j * s ** (n - 1 - j) / (n - 1 - j) for j in range(n - 1))
        total += (-c) ** (n - 1) * math.log1p(s / c)
        return math.copysign(n * total, x)
    return T


def cusp(c, n, period, text):
    family(f"{text}, P = {period}", lambda x: c + abs(x) ** (1 / n), root_turn(c, n), period,
           [0, period / 2])


for a in (1, 2, 4):
    family(f"-1-x^2, P = {2 * a}", lambda x: 1 + x * x, math.atan, 2 * a, [a])
# Cusps at the road's top: each cut has two mirror images, at X and P - X.
for c, n, period, text in ((1, 2, 2, "-1-abs(x)^0.5"), (1, 4, 2, "-1-abs(x)^0.25"),
                           (1, 2, 1, "-1-abs(x)^0.5"), (1, 4, 1, "-1-abs(x)^0.25"),
                           (1, 4, 4, "-1-abs(x)^0.25"), (2, 2, 3, "-2-abs(x)^0.5"),
                           (0.5, 2, 2, "-0.5-abs(x)^0.5"), (1e-9, 2, 2, "-sqrt(abs(x))-1e-9"),
                           (1e-9, 2, 4, "-sqrt(abs(x))-1e-9"), (1, 3, 2, "-1-abs(x)^(1/3)"),
                           (0.5, 4, 3, "-0.5-abs(x)^0.25"), (1, 10, 2, "-1-abs(x)^0.1")):
    cusp(c, n, period, text)
