// The picture of a pairing code: a text becomes a QR code drawn here, a PNG data image is shown as
// decoded and written again here, and nothing else the PBX sends (other data addresses, markup,
// broken images) reaches the view.
#include "ui/device/PairingCodeImage.h"

#include <QBuffer>
#include <QTest>

using ui::PairingCodeImage;

namespace {

const QString pngPrefix = QStringLiteral("data:image/png;base64,");

QImage decode(const QString& source)
{
    QImage image;
    if (source.startsWith(pngPrefix))
        image.loadFromData(QByteArray::fromBase64(source.mid(pngPrefix.size()).toLatin1()), "PNG");
    return image;
}

QString encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(bytes.toBase64());
}

QImage sample()
{
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(3, 4, qRgb(0, 0, 255));
    return image;
}

} // namespace

class TestPairingCodeImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void source_data()
    {
        QTest::addColumn<QString>("code");
        // "qr": a QR code drawn here; "sample": the sample picture; "": nothing shown.
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << "";
        QTest::newRow("text") << "quvera-pairing:pbx/mobile/1"
                              << "qr";
        QTest::newRow("address is text, not loaded") << "https://pbx.example.com/qr.png"
                                                     << "qr";
        QTest::newRow("markup is text") << "<img src=\"https://example.com/x.png\">"
                                        << "qr";
        QTest::newRow("png data image") << pngPrefix + encoded(sample(), "PNG") << "sample";
        QTest::newRow("png data image, upper case")
            << "DATA:IMAGE/PNG;BASE64," + encoded(sample(), "PNG") << "sample";
        QTest::newRow("jpeg labelled png") << pngPrefix + encoded(sample(), "JPG") << "";
        QTest::newRow("svg data image") << "data:image/svg+xml;base64,"
                + QString::fromLatin1(QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>").toBase64())
                                        << "";
        QTest::newRow("html data") << "data:text/html,<b>scan me</b>"
                                   << "";
        QTest::newRow("broken base64") << pngPrefix + "iVBOR*&^%"
                                       << "";
        QTest::newRow("too long for a QR code") << QString(4000, QLatin1Char('x')) << "";
    }

    void source()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        const QString source = PairingCodeImage::imageSource(code);
        if (shown.isEmpty()) {
            QVERIFY(source.isEmpty());
            return;
        }
        QVERIFY(source.startsWith(pngPrefix));
        const QImage image = decode(source);
        QVERIFY(!image.isNull());
        if (shown == QLatin1String("sample")) {
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32), sample());
            return;
        }
        QCOMPARE(image.width(), image.height());
    }

    // The QR code: a white quiet zone of four modules, then the dark corner of a finder pattern,
    // whose 7 modules end in a light separator.
    void finderPatternAndQuietZone_data()
    {
        QTest::addColumn<int>("moduleSize");
        QTest::newRow("1 pixel") << 1;
        QTest::newRow("8 pixels") << 8;
    }

    void finderPatternAndQuietZone()
    {
        QFETCH(int, moduleSize);
        const QImage image = PairingCodeImage::render(QStringLiteral("quvera-pairing:m/1"), moduleSize);
        QVERIFY(!image.isNull());
        // Version 2 at level M holds this text: 25 modules and the quiet zone.
        QCOMPARE(image.width(), (25 + 2 * PairingCodeImage::quietZone) * moduleSize);
        const auto dark = [&](int x, int y) {
            return qGray(image.pixel((x + PairingCodeImage::quietZone) * moduleSize,
                       (y + PairingCodeImage::quietZone) * moduleSize))
                < 128;
        };
        QVERIFY(qGray(image.pixel(0, 0)) > 128);
        QVERIFY(qGray(image.pixel(PairingCodeImage::quietZone * moduleSize - 1, 0)) > 128);
        for (int i = 0; i < 7; ++i) {
            QVERIFY(dark(i, 0));
            QVERIFY(dark(0, i));
            QVERIFY(dark(24 - i, 0));
        }
        QVERIFY(!dark(7, 0));
        QVERIFY(!dark(1, 1));
        QVERIFY(dark(2, 2));
    }
};

QTEST_GUILESS_MAIN(TestPairingCodeImage)
#include "tst_pairingcodeimage.moc"
