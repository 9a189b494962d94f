// The list of conversations against the simulator on 127.0.0.137: texts and files pushed by the
// server reach the list through the chat service, the list orders, counts and filters them, and
// the chat shown in the active window is read as its messages arrive; the view's calls (open a
// row, type into the search field) go through the controller as the view makes them.
#include "../../service/chat/ChatPeers.h"
#include "areas/ChatArea.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/RosterStore.h"
#include "support/ChatEvents.h"
#include "support/ServiceStack.h"
#include "ui/chat/ChatController.h"
#include "ui/chat/ChatListController.h"
#include "ui/chat/ChatListModel.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"

#include <QLocale>

using pbxsim::ChatArea;

using testsupport::fileEvent;
using testsupport::textEvent;

namespace {

constexpr int hostNumber = 137;
const QString kAccount = QStringLiteral("users/user-7");
const QString kBob = QStringLiteral("users/user-1");
const QString kCarol = QStringLiteral("users/user-2");
const QString kGroup = QStringLiteral("groups/group-1");

} // namespace

class TestChatList : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    QSharedPointer<ui::ChatListController> controller;
    QSharedPointer<ui::MainFormController> mainForm;

    ui::ChatListModel* model() const { return controller->model(); }
    data::Conversation* conversation() const { return f->account()->conversation(); }
    ChatArea* area() const { return f->sim->area<ChatArea>(); }

    // The rows as the view shows them: name, the newest message and the unread count.
    QStringList rows() const
    {
        QStringList result;
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row);
            result.append(QStringLiteral("%1|%2|%3")
                              .arg(index.data(ui::ChatListModel::FullNameRole).toString(),
                                  index.data(ui::ChatListModel::LastMessageRole).toString(),
                                  index.data(ui::ChatListModel::UnreadRole).toString()));
        }
        return result;
    }

    // The row of a conversation by its full name, or an empty text.
    QString row(const QString& fullName) const
    {
        for (const QString& entry : rows()) {
            if (entry.startsWith(fullName + QLatin1Char('|')))
                return entry;
        }
        return {};
    }

    QSharedPointer<data::RosterUser> addUser(const QString& name, const QString& fullName)
    {
        auto user = data::RosterUser::newShared(name);
        user->setFullName(fullName);
        user->setFirstName(fullName.section(QLatin1Char(' '), 0, 0));
        f->account()->roster()->addItem(user);
        f->registry.get<service::store::RosterStore>()->writeUser(user);
        return user;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(hostNumber,
            // The loader's engine takes the controllers, so it starts before them.
            ServiceStack::Services { { new ui::UILoader, 50 }, { new ui::ToastController, 60 },
                { new ui::QuveraTheme, 100 }, { new service::store::ChatMessageStore, 100 },
                { new ui::MainFormController, 100 }, { new ui::ChatController, 100 },
                { new ui::ChatListController, 100 } });
        QVERIFY(f->startSimulator());
        setUpAliceAndBob(f->sim.get());
        QVERIFY(f->startSignedOut(kAccount));
        controller = f->registry.get<ui::ChatListController>();
        mainForm = f->registry.get<ui::MainFormController>();
        f->account()->setUsername(QStringLiteral("alice"));
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeUser(f->account()));
        // Bob is in the server's contact list, so that the roster keeps him; Carol and the group
        // are added as the roster adds entries that arrive later.
        addUser(kBob, QStringLiteral("Bob"));
        QVERIFY(f->signIn());
        const auto carol = addUser(kCarol, QStringLiteral("Carol Jones"));
        auto group = data::Group::newShared(kGroup, f->account());
        group->setFullName(QStringLiteral("Release planning"));
        f->account()->roster()->addItem(group);
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeGroup(group,
            { QSharedPointer<data::GroupParticipant>::create(
                  f->registry.accountShared(), kGroup + "/participants/user-7", kGroup),
                QSharedPointer<data::GroupParticipant>::create(
                    carol, kGroup + "/participants/user-2", kGroup) }));
        // The window is active and shows the start view: nothing is read by being shown.
        mainForm->setMainFormActive(true);
        mainForm->setCurrentView(QStringLiteral("StartView"));
        QCOMPARE(model()->rowCount(), 0);
    }

    void cleanupTestCase()
    {
        controller.reset();
        mainForm.reset();
        f.reset();
    }

    // Each message pushed by the server puts its conversation on top, with the newest message as
    // one line of plain text and who wrote it where the conversation does not say so.
    void arrivingMessagesOrderTheList_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first chat") << kBob << kAccount << "Lunch at 12?" << false
                                    << QStringList { "Bob|Lunch at 12?|1" };
        QTest::newRow("second chat on top")
            << kCarol << kAccount << "The report\nis <b>ready</b>" << false
            << QStringList { "Carol Jones|The report is <b>ready</b>|1", "Bob|Lunch at 12?|1" };
        QTest::newRow("a group, by its member")
            << kGroup + "/participants/user-2" << kGroup << "RC3 is out" << false
            << QStringList { "Release planning|Carol: RC3 is out|1",
                   "Carol Jones|The report is <b>ready</b>|1", "Bob|Lunch at 12?|1" };
        QTest::newRow("the user's own answer from another device")
            << kAccount << kCarol << "Thanks!" << false
            << QStringList { "Carol Jones|You: Thanks!|1", "Release planning|Carol: RC3 is out|1",
                   "Bob|Lunch at 12?|1" };
        QTest::newRow("older chat back on top")
            << kBob << kAccount << "notes.pdf" << true
            << QStringList { "Bob|File: notes.pdf|2", "Carol Jones|You: Thanks!|1",
                   "Release planning|Carol: RC3 is out|1" };
    }

    void arrivingMessagesOrderTheList()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(bool, file);
        QFETCH(QStringList, expected);
        f->sim->pushEvent(file ? fileEvent(source, target, text) : textEvent(source, target, text));
        QTRY_COMPARE(rows(), expected);
    }

    // The Chats entry counts the unread messages of all conversations; the list counts the
    // conversations that have some.
    void unreadCounts()
    {
        QTRY_COMPARE(controller->unreadMessages(), 4);
        QCOMPARE(model()->unreadConversations(), 3);
    }

    // The search field keeps the conversations whose name or newest message holds every word.
    void searchFiltersByNameAndText_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all") << "" << QStringList { "Bob", "Carol Jones", "Release planning" };
        QTest::newRow("name, any case") << "BOB" << QStringList { "Bob" };
        QTest::newRow("message text") << "rc3" << QStringList { "Release planning" };
        QTest::newRow("the writer's name is part of the line")
            << "CAROL" << QStringList { "Carol Jones", "Release planning" };
        QTest::newRow("every word") << "carol thanks" << QStringList { "Carol Jones" };
        QTest::newRow("a file's name") << "notes" << QStringList { "Bob" };
        QTest::newRow("nothing") << "zebra" << QStringList {};
        QTest::newRow("only spaces") << "   " << QStringList { "Bob", "Carol Jones", "Release planning" };
    }

    void searchFiltersByNameAndText()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        QVERIFY(model()->setProperty("filterText", filter));
        QStringList shown;
        for (const QString& entry : rows())
            shown.append(entry.section(QLatin1Char('|'), 0, 0));
        QCOMPARE(shown, names);
        QCOMPARE(model()->property("count").toInt(), names.size());
        model()->setProperty("filterText", QString());
    }

    // Opening a row shows its conversation; what arrives there is read while the window is active
    // and the chat view is shown, and stays unread while the window is not active or another
    // view is shown.
    void theShownChatIsReadAsMessagesArrive_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("unread");
        QTest::newRow("shown") << true << "ConversationsView" << 0;
        QTest::newRow("window not active") << false << "ConversationsView" << 1;
        QTest::newRow("another view") << true << "JournalView" << 1;
    }

    void theShownChatIsReadAsMessagesArrive()
    {
        QFETCH(bool, active);
        QFETCH(QString, view);
        QFETCH(int, unread);
        // The view's call on a row, then the main layout shows the chat view that it asks for.
        QSignalSpy opened(mainForm.data(), &ui::MainFormController::openView);
        controller->openChat(kBob);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), QStringLiteral("ConversationsView"));
        mainForm->setCurrentView(QStringLiteral("ConversationsView"));
        mainForm->setMainFormActive(true);
        QCOMPARE(conversation()->participantName(), kBob);
        // Opening the shown chat reads what was there.
        QTRY_COMPARE(row("Bob").section(QLatin1Char('|'), 2), QStringLiteral("0"));
        QTRY_VERIFY(area()->notices().contains("seen " + kAccount + " " + kBob));

        mainForm->setMainFormActive(active);
        mainForm->setCurrentView(view);
        const QString text
            = QStringLiteral("Are you there? (%1)").arg(QString::fromLatin1(QTest::currentDataTag()));
        f->sim->pushEvent(textEvent(kBob, kAccount, text));
        // The list shows the message with its count once it went through the chat service.
        QTRY_COMPARE(row("Bob"), QStringLiteral("Bob|%1|%2").arg(text).arg(unread));
        QTRY_COMPARE(conversation()->unreadMessagesFor(kBob), unread);
        QCOMPARE(controller->unreadMessages(), conversation()->unreadMessagesSum());
        mainForm->setMainFormActive(true);
        mainForm->setCurrentView(QStringLiteral("StartView"));
    }

    // Coming back to the window with the chat still shown reads what arrived meanwhile.
    void returningToTheWindowReadsTheShownChat()
    {
        mainForm->setMainFormActive(false);
        controller->openChat(kCarol);
        mainForm->setCurrentView(QStringLiteral("ConversationsView"));
        QTRY_COMPARE(row("Carol Jones").section(QLatin1Char('|'), 2), QStringLiteral("1"));
        f->sim->pushEvent(textEvent(kCarol, kAccount, "Still there?"));
        QTRY_COMPARE(row("Carol Jones"), QStringLiteral("Carol Jones|Still there?|2"));
        mainForm->setMainFormActive(true);
        QTRY_COMPARE(row("Carol Jones"), QStringLiteral("Carol Jones|Still there?|0"));
        mainForm->setCurrentView(QStringLiteral("StartView"));
    }

    // The time of a row: the time of day today (without seconds), the weekday within the week,
    // the date before; in the C locale, whose short time format has seconds.
    void timeTextByAge_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("today") << 0 << "14:30";
        QTest::newRow("yesterday") << 1 << "Thu";
        QTest::newRow("six days") << 6 << "Sat";
        QTest::newRow("a week") << 7 << "11 Dec 2026";
        QTest::newRow("last year") << 400 << "13 Nov 2025";
    }

    void timeTextByAge()
    {
        QFETCH(int, daysAgo);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        const QDateTime now(QDate(2026, 12, 18), QTime(15, 30, 45));
        const QString shown = ui::ChatListModel::timeText(now.addDays(-daysAgo).addSecs(-3600), now);
        QLocale::setDefault(before);
        QCOMPARE(shown, expected);
    }

    // A roster of more entries than one part of the reading: the conversation of an entry that a
    // later part reaches is listed in its place, above those that earlier parts found.
    void conversationsOverManyParts()
    {
        for (int i = 0; i < 2 * ui::ChatListController::readPartRows; ++i)
            addUser(QStringLiteral("users/user-%1").arg(1000 + i), QStringLiteral("Silent %1").arg(i));
        const QString late = QStringLiteral("users/user-2000");
        addUser(late, QStringLiteral("Late Larry"));
        const QStringList before = rows();
        f->sim->pushEvent(textEvent(late, kAccount, "from far down"));
        QTRY_COMPARE(rows(), QStringList { QStringLiteral("Late Larry|from far down|1") } + before);
    }
};

QTEST_MAIN(TestChatList)
#include "tst_chatlist.moc"
