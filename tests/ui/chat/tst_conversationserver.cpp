// What the conversation view does against the simulator on 127.0.0.167, through the chat
// controller calls its controls make: a reaction chosen under a message reaches the server and
// shows under the message once the server's event is in, and taken back it goes; a group made,
// renamed and left, each seen in the client as the server's contact list confirms it; a new group
// is in the chat list at once, its chat showing who joined and when, and that nobody wrote yet.
#include "../ChatStack.h"
#include "areas/ChatArea.h"
#include "areas/GroupArea.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/RosterList.h"
#include "service/store/ChatMessageStore.h"
#include "support/ChatEvents.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"
#include "ui/chat/ChatController.h"
#include "ui/chat/ChatListController.h"
#include "ui/chat/ChatListModel.h"
#include "ui/roster/RosterController.h"

#include <QSignalSpy>

using pbxsim::ChatArea;
using pbxsim::GroupArea;

using testsupport::textEvent;

namespace {

constexpr int hostNumber = 167;
const QString kAccount = QStringLiteral("users/user-7");
const QString kBob = QStringLiteral("users/user-1");
const QString kThumbsUp = QStringLiteral("\U0001F44D");

} // namespace

class TestConversationServer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ChatStack> m_chat;
    ServiceStack* f = nullptr;
    ui::ChatController* chat = nullptr;
    ui::RosterController* roster = nullptr;
    ui::ChatListController* chatList = nullptr;

    data::Conversation* conversation() const { return f->account()->conversation(); }

    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    // The reaction chips the view shows under the message of that event, read from the open
    // conversation's list as the view's delegate gets it.
    QVariantList chipsOf(const QString& eventName)
    {
        data::ui::SQLMessageListModel* model = conversation()->messageModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            std::unique_ptr<data::ChatMessage> message(
                model->data(model->index(row, 0), data::ui::SQLMessageListModel::ChatMessageRole)
                    .value<data::ChatMessage*>());
            if (message && message->eventId() == eventName)
                return chat->reactionChips(message.get());
        }
        return { QStringLiteral("no such message") };
    }

    // The chat list's row of a conversation as the view shows it: name, newest line, unread count.
    QString listRow(const QString& name) const
    {
        ui::ChatListModel* model = chatList->model();
        const int row = model->rowOf(name);
        if (row < 0)
            return {};
        const QModelIndex index = model->index(row);
        return QStringLiteral("%1|%2|%3")
            .arg(index.data(ui::ChatListModel::FullNameRole).toString(),
                index.data(ui::ChatListModel::LastMessageRole).toString(),
                index.data(ui::ChatListModel::UnreadRole).toString());
    }

    // The open chat's lines as the view shows them, newest first: the text and, for members
    // joining and leaving, whether its time is today's.
    QStringList shownLines() const
    {
        QStringList lines;
        data::ui::SQLMessageListModel* model = conversation()->messageModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            std::unique_ptr<data::ChatMessage> message(
                model->data(model->index(row, 0), data::ui::SQLMessageListModel::ChatMessageRole)
                    .value<data::ChatMessage*>());
            if (!message)
                continue;
            const bool meta = message->isParticipantAdded() || message->isParticipantDeleted();
            lines.append(meta && message->dateTime().date() == QDate::currentDate()
                    ? message->body() + " today"
                    : message->body());
        }
        return lines;
    }

    QSharedPointer<data::Group> rosterGroup(const QString& name) const
    {
        return f->account()->roster()->findItem(name).objectCast<data::Group>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The controllers without the views' engine.
        m_chat = std::make_unique<ChatStack>(hostNumber, ChatStack::ChatList::With);
        QVERIFY(m_chat->start(kAccount, kBob));
        f = m_chat->services.get();
        chat = m_chat->chat;
        roster = m_chat->roster;
        chatList = m_chat->chatList;
    }

    void cleanupTestCase() { m_chat.reset(); }

    void init()
    {
        f->sim->area<ChatArea>()->clearRecord();
        f->sim->area<GroupArea>()->clearRecord();
    }

    // A quick reaction under Bob's message goes to the server; the server's event puts it under
    // the message as the user's own, and a click on that chip takes it back.
    void aReactionRoundTrip()
    {
        f->sim->pushEvent(textEvent(kBob, kAccount, QStringLiteral("lunch at noon?")));
        const QString target = f->sim->lastEventName();
        auto store = f->registry.get<service::store::ChatMessageStore>();
        QTRY_VERIFY(store->findMessageByName(target));
        chat->openConversation(kBob);
        QCOMPARE(conversation()->participantName(), kBob);
        QTRY_COMPARE(chipsOf(target), QVariantList {});

        const data::ChatMessagePtr message = store->findMessageByName(target);
        QVERIFY(message->quickReactionModel().contains(kThumbsUp));
        chat->reactToMessage(message.data(), kThumbsUp);
        QTRY_VERIFY(f->sim->area<ChatArea>()->notices().contains("react " + target + " " + kThumbsUp));
        // The server's event took the place of the row written on sending.
        QTRY_COMPARE(db("SELECT substr(event_id, 1, 13) FROM emojireaction WHERE receiving_event_id = '"
                         + target + "';"),
            QStringList { "events/event-" });
        const ui::ReactionChip mine { kThumbsUp, 1, "You", true };
        QTRY_COMPARE(chipsOf(target), QVariantList { QVariant::fromValue(mine) });

        // The chip's click: the reaction is taken back on the server and leaves the message.
        chat->reactToMessage(message.data(), kThumbsUp, true);
        QTRY_VERIFY(f->sim->area<ChatArea>()->notices().contains("unreact " + target + " " + kThumbsUp));
        QTRY_COMPARE(chipsOf(target), QVariantList {});
    }

    // "New group" with a title and Bob: the server makes the group, its chat opens with the
    // title from the contact list, and Bob joins it through the contact list's change.
    void aGroupIsMadeRenamedAndLeft()
    {
        QSignalSpy opened(chat, &ui::ChatController::conversationOpened);
        chat->createGroup(QStringLiteral("  Lunch crew "), { kBob });
        QTRY_COMPARE(f->sim->area<GroupArea>()->record().value(0).section(' ', 0, 3),
            QStringLiteral("create Lunch crew type=2"));
        QTRY_VERIFY(rosterGroup("groups/group-100"));
        const QSharedPointer<data::Group> group = rosterGroup("groups/group-100");
        QTRY_COMPARE(conversation()->participantName(), group->name());
        QTRY_COMPARE(conversation()->participantFullName(), QStringLiteral("Lunch crew"));
        QCOMPARE(opened.value(0).value(0).toString(), group->name());
        QTRY_VERIFY(
            group->participants()->findParticipantByParticipantName("groups/group-100/participants/user-1"));
        QVERIFY(!group->isHidden());
        // Listed at once, before anybody wrote; its chat says who joined and when, and that it
        // has no messages yet.
        QTRY_COMPARE(listRow(group->name()), QStringLiteral("Lunch crew|Participant Bob joined|0"));
        QTRY_COMPARE(shownLines(),
            QStringList({ "Participant Bob joined today", "Participant Alice Example joined today" }));
        QVERIFY(!conversation()->messageModel()->hasMessages());
        // The first text is a message of the chat.
        f->sim->pushEvent(
            textEvent(group->name() + "/participants/user-1", group->name(), QStringLiteral("pizza?")));
        QTRY_VERIFY(conversation()->messageModel()->hasMessages());
        QTRY_COMPARE(listRow(group->name()), QStringLiteral("Lunch crew|Bob: pizza?|1"));

        // Renaming to the same title sends nothing: the next rename is the first request.
        f->sim->area<GroupArea>()->clearRecord();
        chat->renameGroup(group.data(), QStringLiteral("Lunch crew "));
        chat->renameGroup(group.data(), QStringLiteral("Lunch club"));
        QTRY_COMPARE(f->sim->area<GroupArea>()->record().size(), 1);
        QVERIFY2(f->sim->area<GroupArea>()->record().at(0).startsWith(
                     "update groups/group-100 mask=title title=Lunch club"),
            qPrintable(f->sim->area<GroupArea>()->record().at(0)));
        QTRY_COMPARE(group->fullName(), QStringLiteral("Lunch club"));
        QCOMPARE(conversation()->participantFullName(), QStringLiteral("Lunch club"));

        // Leaving: the server removes the user; the group is gone from the roster and its chat closes.
        f->sim->area<GroupArea>()->clearRecord();
        chat->leaveGroup(group.data());
        QTRY_COMPARE(f->sim->area<GroupArea>()->record(),
            QStringList { "delete groups/group-100/participants/user-7" });
        QTRY_VERIFY(group->isHidden());
        QTRY_COMPARE(conversation()->participantName(), QString());
    }

    // A title of blanks makes no group: the next request is the first the server sees.
    void aGroupNeedsATitle()
    {
        chat->createGroup(QStringLiteral("   "), { kBob });
        chat->createGroup(QStringLiteral("Second"), {});
        QTRY_COMPARE(f->sim->area<GroupArea>()->record().size(), 1);
        QVERIFY(f->sim->area<GroupArea>()->record().at(0).startsWith("create Second "));
        QTRY_VERIFY(rosterGroup("groups/group-101"));
        // Alone in it, the user is listed as its member.
        QTRY_COMPARE(
            listRow("groups/group-101"), QStringLiteral("Second|Participant Alice Example joined|0"));
    }
};

QTEST_MAIN(TestConversationServer)
#include "tst_conversationserver.moc"
