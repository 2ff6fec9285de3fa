// Whether a rolling wheel cuts into its road: how deep at the worst and where the axle is then.
// RoadWheel finds it (core/wheelcut.cpp) when it is made.
#pragma once

// Found by a search of the wheel's lower half at 128 axle positions a period (up to 512 for a
// wheel that turns more than once a period), against the road's cubic grid, with every deepest
// place refined by Brent's method on the exact road: a cut too narrow to show between the search's
// spokes and positions can go unseen.
struct WheelCut {
    // Some point of the wheel lies below the road, by more than 1e-9 of the wheel's largest
    // radius, at some position of the axle.
    bool cuts = false;
    // How far the wheel reaches below the road at its worst: the largest vertical distance from
    // a point of the wheel up to the road above it.
    double depth = 0;
    // The axle's x where the cut is deepest, in [0, P); of equally deep cuts (within 1e-9 of the
    // largest radius), the first.
    double axleX = 0;
};

// A point of the wheel lower than the road by more than this share of the largest radius cuts:
// rounding in the tables and the formula stays a thousand times below it.
inline constexpr double cutTolerance = 1e-9;
