// The global search against the simulator's demo company on 127.0.0.225: one word typed into the
// search finds a colleague, a phonebook entry, a call of the history and a chat message, each
// source counted; the filter searches a source in full; opened results are kept (at most ten, one
// per object) and come back as the recent list, phonebook entries fetched from the PBX again; a
// WhatsApp conversation found in the history opens as a conversation and comes back too. The
// recent results' list and its ordering proxy are checked on their own first.
#include "../ShellFixture.h"
#include "DemoDataSet.h"
#include "areas/PhonebookArea.h"
#include "data/chat/ChatMessage.h"
#include "data/journal/JournalEntry.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/search/SearchResult.h"
#include "data/search/SearchResultList.h"
#include "data/search/SearchResultProxyModel.h"
#include "data/sqlmodel/SqlJournal.h"
#include "service/connection/ConnectionService.h"
#include "service/journal/JournalService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/provider/ChatSearchProvider.h"
#include "service/provider/ChatSqlQueryModel.h"
#include "service/provider/ContactsSearchProvider.h"
#include "service/provider/ContactsSearchResultListProxyModel.h"
#include "service/provider/JournalSearchProvider.h"
#include "service/provider/JournalSqlQueryModel.h"
#include "service/provider/PhonebookSearchProvider.h"
#include "service/provider/PhonebookSearchResultList.h"
#include "service/provider/PhonebookSearchResultListProxyModel.h"
#include "service/provider/QuveraPhonebookSearchProvider.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/WhatsappStore.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/whatsapp/WhatsappService.h"
#include "support/ServiceStack.h"
#include "support/ShownItem.h"
#include "ui/chat/ChatController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/phonebook/PhonebookController.h"
#include "ui/search/FilterComboModel.h"
#include "ui/search/SearchController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/whatsapp/WhatsappController.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>

using data::ui::search::SearchResult;
using data::ui::search::SearchResultList;
using data::ui::search::SearchResultProxyModel;
using ui::SearchController;

namespace {

constexpr int hostNumber = 225;
// What the simulator answers arrives through the event loop of a sanitizer build that may share a
// busy machine.
constexpr int kWaitMs = 20000;
const QString kWord = QStringLiteral("Hoffmann");
// A word of a customer's WhatsApp message in the demo.
const QString kChairs = QStringLiteral("chairs");

SearchResult::ResultType resultType(int type)
{
    return SearchResult::ResultType(type);
}

// A source that answers the user role with a roster user, as a contact list does.
class UserRoleList : public SearchResultList
{
public:
    QList<QSharedPointer<data::RosterUser>> users;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::UserRole && index.row() < users.size() && users.at(index.row()))
            return QVariant::fromValue(static_cast<QObject*>(users.at(index.row()).data()));
        return SearchResultList::data(index, role);
    }
};

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    // The shell's text converter and toasts, which the rows and their icons reach.
    std::unique_ptr<ShellFixture> m_shell;
    QSharedPointer<SearchController> controller;

    // The controllers the search's views reach, as the client publishes them; the main window's
    // controller is the test's own.
    void publishControllers(QQmlEngine* engine, ui::MainFormController* mainForm) const
    {
        ui::ViewSingletons::publish(
            engine, QStringLiteral("QuveraTheme"), f->registry.get<ui::QuveraTheme>().data());
        ui::ViewSingletons::publish(engine, QStringLiteral("CurrentAccount"), f->account());
        ui::ViewSingletons::publish(engine, QStringLiteral("MainFormController"), mainForm);
        ui::ViewSingletons::publish(engine, QStringLiteral("SearchController"), controller.data());
        ui::ViewSingletons::publish(
            engine, QStringLiteral("ChatController"), f->registry.get<ui::ChatController>().data());
        ui::ViewSingletons::publish(
            engine, QStringLiteral("JournalController"), f->registry.get<ui::JournalController>().data());
        ui::ViewSingletons::publish(
            engine, QStringLiteral("PhonebookController"), f->registry.get<PhonebookController>().data());
        ui::ViewSingletons::publish(
            engine, QStringLiteral("WhatsappController"), f->registry.get<ui::WhatsappController>().data());
        m_shell->publishTo(engine);
        // The start page around the search still names the account and the search's controller as
        // root-context properties.
        engine->rootContext()->setContextProperty(QStringLiteral("account"), f->account());
        engine->rootContext()->setContextProperty(QStringLiteral("SearchController"), controller.data());
    }

    pbxsim::PhonebookArea* books() const { return f->sim->area<pbxsim::PhonebookArea>(); }
    QSharedPointer<service::SettingsStore> settings() const
    {
        return f->registry.get<service::SettingsStore>();
    }
    QJsonObject stored() const { return settings()->getValueAsJson(service::keys::searchLastResults); }

    // The names stored as recent results, oldest first.
    QStringList storedNames() const
    {
        QStringList names;
        const QJsonObject object = stored();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            names.append(it.value().toObject().value(QStringLiteral("name")).toString());
        return names;
    }

    int findEntryRequests() const
    {
        int count = 0;
        for (const auto& received : f->sim->received()) {
            if (received.message.msg_case() == qv::proto::message::ClientMessage::kFindPhonebookEntry)
                ++count;
        }
        return count;
    }

    // Types the text and waits for the search that the pause after it starts, up to the
    // phonebook's answer.
    bool searchFor(const QString& text)
    {
        const int searches = int(books()->searches().size());
        controller->search(text);
        return QTest::qWaitFor(
            [&] {
                return int(books()->searches().size()) > searches
                    && !f->registry.get<service::provider::PhonebookSearchProvider>()->isPending(text);
            },
            kWaitMs);
    }

    // The top hit of a source, as the view's rows read it.
    static QVariant firstOf(QAbstractItemModel* model, const QByteArray& role)
    {
        return model->index(0, 0).data(model->roleNames().key(role));
    }

    // The titles of the hits shown under item, sorted.
    static QStringList hitTitles(QQuickItem* item)
    {
        QStringList titles;
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == QStringLiteral("searchHit"))
                titles << child->property("title").toString();
            titles << hitTitles(child);
        }
        titles.sort();
        return titles;
    }

    // The top hit of each source, with the kinds and names under which they are opened.
    struct TopHits
    {
        data::RosterItemQmlProxy contact;
        data::PhonebookEntryQmlProxy entry;
        data::JournalEntryQmlProxy call;
        data::ChatMessage* message = nullptr;

        bool complete() const { return contact.item() && entry.item() && call.item() && message; }
        QList<std::pair<int, QString>> opened() const
        {
            return { { SearchResult::ContactsResult, contact.item()->name() },
                { SearchResult::PhonebookResult, entry.item()->id() },
                { SearchResult::JournalResult, call.item()->name() },
                { SearchResult::ChatResult, message->eventId() } };
        }
    };
    TopHits topHits() const
    {
        return { firstOf(controller->contactsSearchResultList(), "contact").value<data::RosterItemQmlProxy>(),
            firstOf(controller->limitedPhonebookSearchResultList(), "phonebookEntry")
                .value<data::PhonebookEntryQmlProxy>(),
            firstOf(controller->journalSearchResultList(), "journalEntry")
                .value<data::JournalEntryQmlProxy>(),
            firstOf(controller->chatSearchResultList(), "message").value<data::ChatMessage*>() };
    }

    // The top hit of each source as its row names it, sorted; with the kinds and names under which
    // they are opened.
    QStringList topHitTitles(QList<std::pair<int, QString>>* opened) const
    {
        const TopHits hits = topHits();
        if (!hits.complete())
            return {};
        *opened = hits.opened();
        const auto either
            = [](const QString& name, const QString& number) { return name.isEmpty() ? number : name; };
        QStringList titles { either(hits.contact.item()->fullName(), hits.contact.item()->phoneNumber()),
            either(hits.entry.item()->fullName(), hits.entry.item()->phoneNumber()),
            either(hits.call.item()->displayName(), hits.call.item()->number()), hits.message->title() };
        titles.sort();
        return titles;
    }

