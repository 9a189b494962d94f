#include "data/roster/AvatarCache.h"
#include "data/roster/Contact.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using data::AvatarCache;
using data::Contact;

namespace {

// Lets the contact go: a contact goes with the next turn of the event loop after its last reference.
void release(QSharedPointer<Contact>& contact)
{
    contact.reset();
    QCoreApplication::sendPostedEvents();
}

} // namespace

// Pictures registered by contacts, shared by content and counted by reference; the bounded table
// of scaled pictures.
class TestAvatarCache : public QObject
{
    Q_OBJECT

private slots:
    void init() { AvatarCache::clear(); }

    void idIsTheContentHash()
    {
        QCOMPARE(AvatarCache::avatarId(QByteArray()), QStringLiteral("14695981039346656037"));
        // FNV-1a of "a".
        QCOMPARE(AvatarCache::avatarId("a"), QStringLiteral("12638187200555641996"));
    }

    void equalPicturesAreSharedAndCounted()
    {
        auto first = Contact::newShared(QStringLiteral("users/user-1"));
        auto second = Contact::newShared(QStringLiteral("users/user-2"));
        // Bytes read apart for each contact, as the roster's rows are.
        first->setAvatar(QByteArray("picture A"));
        second->setAvatar(QByteArray("picture A"));
        QCOMPARE(first->avatarId(), second->avatarId());
        // One copy of the bytes for both.
        QCOMPARE(first->avatar().constData(), second->avatar().constData());
        const QString idA = first->avatarId();

        first->setAvatar("picture B");
        QCOMPARE(AvatarCache::findAvatar(idA), QByteArray("picture A"));
        const QString idB = first->avatarId();
        release(first);
        QVERIFY(AvatarCache::findAvatar(idB).isEmpty());
        QCOMPARE(AvatarCache::findAvatar(idA), QByteArray("picture A"));
        release(second);
        QVERIFY(AvatarCache::findAvatar(idA).isEmpty());
    }

    void sameBytesTwiceChangesNothing()
    {
        auto contact = Contact::newShared(QStringLiteral("users/user-1"));
        contact->setAvatar("picture");
        QSignalSpy avatarChanged(contact.data(), &Contact::avatarChanged);
        QSignalSpy idChanged(contact.data(), &Contact::avatarIdChanged);
        contact->setAvatar(QByteArray("picture"));
        QCOMPARE(avatarChanged.size(), 0);
        QCOMPARE(idChanged.size(), 0);

        const QString id = contact->avatarId();
        contact->setAvatar(QByteArray());
        QVERIFY(contact->avatarId().isEmpty());
        QCOMPARE(idChanged.size(), 1);
        QVERIFY(AvatarCache::findAvatar(id).isEmpty());
    }

    // A contact that registered before a clear (sign-out) must not release the reference of a
    // contact that registered the same picture afterwards.
    void clearVoidsOlderReferences()
    {
        auto before = Contact::newShared(QStringLiteral("users/user-1"));
        before->setAvatar("picture");
        const QString id = before->avatarId();
        AvatarCache::clear();
        QVERIFY(AvatarCache::findAvatar(id).isEmpty());

        auto after = Contact::newShared(QStringLiteral("users/user-1"));
        after->setAvatar("picture");
        release(before);
        QCOMPARE(AvatarCache::findAvatar(id), QByteArray("picture"));
        release(after);
        QVERIFY(AvatarCache::findAvatar(id).isEmpty());
    }

    void builtInPicturesAndUnknownIds()
    {
        QVERIFY(AvatarCache::findAvatar(QString()).isEmpty());
        AvatarCache::removeAvatar(QStringLiteral("nobody"));
        QVERIFY(AvatarCache::findAvatar(QStringLiteral("nobody")).isEmpty());
    }

    void scaledTableIsBounded()
    {
        QImage small(10, 10, QImage::Format_ARGB32);
        small.fill(Qt::red);
        AvatarCache::addScaled("small", small);
        QImage copy = AvatarCache::findScaled("small");
        copy.fill(Qt::blue);
        QCOMPARE(AvatarCache::findScaled("small").pixelColor(0, 0), QColor(Qt::red));

        QImage limit(2500, 2500, QImage::Format_ARGB32);
        QCOMPARE(limit.sizeInBytes(), AvatarCache::ScaledCostLimit);
        AvatarCache::addScaled("limit", limit);
        QVERIFY(!AvatarCache::findScaled("limit").isNull());
        QVERIFY(AvatarCache::findScaled("small").isNull());

        AvatarCache::addScaled("too big", QImage(2600, 2600, QImage::Format_ARGB32));
        QVERIFY(AvatarCache::findScaled("too big").isNull());
    }
};

QTEST_GUILESS_MAIN(TestAvatarCache)
#include "tst_avatarcache.moc"
