/*
 * Checks a voicemail message in three settings: owned by a journal entry, fed with the answers to
 * its fetch, and taken through a playback. The journal entry creates the message from its
 * voicemail id and can hand it on to a later reading of the same entry; the other tests build one
 * directly without a parent. Replies and failures both enter through onCommand(), while playback
 * is imitated by emitting doPlay() and setting states by hand, with no real player. Two types are
 * called VoicemailEntry: the short name is the data object, the fully qualified one the command.
 */
#include "cmd/base/Failure.h"
#include "cmd/voicemailbox/InitTransfer.h"
#include "cmd/voicemailbox/VoicemailEntry.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/VoicemailEntry.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using data::AudioEntry;
using data::VoicemailEntry;

// The voicemail message of a journal entry: the fetch's answer, the names it is known by, and when
// it asks to be marked read.
class TestVoicemailEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // adoptVoicemailOf() moves the message object when both entries have the same voicemail id and
    // otherwise leaves both sides as they were.
    void ownedByAnEntryWithAVoicemailId()
    {
        const auto plain = data::JournalEntry::newShared();
        plain->setVoicemailId(QString());
        QVERIFY(!plain->voicemailEntry());
        const auto entry = data::JournalEntry::newShared();
        entry->setVoicemailId(QStringLiteral("17"));
        QVERIFY(entry->voicemailEntry());
        QCOMPARE(entry->voicemailEntry()->id(), QStringLiteral("17"));
        QCOMPARE(entry->voicemailEntry()->parent(), entry.data());

        // The entry read again keeps the fetched message; another message is not taken over.
        entry->voicemailEntry()->setFolder(QStringLiteral("Old"));
        const auto again = data::JournalEntry::newShared();
        again->setVoicemailId(QStringLiteral("17"));
        again->adoptVoicemailOf(entry.data());
        // The folder "Old" was set on the first entry's message, so being read proves that the
        // fetched state came along.
        QVERIFY(again->voicemailEntry()->isRead());
        // The parent has to change with the move: a QObject deletes its children, so the message
        // would otherwise die with the entry it came from.
        QCOMPARE(again->voicemailEntry()->parent(), again.data());
        QVERIFY(!entry->voicemailEntry());
        const auto other = data::JournalEntry::newShared();
        other->setVoicemailId(QStringLiteral("18"));
        other->adoptVoicemailOf(again.data());
        QVERIFY(!other->voicemailEntry()->isRead());
        QVERIFY(again->voicemailEntry());
    }

    void reply_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("seconds");
        QTest::newRow("number") << "42" << 42;
        QTest::newRow("letters") << "forty" << 0;
        // The reply carries the duration as text. 99999999999 does not fit an int (at most
        // 2147483647) and ends as 0, just like text that is no number.
        QTest::newRow("beyond int") << "99999999999" << 0;
    }

    void reply()
    {
        QFETCH(QString, duration);
        QFETCH(int, seconds);
        VoicemailEntry entry(QStringLiteral("5"), nullptr);
        // Starting from 7 shows that an unreadable duration overwrites the old value with 0
        // instead of leaving it.
        entry.setDuration(7);
        QSignalSpy read(&entry, &VoicemailEntry::isReadChanged);
        QSignalSpy updated(&entry, &VoicemailEntry::updated);
        qv::cmd::voicemailbox::VoicemailEntry reply;
        reply.setId(QStringLiteral("5"));
        reply.setDuration(duration);
        reply.setFolder(QStringLiteral("Old"));
        entry.onCommand(reply);
        QCOMPARE(entry.duration(), seconds);
        QVERIFY(entry.isRead());
        QCOMPARE(read.size(), 1);
        QCOMPARE(updated.size(), 1);
    }

    void failedFetchKeepsTheValues()
    {
        VoicemailEntry entry(QStringLiteral("5"), nullptr);
        entry.setFolder(QStringLiteral("INBOX"));
        entry.setDuration(9);
        QSignalSpy failed(&entry, &VoicemailEntry::updateFailed);
        qv::cmd::base::Failure failure;
        failure.setMessage(QStringLiteral("gone"));
        // Has to be announced before the call that logs it. The text must match exactly, ending in
        // the failure's own message, and the test fails if the line is not logged.
        QTest::ignoreMessage(QtCriticalMsg, "Failed to fetch voicemail entry from server: gone");
        entry.onCommand(failure);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(entry.duration(), 9);
        QCOMPARE(entry.folder(), QStringLiteral("INBOX"));
    }

    void names_data()
    {
        QTest::addColumn<QString>("mailbox");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("another box") << "200"
                                     << "voicemail_200_17";
        // An empty mailbox is not skipped in the file name, which leaves two underscores in a row.
        QTest::newRow("own box") << ""
                                 << "voicemail__17";
    }

    void names()
    {
        QFETCH(QString, mailbox);
        QFETCH(QString, fileName);
        VoicemailEntry entry(QStringLiteral("17"), nullptr);
        entry.setMailbox(mailbox);
        entry.setFolder(QStringLiteral("INBOX"));
        QCOMPARE(entry.expectedFileName(), fileName);
        // The description is built from folder and id without the mailbox, so it is the same for
        // both rows of the table.
        QCOMPARE(entry.description(), QStringLiteral("voicemailbox_INBOX_17"));
        // A transfer for the player gets "@player" appended, which keeps it distinct from a plain
        // transfer of the same message. The casts give null for another command type, hence the
        // check before use.
        const auto player = entry.initTransferCmd(true).dynamicCast<qv::cmd::voicemailbox::InitTransfer>();
        const auto plain = entry.initTransferCmd(false).dynamicCast<qv::cmd::voicemailbox::InitTransfer>();
        QVERIFY(player && plain);
        QCOMPARE(player->description(), QStringLiteral("voicemailbox_INBOX_17@player"));
        QCOMPARE(plain->description(), QStringLiteral("voicemailbox_INBOX_17"));
        QCOMPARE(plain->id(), QStringLiteral("17"));
    }

    // Only a playback that started and ended makes an unread message ask to be moved to "Old"; a
    // playback that failed before it started leaves it unheard.
    void markAsReadAfterPlaying_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("requests");
        QTest::newRow("inbox, played") << "INBOX" << true << false << 1;
        QTest::newRow("inbox, failed before playing") << "INBOX" << false << false << 0;
        QTest::newRow("inbox, failed while playing") << "INBOX" << true << true << 0;
        QTest::newRow("old, played") << "Old" << true << false << 0;
        // The folder name is compared with regard to case: "old" is not "Old", so the message
        // still counts as unread and asks once.
        QTest::newRow("lower-case old, played") << "old" << true << false << 1;
    }

    void markAsReadAfterPlaying()
    {
        QFETCH(QString, folder);
        QFETCH(bool, started);
        QFETCH(bool, failed);
        QFETCH(int, requests);
        VoicemailEntry entry(QStringLiteral("3"), nullptr);
        entry.setFolder(folder);
        QSignalSpy markRead(&entry, &VoicemailEntry::doMarkAsRead);
        Q_EMIT entry.doPlay();
        QCOMPARE(entry.state(), AudioEntry::RequestPlaying);
        if (started)
            entry.setState(AudioEntry::Playing);
        entry.setState(AudioEntry::Stopped);
        // A failure that the player reports just after the stop still counts.
        if (failed)
            Q_EMIT entry.playbackFailed();
        // The request may come some time after the stop, because a failure reported later can
        // still prevent it. Where 0 is expected this passes at once, and the wait below gives an
        // unwanted request time to show up.
        QTRY_COMPARE(markRead.size(), requests);
        // Stopped again: no second request.
        entry.setState(AudioEntry::Stopped);
        QTest::qWait(20);
        QCOMPARE(markRead.size(), requests);
    }

    void stopReleasesTheTemporaryFile()
    {
        VoicemailEntry entry(QStringLiteral("3"), nullptr);
        // The test keeps its own reference, so the file object outlives the entry's release and
        // can still be asked whether it was closed.
        auto file = QSharedPointer<QTemporaryFile>::create();
        QVERIFY(file->open());
        entry.setTmpFile(file);
        // Already stopped: nothing changes.
        QSignalSpy states(&entry, &AudioEntry::stateChanged);
        entry.setState(AudioEntry::Stopped);
        QCOMPARE(states.size(), 0);
        QVERIFY(entry.tmpFile());
        // The file is released on the change from playing to stopped, not by the mere call with
        // Stopped, which had no effect above.
        entry.setState(AudioEntry::Playing);
        entry.setState(AudioEntry::Stopped);
        QVERIFY(!entry.tmpFile());
        QVERIFY(!file->isOpen());
    }
};

QTEST_MAIN(TestVoicemailEntry)
#include "tst_voicemailentry.moc"
