#include "ui/avatar/AvatarImageResponse.h"

#include "ui/avatar/AvatarImageResponseRunnable.h"

#include <QThreadPool>

namespace ui::avatar {

AvatarImageResponse::AvatarImageResponse(const QString& id, const QSize& requestedSize)
{
    auto* runnable = new AvatarImageResponseRunnable(id, requestedSize);
    // Queued: the picture is stored in this response's own thread.
    connect(
        runnable, &AvatarImageResponseRunnable::done, this,
        [this](const QImage& image) {
            m_image = image;
            Q_EMIT finished();
        },
        Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(runnable, 0);
}

AvatarImageResponse::~AvatarImageResponse() = default;

QQuickTextureFactory* AvatarImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

} // namespace ui::avatar
