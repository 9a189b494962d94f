/*
 * Checks how a group turns its mute time, its conference state and the media streams of its
 * participants into flags and signals. Streams are added to a participant and participants to the
 * group's list; the group then answers whether there is video and asks by signal for a hang-up or
 * a removal. Tests that need a group make a fresh one on the account they share, so no state
 * passes from one group to the next. The mute tests work with times relative to the clock, and one
 * of them waits in the event loop for a timer to end the mute.
 */
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/chat/ParticipantListProxyModel.h"
#include "data/roster/Contact.h"

#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using data::Group;
using data::GroupParticipant;
using data::GroupParticipantPtr;
using data::MediaStreamPtr;
using data::ui::MediaStream;

namespace {

const QString kGroup = QStringLiteral("groups/group-1");

// For "bob" this makes the contact "users/bob" with full name "bob" and the participant
// "groups/group-1/participants/bob".
GroupParticipantPtr participant(const QString& user)
{
    auto contact = data::Contact::newShared(QStringLiteral("users/") + user);
    contact->setFullName(user);
    return GroupParticipantPtr::create(contact, kGroup + QStringLiteral("/participants/") + user, kGroup);
}

// The name matters only where a participant is derived from the stream, as in
// GroupParticipant::unknown(). Elsewhere the default will do.
MediaStreamPtr stream(
    MediaStream::StreamType type, const QString& name = QStringLiteral("p"), const QString& display = {})
{
    return MediaStreamPtr::create(type, name, display);
}

} // namespace

class TestGroup : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> account = data::Account::create();

    // The group needs the account as parent for its proxy models; proxiesGoWithTheGroup() shows
    // what happens without one.
    QSharedPointer<Group> newGroup() { return Group::newShared(kGroup, account.data()); }

