// One media of a call as the client keeps it: a remote publication and the subscription to it are
// one stream that converts both ways, its participant as the roster and the account know it, and
// its ICE servers with their credentials.
#include "data/account/Account.h"
#include "data/chat/MediaStream.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using data::MediaStreamPtr;
using data::ui::MediaStream;

namespace {

// Parent name of the streams in the call; the media names used below start with it.
const QString kCallParent = QStringLiteral("phonecalls/phonecall-7/media");

} // namespace

class TestMediaStream : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account = data::Account::create();

private Q_SLOTS:
    // user-2 is the only colleague in the roster. Other numbers, such as user-99, therefore stand
    // for strangers.
    void initTestCase()
    {
        m_account->setName(QStringLiteral("users/user-1"));
        const auto bob = data::RosterUser::newShared(QStringLiteral("users/user-2"));
        bob->setFullName(QStringLiteral("Bob Example"));
        m_account->roster()->addItem(bob);
    }

    // A remote publication and the subscription to it are one stream that converts both ways;
    // nothing else converts.
    void streamConversions_data()
    {
        // "subscribes" is the expected return value of toSubscriberStream(), and "subscribed" the
        // type the stream has afterwards.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("subscribes");
        QTest::addColumn<int>("subscribed");
        QTest::newRow("camera") << int(MediaStream::PublishCamera) << true
                                << int(MediaStream::SubscribeCamera);
        QTest::newRow("screen") << int(MediaStream::PublishScreen) << true
                                << int(MediaStream::SubscribeScreen);
        // A stream that is already a subscription is turned down and keeps its type, like the
        // audio leg and the unset type below.
        QTest::newRow("subscription")
            << int(MediaStream::SubscribeCamera) << false << int(MediaStream::SubscribeCamera);
        QTest::newRow("audio leg") << int(MediaStream::AsteriskAudio) << false
                                   << int(MediaStream::AsteriskAudio);
        QTest::newRow("not set") << int(MediaStream::None) << false << int(MediaStream::None);
    }

    void streamConversions()
    {
        QFETCH(int, type);
        QFETCH(bool, subscribes);
        QFETCH(int, subscribed);
        qv::proto::rtc::Media media;
        media.set_name("phonecalls/phonecall-7/media/media-3");
        const MediaStreamPtr stream
            = MediaStream::remoteStream(media, kCallParent, QString::fromStdString(media.name()),
                QStringLiteral("users/user-9"), QString(), MediaStream::StreamType(type), m_account.data());
        // Set beforehand so that the effect shows: a successful conversion clears the flag, a
        // refused one leaves it set.
        stream->setRequestingMedia(true);
        QSignalSpy changed(stream.data(), &MediaStream::streamChanged);
        QCOMPARE(
            stream->toSubscriberStream(QStringLiteral("phonecalls/phonecall-7/media/media-4")), subscribes);
        QCOMPARE(int(stream->type()), subscribed);
        QCOMPARE(changed.count(), subscribes ? 1 : 0);
        QCOMPARE(stream->requestingMedia(), !subscribes);
        if (!subscribes)
            return;
        // Once subscribed, the stream goes by the name of the subscription, media-4, and no longer
        // by that of the publication.
        QCOMPARE(stream->anyMediaName(), QStringLiteral("phonecalls/phonecall-7/media/media-4"));
        QVERIFY(stream->toRemoteStream());
        QCOMPARE(int(stream->type()), type);
        // Going back drops the name of the subscription, and anyMediaName() falls back to the
        // publication, media-3.
        QVERIFY(stream->mediaName().isNull());
        QCOMPARE(stream->anyMediaName(), QString::fromStdString(media.name()));
        // It is a remote stream again, so a second conversion back is refused.
        QVERIFY(!stream->toRemoteStream());
    }

    // Participants: the account itself, a party the server cannot name (one name per stream), and
    // one without a roster entry; ICE servers with their credentials in the URL.
    void streamParticipants()
    {
        qv::proto::rtc::Media media;
        // Only participant and stream name vary between the calls; type, parent and account stay
        // the same.
        const auto stream = [&media, this](const QString& participant, const QString& name) {
            return MediaStream::remoteStream(media, kCallParent, name, participant, QString(),
                MediaStream::PublishCamera, m_account.data());
        };
        const MediaStreamPtr own = stream(m_account.data()->name(), QStringLiteral("a"));
        // For the account's own name the contact is the account object itself, not a copy. The
        // cast gives both sides the same pointer type.
        QCOMPARE(own->participantContact().data(), static_cast<data::Contact*>(m_account.data()));
        const MediaStreamPtr first = stream(QStringLiteral("users/unknown"), QStringLiteral("a"));
        const MediaStreamPtr second = stream(QStringLiteral("users/unknown"), QStringLiteral("b"));
        QVERIFY(first->isUnknown());
        // Both streams carry the same participant, "users/unknown", so the differing names keep
        // two nameless parties apart.
        QVERIFY(first->participantName() != second->participantName());
        const MediaStreamPtr stranger = stream(QStringLiteral("users/user-4711"), QStringLiteral("c"));
        QCOMPARE(stranger->participantName(), QStringLiteral("users/user-4711"));
        // Without a roster entry the display name is an empty string but not a null one.
        QVERIFY(stranger->participantDisplayName().isEmpty() && !stranger->participantDisplayName().isNull());
        QVERIFY(stranger->participantAvatar().isEmpty());

        stranger->addIceServer(QStringLiteral("stun:127.0.0.1:3478"), QString(), QString());
        // A STUN server alone yields no TURN URL.
        QCOMPARE(stranger->createTurnServerUrl(), QString());
        // "@" and ":" separate the parts of a URL, so both must be encoded in the credentials.
        // Otherwise "u@x" and "p:w" would not come back whole from QUrl below.
        stranger->addIceServer(
            QStringLiteral("turn:127.0.0.1:3478"), QStringLiteral("u@x"), QStringLiteral("p:w"));
        // Adding the TURN server leaves the STUN server in place; the two are told apart by their
        // scheme.
        QCOMPARE(stranger->createStunServerUrl(), QStringLiteral("stun:127.0.0.1:3478"));
        const QUrl turn(stranger->createTurnServerUrl());
        QCOMPARE(turn.userName(), QStringLiteral("u@x"));
        QCOMPARE(turn.password(), QStringLiteral("p:w"));
    }

    // A colleague in the roster, also as a group's participant, is named by the roster; an audio leg
    // by the number it gives.
    void displayNames_data()
    {
        QTest::addColumn<QString>("participant");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("colleague") << QStringLiteral("users/user-2") << QString()
                                   << QStringLiteral("Bob Example");
        // The participant of a group is matched to the roster by the user at the end of its name,
        // here user-2.
        QTest::newRow("colleague in a group") << QStringLiteral("groups/group-3/participants/user-2")
                                              << QString() << QStringLiteral("Bob Example");
        // The same colleague as in the first case, but a number that comes with the stream takes
        // precedence over the roster.
        QTest::newRow("audio leg") << QStringLiteral("users/user-2") << QStringLiteral("+49 30 5550123")
                                   << QStringLiteral("+49 30 5550123");
        QTest::newRow("stranger") << QStringLiteral("users/user-99") << QString() << QString();
    }

    void displayNames()
    {
        QFETCH(QString, participant);
        QFETCH(QString, displayName);
        QFETCH(QString, shown);
        // The type is the same in each case, so the participant and the given display name alone
        // decide what is shown.
        const MediaStreamPtr stream = MediaStream::remoteStream(qv::proto::rtc::Media(), kCallParent,
            kCallParent + QStringLiteral("/media-1"), participant, displayName, MediaStream::AsteriskAudio,
            m_account.data());
        QCOMPARE(stream->participantDisplayName(), shown);
        // QCOMPARE treats a null and an empty string as equal, so the stranger's case needs this
        // check of its own.
        QVERIFY(!stream->participantDisplayName().isNull());
    }
};

QTEST_GUILESS_MAIN(TestMediaStream)
#include "tst_mediastream.moc"
