#!/usr/bin/env python3
"""Independent depths of the cuts in tests/core/tst_roadwheel.cpp's families of corners.

The turn T(x) = integral of dx / rho in closed form (no quadrature), the road repeated by its
period, every spoke within a quarter turn of the contact: a dense scan of the axle's place over one
period and of the spokes, then a pattern search from the deepest places, halving its step down to
1e-15. Prints the depth and the first place in [0, P) of each road.
    python3 tests/core/cutreference.py
"""
import math


def family(name, radius, turn, period):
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
    family(f"-1-x^2, P = {2 * a}", lambda x: 1 + x * x, math.atan, 2 * a)
family("-1-abs(x)^0.5, P = 2", lambda x: 1 + math.sqrt(abs(x)), half_root, 2)
family("-1-abs(x)^0.25, P = 2", lambda x: 1 + abs(x) ** 0.25, quarter_root, 2)
