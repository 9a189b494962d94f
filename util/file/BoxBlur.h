#pragma once

#include <QImage>

namespace util {

// A box blur of the given radius: a horizontal pass followed by a vertical pass, both on
// straight-alpha ARGB32 pixels, edge pixels repeated. A radius of 0 or less, or a null
// image, gives an unchanged copy in the image's own format.
QImage applyBoxBlur(const QImage& image, int radius);

// One pass of the box blur along rows or along columns; the result is ARGB32.
QImage applyHorizontalBoxBlur(const QImage& image, int radius);
QImage applyVerticalBoxBlur(const QImage& image, int radius);

} // namespace util
