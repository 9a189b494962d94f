#pragma once

#include <QImage>
#include <QQuickImageResponse>

namespace ui::avatar {

// One avatar request of the views: starts its runnable on the global thread pool and holds the
// picture once it arrives. The QML engine owns and deletes it.
class AvatarImageResponse : public QQuickImageResponse
{
    Q_OBJECT

public:
    AvatarImageResponse(const QString& id, const QSize& requestedSize);
    ~AvatarImageResponse() override;

    QQuickTextureFactory* textureFactory() const override;
    QImage image() const { return m_image; }

private:
    QImage m_image;
};

} // namespace ui::avatar
