#include "data/roster/AvatarCache.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace data {

namespace {

struct Cache
{
    QMutex avatarMutex;
    QHash<QString, QByteArray> avatars;
    QMutex scaledMutex;
    QHash<QByteArray, QImage> scaled;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

// The theme pictures that the views name when a contact has none.
QString themePicture(const QString& avatarId)
{
    static const QHash<QString, QString> pictures {
        { QStringLiteral("light-person-icon"), QStringLiteral(":/theme/light-person-icon.png") },
        { QStringLiteral("dark-person-icon"), QStringLiteral(":/theme/dark-person-icon.png") },
        { QStringLiteral("outboundrule-avatar"), QStringLiteral(":/theme/outboundrule-avatar.png") },
        { QStringLiteral("ai-quvera"), QStringLiteral(":/theme/ai-quvera.png") },
        { QStringLiteral("meta-logo"), QStringLiteral(":/theme/meta_logo.png") },
    };
    return pictures.value(avatarId);
}

} // namespace

QByteArray AvatarCache::findAvatar(const QString& avatarId)
{
    const QString resource = themePicture(avatarId);
    if (!resource.isEmpty()) {
        QFile file(resource);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    Cache& c = cache();
    const QMutexLocker locker(&c.avatarMutex);
    return c.avatars.value(avatarId);
}

void AvatarCache::addAvatar(const QString& avatarId, const QByteArray& picture)
{
    Cache& c = cache();
    const QMutexLocker locker(&c.avatarMutex);
    c.avatars.insert(avatarId, picture);
}

QImage AvatarCache::findScaled(const QByteArray& key)
{
    Cache& c = cache();
    const QMutexLocker locker(&c.scaledMutex);
    return c.scaled.value(key);
}

void AvatarCache::addScaled(const QByteArray& key, const QImage& image)
{
    Cache& c = cache();
    const QMutexLocker locker(&c.scaledMutex);
    c.scaled.insert(key, image);
}

void AvatarCache::clear()
{
    Cache& c = cache();
    {
        const QMutexLocker locker(&c.avatarMutex);
        c.avatars.clear();
    }
    const QMutexLocker locker(&c.scaledMutex);
    c.scaled.clear();
}

} // namespace data
