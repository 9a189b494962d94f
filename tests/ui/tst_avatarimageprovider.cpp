#include "data/roster/AvatarCache.h"
#include "ui/avatar/AvatarImageProvider.h"
#include "ui/avatar/AvatarImageResponseRunnable.h"

#include <QBuffer>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Runnable = ui::avatar::AvatarImageResponseRunnable;

namespace {

QByteArray pictureBytes(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Avatars for the views: taken from the avatar cache, scaled, clipped to rounded corners and kept
// in the cache's table of scaled pictures.
class TestAvatarImageProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        data::AvatarCache::clear();
        data::AvatarCache::addAvatar(u"abc"_s, pictureBytes(QSize(1000, 500), Qt::red));
    }

    void render_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<bool>("stored");
        QTest::newRow("no size") << u"abc"_s << QSize(-1, -1) << QSize(1000, 500) << false << false;
        QTest::newRow("no height") << u"abc"_s << QSize(40, -1) << QSize(1000, 500) << false << false;
        QTest::newRow("40 by 40") << u"abc"_s << QSize(40, 40) << QSize(40, 20) << true << true;
        QTest::newRow("small picture") << u"abc"_s << QSize(2000, 2000) << QSize(2000, 1000) << true << true;
        QTest::newRow("width 0") << u"abc"_s << QSize(0, 40) << QSize(1000, 500) << false << true;
        QTest::newRow("unknown id") << u"nobody"_s << QSize(40, 40) << QSize(40, 40) << false << false;
    }

    void render()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QFETCH(bool, rounded);
        QFETCH(bool, stored);
        const QImage image = Runnable::render(id, requested);
        QCOMPARE(image.size(), expected);
        const QColor corner = image.pixelColor(0, 0);
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        QCOMPARE(corner.alpha(), rounded ? 0 : 255);
        QCOMPARE(centre.alpha(), 255);
        QCOMPARE(centre.rgb(), id == u"nobody"_s ? QColor(Qt::black).rgb() : QColor(Qt::red).rgb());
        QCOMPARE(!data::AvatarCache::findScaled(Runnable::scaledKey(id, requested)).isNull(), stored);
        if (rounded)
            QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    }

    void secondRequestComesFromTheTable()
    {
        QCOMPARE(Runnable::scaledKey(u"abc"_s, QSize(40, 40)), QByteArray("abc4040"));
        QCOMPARE(Runnable::render(u"abc"_s, QSize(40, 40)).pixelColor(20, 10), QColor(Qt::red));
        // A new picture under the same id is not decoded again for the same size.
        data::AvatarCache::removeAvatar(u"abc"_s);
        data::AvatarCache::addAvatar(u"abc"_s, pictureBytes(QSize(100, 100), Qt::blue));
        QCOMPARE(Runnable::render(u"abc"_s, QSize(40, 40)).pixelColor(20, 10), QColor(Qt::red));
        QCOMPARE(Runnable::render(u"abc"_s, QSize(30, 30)).pixelColor(15, 15), QColor(Qt::blue));
    }

    // Through the provider, as the views ask: the answer comes on the response's thread.
    void provider()
    {
        ui::avatar::AvatarImageProvider provider;
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(u"abc"_s, QSize(40, 40)));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QVERIFY(finished.wait(5000));
        QVERIFY(response->errorString().isEmpty());
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        QVERIFY(texture);
        QCOMPARE(texture->textureSize(), QSize(40, 20));
        QCOMPARE(texture->image().pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TestAvatarImageProvider)
#include "tst_avatarimageprovider.moc"
