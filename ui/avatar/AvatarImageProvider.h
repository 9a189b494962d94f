#pragma once

#include <QQuickAsyncImageProvider>

namespace ui::avatar {

// Answers "image://avatar/<avatar id>" for the views: the avatar cache's picture, scaled to the
// requested size and clipped to a rounded rectangle, made on a thread of the global pool.
class AvatarImageProvider : public QQuickAsyncImageProvider
{
public:
    AvatarImageProvider();
    ~AvatarImageProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};

} // namespace ui::avatar
