/*
 * Averages pixels over a square in two passes, rows first and then columns, each through the
 * shared line filter blurLine. The callers hand in accessors for reading and writing a pixel, so
 * one running-sum loop serves both directions. Each pass writes to a second image, because the
 * loop still reads source pixels behind the position it has already written.
 */
#include "util/file/BoxBlur.h"

#include <algorithm>

namespace {

// Blurs one line of n pixels whose i-th pixel is pixel(i), writing output(i).
template<typename In, typename Out>
void blurLine(int n, int radius, In pixel, Out output)
{
    const int window = 2 * radius + 1;
    const auto at = [&](int i) { return pixel(std::clamp(i, 0, n - 1)); };
    int a = 0, r = 0, g = 0, b = 0;
    for (int i = -radius; i <= radius; ++i) {
        const QRgb p = at(i);
        a += qAlpha(p);
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
    }
    // The sums cover pixels i - radius to i + radius when output(i) runs; then the window slides
    // by one. With radius 1 and values 0, 30, 60 the sums are 30, 90 and 150, giving 10, 30 and
    // 50. The cost per pixel does not grow with the radius.
    for (int i = 0; i < n; ++i) {
        output(i, qRgba(r / window, g / window, b / window, a / window));
        const QRgb out = at(i - radius);
        const QRgb in = at(i + radius + 1);
        a += qAlpha(in) - qAlpha(out);
        r += qRed(in) - qRed(out);
        g += qGreen(in) - qGreen(out);
        b += qBlue(in) - qBlue(out);
    }
}

} // namespace

namespace util {

QImage applyHorizontalBoxBlur(const QImage& image, int radius)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    QImage dst(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y));
        blurLine(
            src.width(), radius, [in](int i) { return in[i]; }, [out](int i, QRgb p) { out[i] = p; });
    }
    return dst;
}

QImage applyVerticalBoxBlur(const QImage& image, int radius)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    QImage dst(src.size(), QImage::Format_ARGB32);
    for (int x = 0; x < src.width(); ++x) {
        blurLine(
            src.height(), radius,
            [&src, x](int i) { return reinterpret_cast<const QRgb*>(src.constScanLine(i))[x]; },
            [&dst, x](int i, QRgb p) { reinterpret_cast<QRgb*>(dst.scanLine(i))[x] = p; });
    }
    return dst;
}

QImage applyBoxBlur(const QImage& image, int radius)
{
    if (radius <= 0 || image.isNull())
        return image.copy();
    return applyVerticalBoxBlur(
        applyHorizontalBoxBlur(image.convertToFormat(QImage::Format_ARGB32), radius), radius);
}

} // namespace util