private Q_SLOTS:
    // The recent results' list: rows out of range and roles it does not know hold nothing, an
    // insertion is announced once with its rows, a clear of an empty list is silent.
    void resultListRowsAndSignals()
    {
        SearchResultList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        list.addSearchResults({});
        list.clear();
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(reset.size(), 0);
        const QDateTime now = QDateTime::currentDateTime();
        list.addSearchResults({ SearchResult::newShared(QStringLiteral("a"), SearchResult::ChatResult, now),
            SearchResult::newShared(QStringLiteral("b"), SearchResult::JournalResult, now) });
        list.addSearchResults(
            { SearchResult::newShared(QStringLiteral("c"), SearchResult::ContactsResult, now),
                SearchResult::newShared(QStringLiteral("d"), SearchResult::ContactsResult, now),
                SearchResult::newShared(QStringLiteral("e"), SearchResult::PhonebookResult, now) });
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 2);
        QCOMPARE(inserted.at(1).at(2).toInt(), 4);
        QVERIFY(!list.data(list.index(-1, 0), SearchResultList::ResultTypeRole).isValid());
        QVERIFY(!list.data(list.index(5, 0), SearchResultList::ResultTypeRole).isValid());
        QVERIFY(!list.index(0).data(Qt::UserRole).isValid());
        for (int role = SearchResultList::ResultPhonebookRole;
             role <= SearchResultList::ResultChatMessageRole; ++role)
            QCOMPARE(list.index(1).data(role).toString(), QStringLiteral("b"));
        QCOMPARE(
            list.index(0).data(SearchResultList::ResultTimeStampRole).toLongLong(), now.toMSecsSinceEpoch());
        list.clear();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(list.rowCount(), 0);
    }

    void resultOrder_data()
    {
        QTest::addColumn<int>("sortType");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<qint64>>("ages"); // days before now
        QTest::addColumn<QStringList>("order");
        QTest::newRow("newest first, 30 days apart")
            << int(SearchResultProxyModel::SortByTime) << QList<int> { 1, 4 } << QList<qint64> { 30, 0 }
            << QStringList { "b", "a" };
        QTest::newRow("by kind, whatever the time")
            << int(SearchResultProxyModel::SortByType) << QList<int> { 4, 3, 1, 2 }
            << QList<qint64> { 0, 1, 2, 3 } << QStringList { "c", "d", "b", "a" };
        QTest::newRow("equal kinds keep their order")
            << int(SearchResultProxyModel::SortByType) << QList<int> { 3, 1, 3 } << QList<qint64> { 0, 5, 2 }
            << QStringList { "b", "a", "c" };
    }

    // The proxy orders newest first unless told to order by kind; equal rows keep their order.
    void resultOrder()
    {
        QFETCH(int, sortType);
        QFETCH(QList<int>, types);
        QFETCH(QList<qint64>, ages);
        SearchResultList list;
        SearchResultProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(proxy.sortType(), SearchResultProxyModel::SortByTime);
        QSignalSpy sortChanged(&proxy, &SearchResultProxyModel::sortTypeChanged);
        proxy.setSortType(SearchResultProxyModel::SortType(sortType));
        QCOMPARE(sortChanged.size(), sortType == SearchResultProxyModel::SortByTime ? 0 : 1);
        proxy.setModel(&list);
        const QDateTime now = QDateTime::currentDateTime();
        QList<data::ui::search::SearchResultPtr> results;
        for (int i = 0; i < types.size(); ++i)
            results.append(SearchResult::newShared(
                QString(QChar(u'a' + i)), resultType(types.at(i)), now.addDays(-ages.at(i))));
        list.addSearchResults(results);
        proxy.update();
        QStringList order;
        for (int row = 0; row < proxy.rowCount(); ++row)
            order.append(proxy.index(row, 0).data(SearchResultList::ResultContactRole).toString());
        QTEST(order, "order");
    }

    // Hidden contacts leave the recent results: a source may answer the user role with the user,
    // the recent list carries the contact's proxy; other kinds stay whatever they carry.
    void hiddenContactsAreLeftOut()
    {
        auto shown = data::RosterUser::newShared(QStringLiteral("users/user-20"));
        auto hidden = data::RosterUser::newShared(QStringLiteral("users/user-21"));
        hidden->setIsHidden(true);
        const QDateTime now = QDateTime::currentDateTime();
        const auto contact = [&](const QSharedPointer<data::RosterUser>& user, int minutes) {
            return SearchResult::newShared(QVariant::fromValue(data::RosterItemQmlProxy(user)),
                SearchResult::ContactsResult, now.addSecs(-60 * minutes));
        };
        UserRoleList source;
        source.users = { shown, hidden, hidden };
        source.addSearchResults({ contact(shown, 1), contact(hidden, 2),
            SearchResult::newShared(QStringLiteral("x"), SearchResult::ChatResult, now.addSecs(-180)) });
        SearchResultProxyModel proxy;
        proxy.setModel(&source);
        QCOMPARE(proxy.rowCount(), 2);
        QCOMPARE(
            proxy.index(1, 0).data(SearchResultList::ResultTypeRole).toInt(), int(SearchResult::ChatResult));

        SearchResultList recent;
        recent.addSearchResults({ contact(shown, 1), contact(hidden, 2) });
        proxy.setModel(&recent);
        QCOMPARE(proxy.rowCount(), 1);
        hidden->setIsHidden(false);
        proxy.update();
        QCOMPARE(proxy.rowCount(), 2);
    }

    // The recent list hands each row's hit to the view under the role of its kind, as that kind's
    // proxy; the roles of the other kinds give an empty proxy, also for a value of no kind.
    void recentRolesGiveEachKindItsOwn()
    {
        auto user = data::RosterUser::newShared(QStringLiteral("users/user-30"));
        const QDateTime now = QDateTime::currentDateTime();
        SearchResultList recent;
        recent.addSearchResults({ SearchResult::newShared(QVariant::fromValue(data::RosterItemQmlProxy(user)),
                                      SearchResult::ContactsResult, now),
            SearchResult::newShared(QStringLiteral("x"), SearchResult::ChatResult, now) });
        QCOMPARE(recent.rowCount(), 2);
        const QHash<int, QByteArray> roles = recent.roleNames();
        QCOMPARE(roles.value(SearchResultList::RecentContactRole), "recentContact");
        QCOMPARE(roles.value(SearchResultList::RecentPhonebookEntryRole), "recentPhonebookEntry");
        QCOMPARE(roles.value(SearchResultList::RecentJournalEntryRole), "recentJournalEntry");
        QCOMPARE(roles.value(SearchResultList::RecentChatMessageRole), "recentChatMessage");
        const QModelIndex contact = recent.index(0, 0);
        QCOMPARE(contact.data(SearchResultList::RecentContactRole).value<data::RosterItemQmlProxy>().item(),
            user.data());
        QVERIFY(!contact.data(SearchResultList::RecentPhonebookEntryRole)
                     .value<data::PhonebookEntryQmlProxy>()
                     .item());
        QVERIFY(!contact.data(SearchResultList::RecentJournalEntryRole)
                     .value<data::JournalEntryQmlProxy>()
                     .item());
        QVERIFY(
            !contact.data(SearchResultList::RecentChatMessageRole).value<data::ChatMessageQmlProxy>().item());
        const QModelIndex other = recent.index(1, 0);
        QVERIFY(other.data(SearchResultList::RecentContactRole).canConvert<data::RosterItemQmlProxy>());
        QVERIFY(!other.data(SearchResultList::RecentContactRole).value<data::RosterItemQmlProxy>().item());
        QVERIFY(
            !other.data(SearchResultList::RecentChatMessageRole).value<data::ChatMessageQmlProxy>().item());
    }

    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(hostNumber,
            // The loader hosts the controllers' publication, so it starts before them.
            ServiceStack::Services { { new ui::UILoader, 50 }, { new ui::QuveraTheme, 100 },
                { new service::store::ChatMessageStore, 100 }, { new service::store::JournalStore, 100 },
                { new service::store::WhatsappStore, 100 }, { new service::store::NoteStore, 100 },
                { new service::JournalService, 99 }, { new service::PrivatePhonebookService, 80 },
                { new service::GlobalPhonebookService, 80 }, { new PhonebookController, 100 },
                { new service::provider::ContactsSearchProvider, 100 },
                { new service::provider::ChatSearchProvider, 100 },
                { new service::provider::JournalSearchProvider, 100 },
                { new service::provider::PhonebookSearchProvider, 100 },
                { new service::provider::QuveraPhonebookSearchProvider, 100 }, { new SearchController, 100 },
                { new service::WhatsappService, 100 }, { new ui::JournalController, 100 },
                { new ui::ChatController, 100 }, { new ui::WhatsappController, 100 } });
        // Requests wait five seconds for their answer: the phonebook look-ups of the recent list
        // must not time out on a busy machine, the one that is left unanswered does.
        service::ConnectionTimings timings = steadyTimings();
        timings.dispatcherBudget = 100;
        f->connection->setTimings(timings);
        QVERIFY(f->startSimulator());
        pbxsim::DemoDataSet::apply(*f->sim, QStringLiteral("alice"), QStringLiteral("secret"));
        // The roster follows the stored contacts, as the roster controller has it.
        connect(f->registry.get<service::ContactService>().data(), &service::ContactService::contactsUpdated,
            this, [this] {
                f->account()->roster()->init(
                    f->registry.get<service::store::RosterStore>()->selectAllRosterItems());
            });
        f->start();
        QTRY_COMPARE_WITH_TIMEOUT(f->account()->storeState(), data::Account::StoreReady, kWaitMs);
        QVERIFY(f->goOnline());
        controller = f->registry.get<SearchController>();
        controller->setDelays(50, 20);
        // Everything the demo holds has arrived: the colleague, the chat message and the call.
        // The colleague with the details that name him (they come after the contact list).
        QTRY_VERIFY_WITH_TIMEOUT(f->account()->roster()->findItem(QStringLiteral("users/user-3"))
                && f->account()
                       ->roster()
                       ->findItem(QStringLiteral("users/user-3"))
                       ->fullName()
                       .contains(kWord),
            20000);
        QTRY_VERIFY_WITH_TIMEOUT(
            f->registry.get<service::store::ChatMessageStore>()->countForQuery(kWord) > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(
            f->registry.get<service::store::JournalStore>()->findJournalEntries(kWord, 1).next(), kWaitMs);
        // And the teams' WhatsApp conversations.
        QTRY_VERIFY_WITH_TIMEOUT(
            f->registry.get<service::store::JournalStore>()->findJournalEntries(kChairs, 1).next(), kWaitMs);
        m_shell = std::make_unique<ShellFixture>(&f->registry);
    }

    void cleanupTestCase()
    {
        controller.reset();
        m_shell.reset();
        f.reset();
    }

    // The start page's search field reaches every source and shows each with its count and top
    // hit; a source's button lists all of its hits.
    void startPageShowsTheHits()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        ui::registerDataModels();
        ui::MainFormController mainForm;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQuickStyle::setStyle(QStringLiteral("quvera"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        publishControllers(&engine, &mainForm);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport \"qrc:/qt/qml/app/mainContent\"\n"
                          "Window { width: 1000; height: 700; visible: true\n"
                          "    StartView { anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/test/Start.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        controller->search(QString());
        QQuickItem* field = findShown(window->contentItem(), QStringLiteral("globalSearchField"));
        QVERIFY(field);
        field->setProperty("text", kWord);
        QCOMPARE(controller->query(), kWord);
        // Each source's section: its count in the title and its top hit below it.
        for (int filter = 1; filter <= 4; ++filter) {
            QTRY_VERIFY_WITH_TIMEOUT(
                findShown(window->contentItem(), QStringLiteral("sectionHeader%1").arg(filter)), kWaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(controller->contactResultsCnt() > 0, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(controller->phonebookResultsCnt() > 0, kWaitMs);
        QQuickItem* journalButton = findShown(window->contentItem(), QStringLiteral("searchFilter3"));
        QVERIFY(journalButton);
        QTRY_COMPARE_WITH_TIMEOUT(journalButton->property("text").toString(),
            QStringLiteral("Journal (%1)").arg(controller->journalResultsCnt()), kWaitMs);
        QMetaObject::invokeMethod(journalButton, "clicked");
        QCOMPARE(controller->filterType(), SearchController::JournalResults);
        QQuickItem* hits = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (hits = findShown(window->contentItem(), QStringLiteral("sourceHits"))), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(hits->property("count").toInt(), controller->journalResultsCnt(), kWaitMs);
        controller->setFilterType(SearchController::AllResults);
        // Each section's top hit by its name.
        QList<std::pair<int, QString>> opened;
        QTRY_COMPARE_WITH_TIMEOUT(topHitTitles(&opened).size(), 4, kWaitMs);
        const QStringList titles = topHitTitles(&opened);
        QVERIFY(!titles.contains(QString()));
        QQuickItem* topHits = findShown(window->contentItem(), QStringLiteral("topHits"));
        QVERIFY(topHits);
        QTRY_COMPARE_WITH_TIMEOUT(hitTitles(topHits), titles, kWaitMs);
        // An empty field shows the recent results: the hits opened, each by its name again.
        controller->resetRecentResultList();
        for (const auto& [type, name] : opened) {
            controller->appendSearchResult(type, name);
            QTest::qWait(2); // one member per millisecond: the time is its key
        }
        field->setProperty("text", QString());
        QQuickItem* recent = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (recent = findShown(window->contentItem(), QStringLiteral("recentResults"))), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(hitTitles(recent), titles, kWaitMs);
        controller->resetRecentResultList();
    }

    // The filter's choices: the row number is the filter, row 0 the top hits; the labels carry
    // the counts.
    void filterChoices()
    {
        ui::FilterComboModel* model = controller->filterComboModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(model->index(0).data(ui::FilterComboModel::NameRole).toString(), QStringLiteral("Top hit"));
        for (int row = 0; row < 5; ++row)
            QCOMPARE(model->index(row).data(ui::FilterComboModel::FilterRole).toInt(), row);
        QVERIFY(!model->index(0).data(Qt::DisplayRole).isValid());
        QVERIFY(!model->data(model->index(0).sibling(5, 0), ui::FilterComboModel::NameRole).isValid());
        QCOMPARE(model->roleNames().value(ui::FilterComboModel::FilterRole), QByteArray("filter"));
    }

    // Typing waits for a pause: two texts in quick succession make one search, with the second;
    // the same text again makes none.
    void typingWaitsForAPause()
    {
        controller->setDelays(SearchController::SearchDelayMs, 20);
        const int searches = int(books()->searches().size());
        QSignalSpy taken(controller.data(), &SearchController::queryChanged);
        controller->search(QStringLiteral("Hof"));
        controller->search(QStringLiteral("Hoff"));
        QCOMPARE(taken.size(), 2);
        QCOMPARE(controller->query(), QStringLiteral("Hoff"));
        QTRY_COMPARE_WITH_TIMEOUT(int(books()->searches().size()), searches + 1, kWaitMs);
        QCOMPARE(QString::fromStdString(books()->searches().constLast().query()), QStringLiteral("Hoff"));
        controller->search(QStringLiteral("Hoff"));
        QCOMPARE(taken.size(), 2);
        // A pause later: the next text is the marker that nothing ran for the repeated one.
        controller->search(QStringLiteral("Hoffm"));
        QTRY_COMPARE_WITH_TIMEOUT(int(books()->searches().size()), searches + 2, kWaitMs);
        QCOMPARE(QString::fromStdString(books()->searches().constLast().query()), QStringLiteral("Hoffm"));
        controller->setDelays(50, 20);
    }

    // One word finds a colleague, a phonebook entry, a call of the history and a chat message;
    // under the top hits each source shows one row and counts all its hits, and the filter's labels
    // say so.
    void oneWordFindsEverySource()
    {
        QVERIFY(searchFor(kWord));
        QTRY_VERIFY_WITH_TIMEOUT(controller->contactResultsCnt() > 0, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(controller->phonebookResultsCnt() > 0, kWaitMs);
        QVERIFY(controller->journalResultsCnt() > 0);
        QVERIFY(controller->chatResultsCnt() > 0);

        const auto contact
            = firstOf(controller->contactsSearchResultList(), "contact").value<data::RosterItemQmlProxy>();
        QVERIFY(contact.item());
        QVERIFY(contact.item()->fullName().contains(kWord));
        QTRY_COMPARE_WITH_TIMEOUT(controller->contactsSearchResultList()->rowCount(), 1, kWaitMs);
        const auto entry = firstOf(controller->limitedPhonebookSearchResultList(), "phonebookEntry")
                               .value<data::PhonebookEntryQmlProxy>();
        QVERIFY(entry.item());
        QCOMPARE(controller->limitedPhonebookSearchResultList()->rowCount(), 1);
        const auto call = firstOf(controller->journalSearchResultList(), "journalEntry")
                              .value<data::JournalEntryQmlProxy>();
        QVERIFY(call.item());
        QVERIFY(call.item()->displayName().contains(kWord));
        QCOMPARE(controller->journalSearchResultList()->rowCount(), 1);
        const auto* message
            = firstOf(controller->chatSearchResultList(), "message").value<data::ChatMessage*>();
        QVERIFY(message);
        QVERIFY(message->body().contains(kWord));
        QCOMPARE(controller->chatSearchResultList()->rowCount(), 1);

        ui::FilterComboModel* labels = controller->filterComboModel();
        QCOMPARE(labels->index(1).data(ui::FilterComboModel::NameRole).toString(),
            QStringLiteral("Contacts (%1)").arg(controller->contactResultsCnt()));
        QCOMPARE(labels->index(2).data(ui::FilterComboModel::NameRole).toString(),
            QStringLiteral("Phonebook (%1)").arg(controller->phonebookResultsCnt()));
        QCOMPARE(labels->index(3).data(ui::FilterComboModel::NameRole).toString(),
            QStringLiteral("Journal (%1)").arg(controller->journalResultsCnt()));
        QCOMPARE(labels->index(4).data(ui::FilterComboModel::NameRole).toString(),
            QStringLiteral("Chat archive (%1)").arg(controller->chatResultsCnt()));
    }

    void filterSearchesItsSources_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("full"); // the source listed in full
        QTest::addColumn<bool>("asksPhonebooks");
        QTest::newRow("journal") << int(SearchController::JournalResults) << "journal" << false;
        QTest::newRow("chat") << int(SearchController::ChatResults) << "chat" << false;
        QTest::newRow("contacts, with the phonebooks")
            << int(SearchController::ContactsResults) << "contacts" << true;
        QTest::newRow("phonebooks") << int(SearchController::PhonebookResults) << "" << true;
        QTest::newRow("back to the top hits") << int(SearchController::AllResults) << "" << true;
    }

    // A source chosen with the filter is searched again at once and listed in full; the top hits
    // list one row of each source again.
    void filterSearchesItsSources()
    {
        QFETCH(int, filter);
        QFETCH(QString, full);
        QFETCH(bool, asksPhonebooks);
        QCOMPARE(controller->query(), kWord);
        // The phonebook provider answers the text it searched last again without asking the PBX.
        auto phonebooks = f->registry.get<service::provider::PhonebookSearchProvider>();
        QSignalSpy phonebookAnswers(
            phonebooks.data(), &service::provider::PhonebookSearchProvider::rosterUserReceived);
        QSignalSpy changed(controller.data(), &SearchController::filterTypeChanged);
        // The chat archive is searched on a thread of the pool.
        QSignalSpy chatSearched(f->registry.get<service::provider::ChatSearchProvider>().data(),
            &service::provider::ChatSearchProvider::searchFinished);
        controller->setFilterType(SearchController::FilterType(filter));
        controller->setFilterType(SearchController::FilterType(filter));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(phonebookAnswers.size(), asksPhonebooks ? 1 : 0);
        const bool top = filter == SearchController::AllResults;
        if (top || full == QLatin1String("chat"))
            QVERIFY(chatSearched.wait(kWaitMs));
        const auto rows = [](QAbstractItemModel* model) {
            while (model->canFetchMore({}))
                model->fetchMore({});
            return model->rowCount();
        };
        if (top || full == QLatin1String("journal"))
            QCOMPARE(rows(controller->journalSearchResultList()), top ? 1 : controller->journalResultsCnt());
        if (top || full == QLatin1String("chat"))
            QCOMPARE(rows(controller->chatSearchResultList()), top ? 1 : controller->chatResultsCnt());
        if (top || full == QLatin1String("contacts"))
            QTRY_COMPARE_WITH_TIMEOUT(rows(controller->contactsSearchResultList()),
                top ? 1 : controller->contactResultsCnt(), kWaitMs);
    }

    // A count that stays the same still rewrites its label.
    void unchangedCountRewritesItsLabel()
    {
        ui::FilterComboModel* labels = controller->filterComboModel();
        QSignalSpy rewritten(labels, &QAbstractItemModel::dataChanged);
        QSignalSpy counted(controller.data(), &SearchController::journalResultsCntChanged);
        emit f->registry.get<service::provider::JournalSearchProvider>()->countChanged();
        QCOMPARE(counted.size(), 0);
        QCOMPARE(rewritten.size(), 1);
        QCOMPARE(rewritten.at(0).at(0).toModelIndex().row(), 3);
    }

    // Opening results keeps them, newest first, one member per object; the list reloads after a
    // moment, with the phonebook entry fetched from the PBX by its id.
    void openedResultsComeBack()
    {
        // The top hits of the word searched above.
        QCOMPARE(controller->filterType(), SearchController::AllResults);
        QCOMPARE(controller->query(), kWord);
        QTRY_VERIFY_WITH_TIMEOUT(controller->limitedPhonebookSearchResultList()->rowCount() > 0, kWaitMs);
        const TopHits hits = topHits();
        QVERIFY(hits.complete());
        const data::PhonebookEntryQmlProxy entry = hits.entry;

        controller->resetRecentResultList();
        QVERIFY(stored().isEmpty());
        const QList<std::pair<int, QString>> opened = hits.opened();
        data::ui::search::SearchResultProxyModel* recent = controller->recentResultList();
        QAbstractItemModelTester tester(recent, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const auto& [type, name] : opened) {
            controller->appendSearchResult(type, name);
            QTest::qWait(2); // one member per millisecond: the time is its key
        }
        QCOMPARE(storedNames(),
            QStringList({ opened[0].second, opened[1].second, opened[2].second, opened[3].second }));
        QTRY_COMPARE_WITH_TIMEOUT(recent->rowCount(), 4, kWaitMs);
        QStringList types;
        for (int row = 0; row < recent->rowCount(); ++row)
            types.append(recent->index(row, 0).data(SearchResultList::ResultTypeRole).toString());
        QCOMPARE(types, QStringList({ "3", "4", "2", "1" }));
        const auto fetched = recent->index(2, 0)
                                 .data(SearchResultList::ResultPhonebookRole)
                                 .value<data::PhonebookEntryQmlProxy>();
        QVERIFY(fetched.item());
        QCOMPARE(fetched.item()->fullName(), entry.item()->fullName());

        // A loaded list is not loaded twice; a clear and a load rebuild it.
        const int requests = findEntryRequests();
        controller->loadRecentResultList();
        QCOMPARE(recent->rowCount(), 4);
        controller->clearRecentResultList();
        QCOMPARE(recent->rowCount(), 0);
        controller->loadRecentResultList();
        QCOMPARE(recent->rowCount(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(recent->rowCount(), 4, kWaitMs);
        QCOMPARE(findEntryRequests(), requests + 1);

        // The same object opened under another kind takes the place of its member.
        controller->appendSearchResult(SearchResult::JournalResult, hits.contact.item()->name());
        QCOMPARE(storedNames().count(hits.contact.item()->name()), 1);
        QCOMPARE(storedNames().size(), 4);
    }

    // A WhatsApp conversation that the history's search finds opens in the WhatsApp pane, not in a
    // call's details, and comes back among the recent results.
    void whatsappHitOpensTheConversation()
    {
        QVERIFY(searchFor(kChairs));
        service::provider::JournalSqlQueryModel* calls = controller->journalSearchResultList();
        QTRY_VERIFY_WITH_TIMEOUT(calls->rowCount() > 0, kWaitMs);
        const auto hit = firstOf(calls, "journalEntry").value<data::JournalEntryQmlProxy>();
        QVERIFY(hit.item());
        QCOMPARE(hit.item()->sourceType(), data::JournalEntry::SourceType::Whatsapp);
        const QString name = hit.item()->name();

        // The hit's row, as the start page shows it, with the client's controllers.
        ui::MainFormController mainForm;
        QSignalSpy journalOpened(&mainForm, &ui::MainFormController::openJournal);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImportPath(QStringLiteral("qrc:/"));
        publishControllers(&engine, &mainForm);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/search\"\nSearchResultRow { }",
            QUrl(QStringLiteral("qrc:/test/Row.qml")));
        std::unique_ptr<QObject> row(component.createWithInitialProperties(
            { { QStringLiteral("kind"), int(SearchResult::JournalResult) },
                { QStringLiteral("hitJournalEntry"), QVariant::fromValue(hit.item()) } }));
        QVERIFY2(row, qPrintable(component.errorString()));
        QVERIFY(row->property("whatsapp").toBool());
        controller->resetRecentResultList();
        QVERIFY(QMetaObject::invokeMethod(row.get(), "open"));
        // The conversation opens, not the call's details.
        const auto whatsapp = f->registry.get<ui::WhatsappController>();
        QVERIFY(whatsapp->selectedEntry());
        QCOMPARE(whatsapp->selectedEntry()->name(), name);
        QVERIFY(!f->registry.get<ui::JournalController>()->selectedEntry());
        QCOMPARE(journalOpened.count(), 0);
        QCOMPARE(storedNames(), QStringList { name });

        // Read back from the stored recent results: found in the WhatsApp table.
        controller->clearRecentResultList();
        controller->loadRecentResultList();
        data::ui::search::SearchResultProxyModel* recent = controller->recentResultList();
        QCOMPARE(recent->rowCount(), 1);
        const auto back = recent->index(0, 0)
                              .data(SearchResultList::ResultJournalEntryRole)
                              .value<data::JournalEntryQmlProxy>();
        QVERIFY(back.item());
        QCOMPARE(back.item()->name(), name);
        QCOMPARE(back.item()->sourceType(), data::JournalEntry::SourceType::Whatsapp);
        controller->resetRecentResultList();
        whatsapp->selectEntry(QString());
    }

    void whatsappNumberInAnyForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("as the client shows it") << "+49 151 12345678" << true;
        QTest::newRow("in one piece") << "+4915112345678" << true;
        QTest::newRow("without the plus") << "4915112345678" << true;
        QTest::newRow("international prefix") << "0049 151 12345678" << true;
        QTest::newRow("separators") << "+49 151 123-456/78" << true;
        QTest::newRow("a part") << "151 1234" << true;
        QTest::newRow("another number") << "+49 151 12345679" << false;
    }

    // A customer's WhatsApp conversation is found by the customer's number however it is typed:
    // by the start page's search and by the search of the history's WhatsApp conversations.
    void whatsappNumberInAnyForm()
    {
        QFETCH(QString, typed);
        QFETCH(bool, found);
        const QString anna = QStringLiteral("+4915112345678");

        QVERIFY(searchFor(typed));
        QCOMPARE(controller->query(), typed);
        if (found) {
            QVERIFY(controller->journalResultsCnt() > 0);
            const auto hit = firstOf(controller->journalSearchResultList(), "journalEntry")
                                 .value<data::JournalEntryQmlProxy>();
            QVERIFY(hit.item());
            QCOMPARE(hit.item()->sourceType(), data::JournalEntry::SourceType::Whatsapp);
            QCOMPARE(hit.item()->number(), anna);
        } else {
            QCOMPARE(controller->journalResultsCnt(), 0);
        }

        // The history in its WhatsApp mode lists the conversations its search finds.
        auto journalService = f->registry.get<service::JournalService>();
        data::ui::SqlJournal* journal = f->account()->journal();
        journalService->setJournalMode(service::JournalService::Messages);
        QSignalSpy listed(journal, &data::ui::SqlJournal::resetQuery);
        journal->setFilter(typed);
        QVERIFY(listed.wait(kWaitMs));
        while (journal->canFetchMore())
            journal->fetchMore();
        QStringList numbers;
        for (int row = 0; row < journal->rowCount(); ++row)
            numbers << journal->record(row).value(QStringLiteral("number")).toString();
        journal->setFilter(QString());
        journalService->setJournalMode(service::JournalService::Calls);
        QCOMPARE(numbers.contains(anna), found);
        if (!found)
            QCOMPARE(numbers, QStringList());
    }

    // At most ten opened results are kept: the eleventh pushes out the oldest.
    void tenResultsAtMost()
    {
        controller->resetRecentResultList();
        for (int i = 1; i <= 11; ++i) {
            controller->appendSearchResult(
                SearchResult::ContactsResult, QStringLiteral("users/user-%1").arg(i + 1));
            QTest::qWait(2);
        }
        const QStringList names = storedNames();
        QCOMPARE(names.size(), 10);
        QCOMPARE(names.constFirst(), QStringLiteral("users/user-3"));
        QCOMPARE(names.constLast(), QStringLiteral("users/user-12"));
        // Every append schedules a reload: wait for the one that follows the last append.
        const auto newest = [this] {
            const auto* recent = controller->recentResultList();
            if (recent->rowCount() == 0)
                return QString();
            const auto item = recent->index(0, 0)
                                  .data(SearchResultList::ResultContactRole)
                                  .value<data::RosterItemQmlProxy>()
                                  .item();
            return item ? item->name() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(newest(), QStringLiteral("users/user-12"), kWaitMs);
        QCOMPARE(controller->recentResultList()->rowCount(), 10);
    }

    void storedPhonebookMembers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("requested");
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negative") << "-4" << false;
        QTest::newRow("not a number") << "abc" << false;
        QTest::newRow("past 32 bits") << "4294967297" << false;
        QTest::newRow("an id the PBX does not know") << "77777" << true;
    }

    // Stored phonebook members that are no id are skipped without a request.
    void storedPhonebookMembers()
    {
        QFETCH(QString, name);
        QFETCH(bool, requested);
        controller->clearRecentResultList();
        QVERIFY(settings()->setJsonObject(service::keys::searchLastResults,
            QJsonObject { { QStringLiteral("1700000000000"),
                QJsonObject { { QStringLiteral("type"), 2 }, { QStringLiteral("name"), name } } } }));
        const int requests = findEntryRequests();
        controller->loadRecentResultList();
        QVERIFY(f->roundTrip());
        QCOMPARE(findEntryRequests(), requests + (requested ? 1 : 0));
        QCOMPARE(controller->recentResultList()->rowCount(), 0);
    }

    // A look-up that gets no answer ends in its time-out, which forgets the member; "Try again"
    // (a clear and a load) leaves the failure flag reset.
    void unansweredLookUpForgetsTheMember()
    {
        controller->clearRecentResultList();
        f->sim->setHandler(qv::proto::message::ClientMessage::kFindPhonebookEntry,
            [](const qv::proto::message::ClientMessage&) {
                return QList<qv::proto::message::ServerMessage>();
            });
        QVERIFY(settings()->setJsonObject(service::keys::searchLastResults,
            QJsonObject {
                { QStringLiteral("1700000000000"),
                    QJsonObject { { QStringLiteral("type"), 2 }, { QStringLiteral("name"), "4711" } } },
                { QStringLiteral("1700000000001"),
                    QJsonObject {
                        { QStringLiteral("type"), 1 }, { QStringLiteral("name"), "users/user-3" } } } }));
        controller->loadRecentResultList();
        QCOMPARE(controller->recentResultList()->rowCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(storedNames(), QStringList { "users/user-3" }, kWaitMs);
        f->sim->resetScript(qv::proto::message::ClientMessage::kFindPhonebookEntry);
        QVERIFY(!controller->loadRecentResultsFailed());
        controller->setLoadRecentResultsFailed(true);
        QSignalSpy failed(controller.data(), &SearchController::loadRecentResultsFailedChanged);
        controller->clearRecentResultList();
        QCOMPARE(failed.size(), 1);
        QVERIFY(!controller->loadRecentResultsFailed());
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
