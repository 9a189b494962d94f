// Chat items built from query rows, their reactions and derived values, and the conversation's
// decisions on typing notices and new messages.
#include "data/account/Account.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using data::ChatMessage;

namespace {

// The account's own name, Bob's and the group's. Rows that use them resolve only after
// initTestCase() has set up the account and its roster.
const QString kAccount = QStringLiteral("users/user-0");
const QString kBob = QStringLiteral("users/user-1");
const QString kGroup = QStringLiteral("groups/group-1");

// A QVariantMap is walked in key order, so the fields come out alphabetically and not as row()
// lists them. Whoever reads the record has to look fields up by name, not by position.
QSqlRecord record(const QVariantMap& values)
{
    QSqlRecord result;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QSqlField field(it.key(), it.value().metaType());
        field.setValue(it.value());
        result.append(field);
    }
    return result;
}

// The defaults describe a message from Bob to the account. The two columns for the seen and
// displayed marks are absent, and tests that need them or other reactions put them into the
// returned map.
QVariantMap row(
    int type, const QString& content, const QString& sender = kBob, const QString& receiver = kAccount)
{
    return { { "id", 1 }, { "event_id", "events/event-10" }, { "content", content }, { "tmstmp", 1000 },
        { "type", type }, { "sender", sender }, { "receiver", receiver }, { "reactions", "[]" } };
}

} // namespace

// Account and group are built once and shared by all the tests, so a test that renames Bob, or
// renames or mutes the group, sets the old value again at its end. Conversations and messages are
// made anew in each test, and signal spies count what they decide.
class TestChatMessage : public QObject
{
    Q_OBJECT

private:
    QSharedPointer<data::Account> account;
    QSharedPointer<data::Group> group;

    // Takes ownership of the raw pointer from fromRecord(). A refused row gives an empty pointer,
    // which callers can test like a bool.
    std::unique_ptr<ChatMessage> fromRow(const QVariantMap& values)
    {
        return std::unique_ptr<ChatMessage>(ChatMessage::fromRecord(record(values), *account));
    }

private Q_SLOTS:
    // Has to run before any row is read: a sender that is not known to the account makes
    // fromRecord() return null. The full names set here are the ones expected in bodies and
    // titles.
    void initTestCase()
    {
        account = data::Account::create();
        account->setName(kAccount);
        account->setFullName("Alice");
        auto bob = data::RosterUser::newShared(kBob);
        bob->setFullName("Bob");
        account->roster()->addItem(bob);
        group = data::Group::newShared(kGroup, account.data());
        group->setFullName("Team");
        account->roster()->addItem(group);
    }

