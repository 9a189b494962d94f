#include "ui/device/PairingCodeImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QLoggingCategory>
#include <QPainter>
#include <qrencode.h>

#include <memory>

namespace ui {

namespace {
Q_LOGGING_CATEGORY(lcPairingCodeImage, "controller.PairingCodeImage")

const QLatin1String dataScheme("data:");
const QLatin1String pngDataPrefix("data:image/png;base64,");
} // namespace

QString PairingCodeImage::imageSource(const QString& code)
{
    if (code.isEmpty())
        return {};
    if (code.startsWith(dataScheme, Qt::CaseInsensitive)) {
        // Only a PNG image is shown, and only as decoded and written again here.
        QImage image;
        if (code.startsWith(pngDataPrefix, Qt::CaseInsensitive)) {
            const auto decoded = QByteArray::fromBase64Encoding(
                code.mid(pngDataPrefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                image.loadFromData(*decoded, "PNG");
        }
        if (image.isNull()) {
            qCWarning(lcPairingCodeImage) << "The pairing code is a data address but no PNG image";
            return {};
        }
        return pngDataUrl(image);
    }
    const QImage image = render(code);
    if (image.isNull()) {
        qCWarning(lcPairingCodeImage)
            << "The pairing code does not fit into a QR code, length" << code.size();
        return {};
    }
    return pngDataUrl(image);
}

QImage PairingCodeImage::render(const QString& text, int moduleSize)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(
            int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code || moduleSize < 1)
        return {};
    const int modules = code->width + 2 * quietZone;
    QImage image(modules * moduleSize, modules * moduleSize, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each module says dark.
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + quietZone) * moduleSize, (y + quietZone) * moduleSize, moduleSize,
                    moduleSize, Qt::black);
        }
    }
    return image;
}

QString PairingCodeImage::pngDataUrl(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return pngDataPrefix + QString::fromLatin1(png.toBase64());
}

} // namespace ui
