// Colours that stay legible: the contrast of two colours as the web's accessibility guidelines
// measure it, and the nearest colour to a wanted one that keeps a given contrast against every
// background it is seen on, whatever palette the desktop has.
#pragma once

#include <QColor>

#include <initializer_list>
#include <optional>
#include <vector>

// Where a wheel cuts into its road, on every page that shows one.
inline const QColor cutColour(255, 0, 0);

// Text needs this contrast against its background, large text and graphics this one.
inline constexpr double textContrast = 4.5;
inline constexpr double graphicContrast = 3.0;

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double relativeLuminance(const QColor& colour);

// (L1 + 0.05) / (L2 + 0.05), the lighter colour's luminance over the darker one's: 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// A background and the contrast a colour needs against it.
struct Contrast {
    QColor background;
    double ratio;
};

// `wanted` where it has every contrast it needs; otherwise the first colour on the way from it to
// black or to white (whichever gets there sooner) that has them; nothing where none has.
std::optional<QColor> nearestLegible(const QColor& wanted, const std::vector<Contrast>& needs);

// The nearest colour to `wanted` that reaches `ratio` against every one of `backgrounds`; where
// none does, the better of black and white.
QColor legibleColour(const QColor& wanted, std::initializer_list<QColor> backgrounds, double ratio);
