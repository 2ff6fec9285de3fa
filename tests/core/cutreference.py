#!/usr/bin/env python3
"""Independent depths of the cuts in tests/core/tst_roadwheel.cpp's families of corners.

The turn T(x) = integral of dx / rho in closed form (no quadrature), the road repeated by its
period, every spoke within a quarter turn of the contact. The depth D(X, u) of the spoke of the
road's u with the axle at X is smooth but where u or the point it reaches, p = X + rho(u) sin(d),
is a kink of the road (its corners and cusps, `kinks`): so its largest value is a smooth top, found
by a dense scan of (X, u) and a pattern search from the deepest places, or lies along u = a kink
(a golden section search over X), or along p = a kink (over u, X solved for by bisection). Prints
the depth and the first place in [0, P) of each road.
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

    def along(u, kink, grid=200):
        best = (-math.inf, 0.0)
        for X in reaching(u, kink, grid):
            best = max(best, (depth(X, u), X))
        return best

    for kink in kinks:
        us = [-half - reach + (period + 2 * reach) * i / 400 for i in range(401)]
        values = sorted(((along(u, kink), u) for u in us), reverse=True)[:6]
        for (d, X), u in values:
            if d == -math.inf:
                continue
            step = (period + 2 * reach) / 400
            v = golden(lambda w: along(w, kink)[0], u - step, u + step)
            d, X = along(v, kink)
            found.append((d, X % period if X % period < period * (1 - 1e-12) else 0.0))
    deepest = max(f[0] for f in found)
    place = min(f[1] for f in found if f[0] >= deepest - 1e-9)
    print(f"{name:24} depth {deepest:.17g} place {place:.17g}")


def quarter_root(x):
    s = abs(x) ** 0.25
    return math.copysign(4 * (s ** 3 / 3 - s * s / 2 + s - math.log1p(s)), x)


def half_root(x):
    s = math.sqrt(abs(x))
    return math.copysign(2 * s - 2 * math.log1p(s), x)


for a in (1, 2, 4):
    family(f"-1-x^2, P = {2 * a}", lambda x: 1 + x * x, math.atan, 2 * a, [a])
family("-1-abs(x)^0.5, P = 2", lambda x: 1 + math.sqrt(abs(x)), half_root, 2, [0, 1])
family("-1-abs(x)^0.25, P = 2", lambda x: 1 + abs(x) ** 0.25, quarter_root, 2, [0, 1])
