#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace data {

// The process-wide cache of avatar pictures, safe to use from any thread: the encoded picture of
// each avatar id, and a table of pictures already scaled for the views, by a key that the avatar
// image provider builds. A few built-in ids name pictures of the theme.
// Minimal until the contacts subsystem lands: nothing fills the pictures but addAvatar.
class AvatarCache
{
public:
    // The encoded picture of the id; empty when there is none.
    static QByteArray findAvatar(const QString& avatarId);
    static void addAvatar(const QString& avatarId, const QByteArray& picture);

    // A scaled picture; an empty image when the key has none.
    static QImage findScaled(const QByteArray& key);
    static void addScaled(const QByteArray& key, const QImage& image);

    // Forgets every picture and every scaled one.
    static void clear();
};

} // namespace data
