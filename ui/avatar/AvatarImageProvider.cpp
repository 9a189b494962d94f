#include "ui/avatar/AvatarImageProvider.h"

#include "ui/avatar/AvatarImageResponse.h"

namespace ui::avatar {

AvatarImageProvider::AvatarImageProvider() = default;

AvatarImageProvider::~AvatarImageProvider() = default;

QQuickImageResponse* AvatarImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    return new AvatarImageResponse(id, requestedSize);
}

} // namespace ui::avatar