private Q_SLOTS:
    void muteFromStoredRow_data()
    {
        // Milliseconds from now, except that 0 is stored as 0 and stands for a group that is not
        // muted.
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<bool>("timerRuns");
        QTest::newRow("zero: not muted") << qint64(0) << false << false;
        // 28,800,000 ms ahead: the group is muted, but the end is too far off for a timer to be
        // started. At 90,000 ms one is running.
        QTest::newRow("eight hours: muted, no timer") << qint64(8 * 3600 * 1000) << true << false;
        QTest::newRow("ninety seconds: muted, timer") << qint64(90 * 1000) << true << true;
        QTest::newRow("past: not muted") << qint64(-60 * 1000) << false << false;
    }

    void muteFromStoredRow()
    {
        QFETCH(qint64, offset);
        QFETCH(bool, muted);
        QFETCH(bool, timerRuns);
        QSqlRecord record;
        // QSqlRecord::setValue() has no effect on a field that does not exist, so the columns are
        // appended first. Those without a value below stay null.
        for (const char* column :
            { "muted", "description", "group_uuid", "group_pin", "group_type", "public_group_url" })
            record.append(QSqlField(QLatin1String(column)));
        // Zero must not be added to the clock, or the first case would store the present time
        // instead of "not muted".
        const qint64 until = offset == 0 ? 0 : QDateTime::currentMSecsSinceEpoch() + offset;
        record.setValue(QStringLiteral("muted"), until);
        record.setValue(QStringLiteral("group_type"), 2);
        record.setValue(QStringLiteral("public_group_url"), QStringLiteral("https://pbx.example/join/x"));
        auto group = newGroup();
        QSignalSpy mutedChanged(group.data(), &Group::mutedChanged);
        group->fromRecord(record);
        QCOMPARE(group->muted(), muted);
        // A new group is not muted, so only a row that mutes it changes the flag and emits the
        // signal.
        QCOMPARE(mutedChanged.size(), muted ? 1 : 0);
        QCOMPARE(group->type(), Group::Private);
        QCOMPARE(group->publicUrl(), QUrl(QStringLiteral("https://pbx.example/join/x")));
        // The timer is found as a child object of the group. Having no timer counts the same as
        // having one that is stopped.
        QCOMPARE(group->findChild<QTimer*>() ? group->findChild<QTimer*>()->isActive() : false, timerRuns);
    }

    void shortMuteEndsByItself()
    {
        auto group = newGroup();
        QSignalSpy mutedChanged(group.data(), &Group::mutedChanged);
        QSignalSpy untilChanged(group.data(), &Group::mutedUntilChanged);
        const QDateTime until = QDateTime::currentDateTimeUtc().addMSecs(300);
        group->setMutedUntil(until);
        // Setting the same time again is ignored, which is why untilChanged counts one signal for
        // two calls.
        group->setMutedUntil(until);
        QVERIFY(group->muted());
        QCOMPARE(untilChanged.size(), 1);
        // The timer may fire later than the 300 ms, so the wait is measured by the group's own
        // slack and not by the mute time.
        QTRY_VERIFY_WITH_TIMEOUT(!group->muted(), Group::kMuteTimerSlack * 4);
        // One signal for the start of the mute and one for its end.
        QCOMPARE(mutedChanged.size(), 2);

        group->setMutedUntil(QDateTime::currentDateTimeUtc().addSecs(60));
        QVERIFY(group->muted());
        // An invalid date ends the mute at once and stops the timer. The timer object stays, so it
        // can be asked below.
        group->setMutedUntil(QDateTime());
        QVERIFY(!group->muted());
        QVERIFY(!group->findChild<QTimer*>()->isActive());
    }

    void removeParticipantFromView()
    {
        auto group = newGroup();
        const GroupParticipantPtr bob = participant("bob");
        // The name ends in "-unknown", without which unknown() would return a null pointer.
        const GroupParticipantPtr anonymous = GroupParticipant::unknown(
            stream(MediaStream::AsteriskAudio, kGroup + "/participants/x-unknown"), kGroup);
        anonymous->addMediaStream(stream(MediaStream::SubscribeCamera, kGroup + "/participants/x-unknown"));
        group->participants()->addParticipant(bob);
        group->participants()->addParticipant(anonymous);
        QSignalSpy hangup(group.data(), &Group::doHangupMediaStream);
        QSignalSpy remove(group.data(), &Group::doRemoveParticipant);
        // A name that is not in the list does nothing, so the counts below come from the anonymous
        // participant alone.
        group->removeParticipant(kGroup + "/participants/nobody");
        group->removeParticipant(anonymous->participantName());
        // An anonymous participant is not removed by name. Instead a hang-up is requested for each
        // of the two streams, the audio and the camera.
        QCOMPARE(hangup.size(), 2);
        QCOMPARE(remove.size(), 0);
        group->removeParticipant(bob->participantName());
        QCOMPARE(remove.size(), 1);
        QCOMPARE(remove.at(0).at(0).toString(), bob->participantName());
    }

    void mediaFlags()
    {
        const GroupParticipantPtr p = participant("bob");
        QSignalSpy changed(p.data(), &GroupParticipant::mediaAvailableChanged);
        const MediaStreamPtr camera = stream(MediaStream::SubscribeCamera);
        const MediaStreamPtr screen = stream(MediaStream::SubscribeScreen);
        p->addMediaStream(camera);
        // The same stream is kept once, but mediaAvailableChanged is emitted for both calls: one
        // stream, two signals.
        p->addMediaStream(camera);
        QCOMPARE(p->streams().size(), 1);
        QCOMPARE(changed.size(), 2);
        p->addMediaStream(screen);
        p->removeMediaStream(screen);
        QVERIFY(p->mediaCameraAvailable());
        QVERIFY(!p->mediaScreenAvailable());
        QCOMPARE(p->cameraStream(), camera);
        const int before = changed.size();
        // This stream was never added, so removing it changes nothing and emits nothing.
        p->removeMediaStream(stream(MediaStream::PublishAudio));
        QCOMPARE(changed.size(), before);
        p->clearStreams();
        QVERIFY(!p->mediaAvailable());
        QVERIFY(!p->cameraStream());
    }

    void unknownParticipant_data()
    {
        QTest::addColumn<QString>("streamName");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("shownAs");
        // Without "-unknown" in the stream name no anonymous participant is made, even though a
        // number is given.
        QTest::newRow("known") << "groups/group-1/participants/user-2"
                               << "+4930" << false << "";
        QTest::newRow("unknown with number") << "groups/group-1/participants/a-unknown"
                                             << "+4930" << true << "+4930";
        // Without a number the participant is shown by a fixed text.
        QTest::newRow("unknown without") << "groups/group-1/participants/a-unknown"
                                         << "" << true << "Unknown";
    }

    void unknownParticipant()
    {
        QFETCH(QString, streamName);
        QFETCH(QString, display);
        QFETCH(bool, made);
        QFETCH(QString, shownAs);
        const GroupParticipantPtr p
            = GroupParticipant::unknown(stream(MediaStream::AsteriskAudio, streamName, display), kGroup);
        QCOMPARE(bool(p), made);
        if (!p)
            return;
        QVERIFY(p->isAnonymous());
        QVERIFY(p->mediaAudioAvailable());
        QCOMPARE(p->anonymousDisplayName(), shownAs);
        QCOMPARE(p->participantName(), streamName);
    }

    // Only a change of the conference state announces the video state; a camera proxy that the
    // new filtering empties reports that all video went first.
    void conferenceStateAndVideo()
    {
        auto group = newGroup();
        const GroupParticipantPtr bob = participant("bob");
        group->participants()->addParticipant(bob);
        const MediaStreamPtr camera = stream(MediaStream::SubscribeCamera);
        bob->addMediaStream(camera);
        // The answer follows the streams directly and needs no change of state.
        QVERIFY(group->containsVideo());

        QStringList order;
        connect(group.data(), &Group::allVideoStreamsRemoved, this, [&order] { order << "removed"; });
        connect(group.data(), &Group::containsVideoChanged, this, [&order] { order << "video"; });
        connect(group.data(), &Group::groupStateChanged, this, [&order] { order << "state"; });
        // The video signal comes before the state signal. "removed" is absent because the camera
        // is still there.
        group->setGroupState(Group::STATE_ACTIVE);
        QCOMPARE(order, (QStringList { "video", "state" }));

        order.clear();
        bob->removeMediaStream(camera);
        // While the conference state stays the same, losing the camera is not announced, although
        // containsVideo() already answers false.
        QVERIFY(order.isEmpty());
        QVERIFY(!group->containsVideo());
        group->setGroupState(Group::STATE_IDLE);
        QCOMPARE(order, (QStringList { "video", "state" }));
        // Setting the state it already has emits neither signal, so the list keeps its two
        // entries.
        group->setGroupState(Group::STATE_IDLE);
        QCOMPARE(order.size(), 2);
    }

    // The proxies have the account as QObject parent but go with their group.
    void proxiesGoWithTheGroup()
    {
        QPointer<data::ParticipantListProxyModel> proxy;
        {
            auto group = newGroup();
            proxy = group->activeVideoParticipantsProxyModel();
            QCOMPARE(proxy->parent(), account.data());
            QCOMPARE(group->participantsProxyModel()->filterType(), data::ParticipantListProxyModel::All);
            QCOMPARE(group->activeParticipantsProxyModel()->filterType(),
                data::ParticipantListProxyModel::ActiveMedia);
        }
        // The account is still alive here, so its ownership as parent cannot explain the deletion;
        // the end of the group does.
        QVERIFY(proxy.isNull());
        // This must be set up before the call that logs the message. QtTest fails the test if the
        // message does not come.
        QTest::ignoreMessage(QtCriticalMsg, "Can not cast parent to Account. This should never happen.");
        auto orphan = Group::newShared(kGroup, nullptr);
        QVERIFY(!orphan->participantsProxyModel());
        // With no proxies to ask, the group reports no video instead of failing.
        QVERIFY(!orphan->containsVideo());
    }
};

QTEST_GUILESS_MAIN(TestGroup)
#include "tst_group.moc"
