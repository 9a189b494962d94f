#include "ui/avatar/AvatarImageResponseRunnable.h"

#include "data/roster/AvatarCache.h"

#include <QPainter>
#include <QPainterPath>

namespace ui::avatar {

AvatarImageResponseRunnable::AvatarImageResponseRunnable(const QString& id, const QSize& requestedSize)
    : m_id(id)
    , m_requestedSize(requestedSize)
{
    setAutoDelete(true);
}

AvatarImageResponseRunnable::~AvatarImageResponseRunnable() = default;

void AvatarImageResponseRunnable::run()
{
    Q_EMIT done(render(m_id, m_requestedSize));
}

QByteArray AvatarImageResponseRunnable::scaledKey(const QString& id, const QSize& size)
{
    return id.toUtf8() + QByteArray::number(size.width()) + QByteArray::number(size.height());
}

QImage AvatarImageResponseRunnable::render(const QString& id, const QSize& requestedSize)
{
    const int width = requestedSize.width();
    const int height = requestedSize.height();
    if (width < 0 || height < 0)
        return QImage::fromData(data::AvatarCache::findAvatar(id));

    const QByteArray key = scaledKey(id, requestedSize);
    const QImage cached = data::AvatarCache::findScaled(key);
    if (!cached.isNull())
        return cached;

    QImage picture = QImage::fromData(data::AvatarCache::findAvatar(id));
    if (picture.isNull()) {
        QImage black(requestedSize, QImage::Format_ARGB32_Premultiplied);
        black.fill(Qt::black);
        return black;
    }
    if (width == 0 || height == 0) {
        data::AvatarCache::addScaled(key, picture);
        return picture;
    }

    if (picture.width() > 4 * width)
        picture = picture.scaled(4 * width, 4 * height, Qt::KeepAspectRatio, Qt::FastTransformation);
    const QImage scaled = picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage canvas(scaled.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.addRoundedRect(QRectF(canvas.rect()), CornerRadius, CornerRadius, Qt::AbsoluteSize);
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.drawImage(0, 0, scaled);
    painter.end();

    data::AvatarCache::addScaled(key, canvas);
    return canvas;
}

} // namespace ui::avatar