    // The expected bodies show the types: 0 is a text, 1 someone joining, 2 someone leaving, 3 a
    // file. A text's body is its content as it stands, a file's body is empty, and for the other
    // two a sentence is built from the name in the JSON.
    void content_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("preview");
        QTest::newRow("plain text") << 0 << "hello"
                                    << "hello" << false << "file_copy"
                                    << "";
        // Deletion only sets the flag; the body still holds the raw JSON, so a reader has to ask
        // isDeleted() before showing it.
        QTest::newRow("deleted text") << 0 << R"({"deleted": true})"
                                      << R"({"deleted": true})" << true << "file_copy"
                                      << "";
        // The suffix is matched with its case: "PDF" gets the general icon, "pdf" in the next case
        // its own.
        QTest::newRow("upper-case suffix") << 3 << R"({"displayName": "a.PDF"})"
                                           << "" << false << "file_copy"
                                           << "";
        // A thumbnail needs no type beside it and is always given as a jpg data URL here.
        QTest::newRow("pdf") << 3 << R"({"displayName": "a.pdf", "thumbnail": "AQI="})"
                             << "" << false << "picture_as_pdf"
                             << "data:image/jpg;base64,AQI=";
        // A preview counts only together with previewFileType. Without it the thumbnail would be
        // next, and as there is none the image stays empty. The icon does not depend on this and
        // still follows the zip suffix.
        QTest::newRow("preview without type falls back")
            << 3 << R"({"displayName": "a.zip", "preview": "BBBB"})"
            << "" << false << "folder_zip"
            << "";
        QTest::newRow("preview") << 3
                                 << R"({"displayName": "p.jpg", "preview": "BBBB", "previewFileType": "jpg"})"
                                 << "" << false << "file_copy"
                                 << "data:image/jpg;base64,BBBB";
        QTest::newRow("deleted file") << 3 << R"({"deleted": true, "displayName": "x.txt"})"
                                      << "" << true << "file_copy"
                                      << "";
        // The participant is found from a longer path whose last part is user-1, not from the
        // roster name "users/user-1" itself.
        QTest::newRow("joined") << 1 << R"({"name": "groups/group-1/participants/user-1"})"
                                << "Participant Bob joined" << false << "file_copy"
                                << "";
        QTest::newRow("the account joined") << 1 << R"({"name": "contacts/user-0"})"
                                            << "Participant Alice joined" << false << "file_copy"
                                            << "";
        // A name that is not a path is shown as it stands. The next case is a path that leads to
        // nobody, and there the path is not shown but replaced by "Unknown participant".
        QTest::newRow("guest joined") << 1 << R"({"name": "Guest Gina"})"
                                      << "Participant Guest Gina joined" << false << "file_copy"
                                      << "";
        QTest::newRow("unknown left") << 2 << R"({"name": "contacts/user-99"})"
                                      << "Unknown participant left" << false << "file_copy"
                                      << "";
        // Content that cannot be parsed does not drop the message; it is treated like one with an
        // unknown participant.
        QTest::newRow("not JSON") << 1 << "garbage"
                                  << "Unknown participant joined" << false << "file_copy"
                                  << "";
    }

    void content()
    {
        QFETCH(int, type);
        QFETCH(QString, content);
        QFETCH(QString, body);
        QFETCH(bool, deleted);
        QFETCH(QString, icon);
        QFETCH(QString, preview);
        auto message = fromRow(row(type, content));
        // Stops the test here if the row was refused, before the pointer is used below.
        QVERIFY(message);
        QCOMPARE(message->body(), body);
        QCOMPARE(message->isDeleted(), deleted);
        QCOMPARE(message->fileTypeIcon(), icon);
        QCOMPARE(message->previewImage(), preview);
    }

    void unknownPartiesGiveNoMessage()
    {
        // Has to come before the call that logs. It swallows one matching warning, and the test
        // fails if none arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Sender or receiver is invalid"));
        // The receiver is the account and known, so one unknown side is enough to refuse the row.
        QVERIFY(!fromRow(row(0, "x", "users/user-42")));
        QVERIFY(!ChatMessage::fromRecord(QSqlRecord(), *account));
    }

    // The number at the end of the event id is compared with the two marks, the seen mark first.
    // Event 5 with seen 5 is Acknowledged, so an equal number counts, even though displayed is
    // only 1. With seen 4 and displayed 9 it is Displayed, and with no marks Received.
    void markers_data()
    {
        QTest::addColumn<QString>("eventId");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("displayed");
        QTest::addColumn<ChatMessage::MarkerEnum>("marker");
        QTest::newRow("seen beats displayed") << "events/event-5"
                                              << "events/event-5"
                                              << "events/event-1" << ChatMessage::Acknowledged;
        QTest::newRow("displayed") << "events/event-5"
                                   << "events/event-4"
                                   << "events/event-9" << ChatMessage::Displayed;
        QTest::newRow("received") << "events/event-5"
                                  << ""
                                  << "" << ChatMessage::Received;
        QTest::newRow("offline row") << "tmp/message-0f8fad5b-d9cb-469f-a165-70867728950e"
                                     << ""
                                     << "" << ChatMessage::Sent;
        // An id under tmp/ has no event number to compare, so the message stays Sent even when
        // both marks have reached 9.
        QTest::newRow("offline row, chat read") << "tmp/message-0f8fad5b-d9cb-469f-a165-70867728950e"
                                                << "events/event-9"
                                                << "events/event-9" << ChatMessage::Sent;
        // QString::toInt() would fail on both numbers and return 0 for each, and 0 against 0 would
        // count as seen. Read as 64-bit numbers, the event is one above the seen mark.
        QTest::newRow("past 32 bits") << "events/event-4294967297"
                                      << "events/event-4294967296"
                                      << "" << ChatMessage::Received;
    }

    void markers()
    {
        QFETCH(QString, eventId);
        QFETCH(QString, seen);
        QFETCH(QString, displayed);
        QFETCH(ChatMessage::MarkerEnum, marker);
        QVariantMap values = row(0, "x");
        values.insert("event_id", eventId);
        values.insert("seen_event_id", seen);
        values.insert("displayed_event_id", displayed);
        QCOMPARE(fromRow(values)->marker(), marker);
    }

    // Distinct texts are listed in order. As soon as one is repeated, the summary gives each text
    // its count and a space, as in "A2 B1 " with the space at the end; otherwise the texts are
    // just joined, as in "AB". Five distinct texts stay below the limit, six reach it.
    void reactions_data()
    {
        QTest::addColumn<QStringList>("emojis");
        QTest::addColumn<QStringList>("reactions");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("limit");
        QTest::newRow("repeated") << QStringList { "A", "B", "A" } << QStringList { "A", "B" } << "A2 B1 "
                                  << false;
        QTest::newRow("once each") << QStringList { "B", "A" } << QStringList { "A", "B" } << "AB" << false;
        QTest::newRow("five") << QStringList { "A", "B", "C", "D", "E" }
                              << QStringList { "A", "B", "C", "D", "E" } << "ABCDE" << false;
        QTest::newRow("six reach the limit")
            << QStringList { "F", "A", "B", "C", "D", "E" } << QStringList { "A", "B", "C", "D", "E", "F" }
            << "ABCDEF" << true;
    }

    void reactions()
    {
        QFETCH(QStringList, emojis);
        QFETCH(QStringList, reactions);
        QFETCH(QString, summary);
        QFETCH(bool, limit);
        QJsonArray array;
        // Every reaction comes from Bob, so the repeated case also shows that the same text from
        // the same sender is counted twice and not merged.
        for (const QString& emoji : emojis)
            array.append(QJsonObject { { "emoji", emoji }, { "sender", kBob } });
        QVariantMap values = row(0, "x");
        // The column holds the array as JSON text, the same form as the "[]" in row().
        values.insert("reactions", QString::fromUtf8(QJsonDocument(array).toJson()));
        auto message = fromRow(values);
        QCOMPARE(message->reactions(), reactions);
        QCOMPARE(message->reactionsString(), summary);
        QCOMPARE(message->reactionsLimitReached(), limit);
        // The quick choices number five, and six once the limit is reached.
        QCOMPARE(message->quickReactionModel().size(), limit ? 6 : 5);
        // Unlike reactions(), this list keeps repeats: A, B, A gives three entries here and two
        // there.
        QCOMPARE(message->allReactions().size(), emojis.size());
        if (emojis.count("A") > 1) // the most frequent text comes first
            QCOMPARE(
                message->allReactions().first().value<data::EmojiReaction>().reaction(), QStringLiteral("A"));
        const auto bob = account->roster()->findItem(kBob);
        // Sender and text both have to match: the same emoji is found for Bob but not for the
        // account.
        QVERIFY(message->containsReaction(data::EmojiReaction(bob, emojis.first())));
        QVERIFY(!message->containsReaction(data::EmojiReaction(account, emojis.first())));
    }

    void titlesAndDeletability()
    {
        auto text = fromRow(row(0, "x"));
        QCOMPARE(text->title(), QStringLiteral("Bob wrote"));
        QCOMPARE(text->participantName(), kBob);
        // In a group the title names sender and group, and participantName() is the group, not the
        // sender. In the direct chat above it is Bob.
        auto inGroup = fromRow(row(0, "x", kBob, kGroup));
        QCOMPARE(inGroup->title(), QStringLiteral("Bob@Team"));
        QCOMPARE(inGroup->participantName(), kGroup);
        // A group name that already starts with "@" gets no second one. The message was built
        // before the renaming, so the title is worked out from the present name.
        group->setFullName("@Ops");
        QCOMPARE(inGroup->title(), QStringLiteral("Bob@Ops"));
        group->setFullName("Team");
        // A colleague's details come after his message (right after signing in): the title follows.
        QSignalSpy renamed(text.get(), &ChatMessage::titleChanged);
        account->roster()->findItem(kBob)->setFullName("Bob Brown");
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(text->title(), QStringLiteral("Bob Brown wrote"));
        // Later tests on the same account expect the name "Bob" again.
        account->roster()->findItem(kBob)->setFullName("Bob");

        const QDateTime now = QDateTime::currentDateTime();
        // deletable() depends on the present time, so five seconds are left for the test to run
        // before the limit passes. The other side needs no such margin, because the message only
        // grows older.
        text->setTime(now.addSecs(-ChatMessage::deletableSecs + 5));
        QVERIFY(text->deletable());
        text->setTime(now.addSecs(-ChatMessage::deletableSecs - 1));
        QVERIFY(!text->deletable());
        // The time limit holds for texts; a file that is a year old can still be deleted.
        auto file = fromRow(row(3, R"({"displayName": "a"})"));
        file->setTime(now.addYears(-1));
        QVERIFY(file->deletable());
    }

    // A lower marker is not taken: Received after Displayed leaves Displayed. The count of 2 shows
    // that markerChanged is sent for the refused call as well, so a listener has to read marker()
    // and cannot take the signal as proof of a change.
    void markerOnlyRises()
    {
        ChatMessage message;
        QSignalSpy spy(&message, &ChatMessage::markerChanged);
        message.setMarker(ChatMessage::Displayed);
        message.setMarker(ChatMessage::Received);
        QCOMPARE(message.marker(), ChatMessage::Displayed);
        QCOMPARE(spy.size(), 2);
    }

    void conversationTypingNotices()
    {
        data::Conversation conversation(account.data());
        conversation.setActiveParticipant(account->roster()->findItem(kBob));
        QSignalSpy sent(&conversation, &data::Conversation::doSendTypingEvent);
        // The first call sends at once and starts the pause that silences the second. The notice
        // carries the name of the active participant, which is why Bob's chat is opened first.
        conversation.sendTypingEvent();
        conversation.sendTypingEvent(); // within the pause: nothing
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().first().toString(), kBob);
        conversation.sendMessage("sent"); // the pause now ends 50 ms later
        // Each retry asks to send again and then looks at the count. Calls within the pause send
        // nothing, the first one after it makes the count 2, and that ends the loop. The inner
        // parentheses keep the comma from splitting the macro's arguments.
        QTRY_VERIFY_WITH_TIMEOUT((conversation.sendTypingEvent(), sent.size() == 2), 2000);

        QSignalSpy typing(&conversation, &data::Conversation::typingParticipantsChanged);
        // Three calls give one signal: somebody outside the roster is ignored, and Bob is added
        // once. The list holds display names, while adding and removing go by the roster name.
        conversation.addTypingParticipant("users/user-77"); // not in the roster
        conversation.addTypingParticipant(kBob);
        conversation.addTypingParticipant(kBob);
        QCOMPARE(typing.size(), 1);
        QCOMPARE(conversation.typingParticipantNames(), QVariantList { "Bob" });
        conversation.removeTypingParticipant(kBob);
        QVERIFY(conversation.typingParticipantNames().isEmpty());
    }

    // The column displayed counts chats marked as displayed, single counts notices for one
    // message, and many holds the number of messages and of chats in a summary. Types 0, 1, 2 give
    // 3 and 2: the participant event adds to the messages, though alone it causes neither a mark
    // nor a notice. A muted group is left out of all three, so beside one other chat it leaves a
    // single notice and no summary.
    void newMessagesNotifyOnceAndSkipMutedGroups_data()
    {
        QTest::addColumn<QList<int>>("types"); // 0 text from Bob, 1 participant event from Bob, 2 group text
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("displayed");
        QTest::addColumn<int>("single");
        QTest::addColumn<QList<int>>("many");
        QTest::newRow("three from one person") << QList<int> { 0, 0, 0 } << false << 1 << 1 << QList<int>();
        QTest::newRow("a participant event alone") << QList<int> { 1 } << false << 0 << 0 << QList<int>();
        QTest::newRow("two chats") << QList<int> { 0, 1, 2 } << false << 2 << 0 << QList<int> { 3, 2 };
        QTest::newRow("muted group") << QList<int> { 2, 2 } << true << 0 << 0 << QList<int>();
        QTest::newRow("muted group beside a chat") << QList<int> { 2, 0 } << true << 1 << 1 << QList<int>();
    }

    void newMessagesNotifyOnceAndSkipMutedGroups()
    {
        QFETCH(QList<int>, types);
        QFETCH(bool, muted);
        QFETCH(int, displayed);
        QFETCH(int, single);
        QFETCH(QList<int>, many);
        // An empty QDateTime means not muted. It is set for each row, and again at the end because
        // the group is shared with the later tests.
        group->setMutedUntil(muted ? QDateTime::currentDateTimeUtc().addDays(1) : QDateTime());
        data::Conversation conversation(account.data());
        QSignalSpy marks(&conversation, &data::Conversation::doMarkAllDisplayed);
        QSignalSpy one(&conversation, &data::Conversation::newChatMessage);
        QSignalSpy several(&conversation, &data::Conversation::newChatMessages);
        QList<data::ChatMessagePtr> messages;
        int second = 0;
        for (const int type : types) {
            // release() hands the message from the unique pointer to the shared one, so there is
            // one owner at a time. Only type 1 becomes a participant event; type 2 is a text whose
            // receiver is the group.
            auto message = data::ChatMessagePtr(
                fromRow(row(type == 1 ? 1 : 0, "{}", kBob, type == 2 ? kGroup : kAccount)).release());
            // Times rise with the position in the list, so messages.last() is the newest, as the
            // check on the single notice needs.
            message->setTime(QDateTime::fromSecsSinceEpoch(++second));
            messages.append(message);
        }
        conversation.newChatMessagesAvailable(messages);
        QCOMPARE(marks.size(), displayed);
        QCOMPARE(one.size(), single);
        if (single)
            QCOMPARE(one.first().first().value<data::ChatMessagePtr>(), messages.last()); // the newest
        // Both have to agree on being empty before the first signal is read below.
        QCOMPARE(several.isEmpty(), many.isEmpty());
        if (!many.isEmpty())
            QCOMPARE((QList<int> { several.first().at(0).toInt(), several.first().at(1).toInt() }), many);
        group->setMutedUntil(QDateTime());
    }

    // The same messages found not displayed once more (a later catch-up, a refresh) are summed
    // up once; a newer one in any of the chats is news again.
    void summaryOncePerMessages()
    {
        data::Conversation conversation(account.data());
        QSignalSpy several(&conversation, &data::Conversation::newChatMessages);
        // row() gives each message the same event id, so id and time are set here to tell the
        // messages apart. Type 2 goes to the group, another type to Bob's chat.
        const auto message = [this](int type, const QString& event, int second) {
            auto m
                = data::ChatMessagePtr(fromRow(row(0, "{}", kBob, type == 2 ? kGroup : kAccount)).release());
            m->setEventId(event);
            m->setTime(QDateTime::fromSecsSinceEpoch(second));
            return m;
        };
        // One message in each of two chats, which is what leads to a summary instead of a single
        // notice.
        const QList<data::ChatMessagePtr> first { message(0, "events/event-1", 1),
            message(2, "events/event-2", 2) };
        conversation.newChatMessagesAvailable(first);
        conversation.newChatMessagesAvailable(first);
        QCOMPARE(several.size(), 1);
        // Bob's message is the old one and only the group's is newer, which is enough for a second
        // summary.
        conversation.newChatMessagesAvailable({ first.at(0), message(2, "events/event-3", 3) });
        QCOMPARE(several.size(), 2);
    }

    // What a catch-up finds not displayed is summed up even when it is one chat's (three texts of
    // Bob, given as the newest with the count): no notice of the newest text; once more the same
    // finds nothing new. A text of the moment afterwards has its own notice.
    void caughtUpOneChatIsSummedUp()
    {
        data::Conversation conversation(account.data());
        QSignalSpy marks(&conversation, &data::Conversation::doMarkAllDisplayed);
        QSignalSpy one(&conversation, &data::Conversation::newChatMessage);
        QSignalSpy several(&conversation, &data::Conversation::newChatMessages);
        const data::ChatMessagePtr newest(fromRow(row(0, "{}", kBob, kAccount)).release());
        newest->setEventId(QStringLiteral("events/event-3"));
        // One message is passed for the whole chat, and the 3 says how many it stands for. The
        // summary has to use that number and not the length of the list, hence 3 messages in 1
        // chat below.
        conversation.caughtUpChatMessagesAvailable({ newest }, 3);
        QCOMPARE(one.size(), 0);
        QCOMPARE(several.size(), 1);
        QCOMPARE((QList<int> { several.first().at(0).toInt(), several.first().at(1).toInt() }),
            (QList<int> { 3, 1 }));
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.first().first().toString(), kBob);
        // The same newest message and count again: nothing has come since, so the number of
        // summaries stays at 1.
        conversation.caughtUpChatMessagesAvailable({ newest }, 3);
        QCOMPARE(several.size(), 1);
        const data::ChatMessagePtr live(fromRow(row(0, "{}", kBob, kAccount)).release());
        live->setEventId(QStringLiteral("events/event-4"));
        // Event 4 is newer than the summed-up event 3 and comes by the ordinary way, so it gets a
        // single notice and no summary.
        conversation.newChatMessagesAvailable({ live });
        QCOMPARE(one.size(), 1);
        QCOMPARE(one.first().first().value<data::ChatMessagePtr>(), live);
        QCOMPARE(several.size(), 1);
    }

    // A text that arrives in the open chat the user looks at is read at once, without a notice.
    void openVisibleChatIsReadNotNotified()
    {
        data::Conversation conversation(account.data());
        // Opened before the spies exist, so signals sent by opening the chat are not counted.
        conversation.setActiveParticipant(account->roster()->findItem(kBob));
        QSignalSpy marks(&conversation, &data::Conversation::doMarkAllDisplayed);
        QSignalSpy reads(&conversation, &data::Conversation::doMarkAllRead);
        QSignalSpy notices(&conversation, &data::Conversation::newChatMessage);
        const data::ChatMessagePtr message(fromRow(row(0, "x")).release());
        // Both conditions are needed: Bob is the active participant and the view is shown. The
        // message then leads to doMarkAllRead in place of doMarkAllDisplayed.
        conversation.setIsChatViewActive(true);
        conversation.newChatMessagesAvailable({ message });
        QCOMPARE(marks.size(), 0);
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.first().first().toString(), kBob);
        QCOMPARE(notices.size(), 0);
        conversation.setIsChatViewActive(false); // hidden view: marked and notified, not read
        // The same message once more, with Bob's chat still the active one: having been read
        // without a notice before does not keep it from being notified now.
        conversation.newChatMessagesAvailable({ message });
        QCOMPARE(marks.size(), 1);
        QCOMPARE(reads.size(), 1);
        QCOMPARE(notices.size(), 1);
    }

    // Three calls bring two refresh requests, so not every call asks for one. The flag is set on
    // the message model, but the request comes out of the conversation that owns it.
    void autoUpdateSignalsOnlyOnChange()
    {
        data::Conversation conversation(account.data());
        QSignalSpy refresh(&conversation, &data::Conversation::doRefreshMessages);
        conversation.messageModel()->setAutoUpdate(true);
        conversation.messageModel()->setAutoUpdate(false);
        conversation.messageModel()->setAutoUpdate(true);
        QCOMPARE(refresh.size(), 2);
    }
};

// A QCoreApplication is enough, as the tests open no window. Its events are processed while the
// typing test waits for the pause to end.
QTEST_GUILESS_MAIN(TestChatMessage)
#include "tst_chatmessage.moc"
