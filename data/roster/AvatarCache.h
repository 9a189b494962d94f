#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace data {

class Contact;

// The process-wide cache of avatar pictures, safe to use from any thread. Contacts register their
// picture bytes under an id derived from the content (FNV-1a, 64 bit), so that equal pictures are
// stored once and counted by reference. A second, bounded table keeps pictures already scaled for
// the views, under a key that the avatar image provider builds. A few built-in ids name pictures
// of the theme.
class AvatarCache
{
public:
    // The avatar id of picture bytes.
    static QString avatarId(const QByteArray& picture);

    // Takes one reference to the contact's avatar bytes; returns their id.
    static QString addAvatar(const Contact* contact);
    // Takes one reference to bytes under an id of the caller's own (pictures no contact holds).
    static void addAvatar(const QString& avatarId, const QByteArray& picture);
    // Releases one reference; the bytes go with the last one.
    static void removeAvatar(const QString& avatarId);
    // Releases a reference taken in that generation; references from before a clear() are void.
    static void removeAvatar(const QString& avatarId, quint64 generation);
    // The generation of the table, advanced by every clear().
    static quint64 generation();

    // The encoded picture of the id; empty when there is none.
    static QByteArray findAvatar(const QString& avatarId);

    // A deep copy of a scaled picture; a null image when the key has none.
    static QImage findScaled(const QByteArray& key);
    // Least recently used pictures go first once the total passes the cost limit.
    static void addScaled(const QByteArray& key, const QImage& image);
    static constexpr qsizetype ScaledCostLimit = 25000000;

    // Forgets every registered picture whatever its references (at sign-out). The scaled pictures
    // stay.
    static void clear();
};

} // namespace data
