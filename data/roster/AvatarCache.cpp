#include "data/roster/AvatarCache.h"

#include "data/roster/Contact.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace data {

namespace {

struct Entry
{
    QByteArray picture;
    int references = 0;
};

struct Cache
{
    QMutex scaledMutex;
    QCache<QByteArray, QImage> scaled { AvatarCache::ScaledCostLimit };
    QMutex avatarMutex;
    QHash<QString, Entry> avatars;
    quint64 generation = 0;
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

void addReference(Cache& c, const QString& avatarId, const QByteArray& picture)
{
    const QMutexLocker locker(&c.avatarMutex);
    Entry& entry = c.avatars[avatarId];
    if (entry.references == 0)
        entry.picture = picture;
    ++entry.references;
}

void releaseReference(Cache& c, const QString& avatarId)
{
    const auto it = c.avatars.find(avatarId);
    if (it == c.avatars.end())
        return;
    if (--it->references <= 0)
        c.avatars.erase(it);
}

} // namespace

QString AvatarCache::avatarId(const QByteArray& picture)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : picture) {
        hash ^= quint8(byte);
        hash *= 1099511628211ULL;
    }
    return QString::number(hash);
}

QString AvatarCache::addAvatar(const Contact* contact)
{
    const QByteArray picture = contact->avatar();
    const QString id = avatarId(picture);
    addReference(cache(), id, picture);
    return id;
}

void AvatarCache::addAvatar(const QString& avatarId, const QByteArray& picture)
{
    addReference(cache(), avatarId, picture);
}

void AvatarCache::removeAvatar(const QString& avatarId)
{
    Cache& c = cache();
    const QMutexLocker locker(&c.avatarMutex);
    releaseReference(c, avatarId);
}

void AvatarCache::removeAvatar(const QString& avatarId, quint64 generation)
{
    Cache& c = cache();
    const QMutexLocker locker(&c.avatarMutex);
    // A reference taken before the last clear() was dropped with the table; releasing it now
    // would take away a reference that a contact registered afterwards holds.
    if (generation == c.generation)
        releaseReference(c, avatarId);
}

quint64 AvatarCache::generation()
{
    Cache& c = cache();
    const QMutexLocker locker(&c.avatarMutex);
    return c.generation;
}

QByteArray AvatarCache::findAvatar(const QString& avatarId)
{
    const QString resource = themePicture(avatarId);
    if (!resource.isEmpty()) {
        QFile file(resource);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    Cache& c = cache();
    const QMutexLocker locker(&c.avatarMutex);
    return c.avatars.value(avatarId).picture;
}

QImage AvatarCache::findScaled(const QByteArray& key)
{
    Cache& c = cache();
    const QMutexLocker locker(&c.scaledMutex);
    const QImage* image = c.scaled.object(key);
    return image ? image->copy() : QImage();
}

void AvatarCache::addScaled(const QByteArray& key, const QImage& image)
{
    Cache& c = cache();
    const QMutexLocker locker(&c.scaledMutex);
    c.scaled.insert(key, new QImage(image), image.sizeInBytes());
}

void AvatarCache::clear()
{
    Cache& c = cache();
    const QMutexLocker locker(&c.avatarMutex);
    c.avatars.clear();
    ++c.generation;
}

} // namespace data
