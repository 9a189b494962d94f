// The phonebook part of the global search: answers of several providers merged, counted, sorted
// and cut to a short list; answers to a query typed over since dropped; the token search of the
// local address book.
#include "data/account/Account.h"
#include "data/phonebook/ApplePhonebook.h"
#include "data/phonebook/ApplePhonebookEntry.h"
#include "data/phonebook/ApplePhonebookListModel.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "service/provider/AppleSearchProvider.h"
#include "service/provider/PhonebookSearchProvider.h"
#include "service/provider/PhonebookSearchResultList.h"
#include "service/provider/PhonebookSearchResultListProxyModel.h"
#include "service/store/registry/Registry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using service::provider::PhonebookSearchProvider;
using service::provider::PhonebookSearchResultList;

namespace {

// The phone number is "1" followed by the length of the name, so a test can predict it: "Bob
// Baker" has 9 characters and gets "19".
data::PhonebookEntryPtr entry(const QString& name, const QString& type = QString())
{
    auto result
        = data::QuveraPhonebookEntry::newShared(name, false, true, QStringLiteral("QuveraGlobalPhonebook"));
    result->setFullName(name);
    result->setPhoneNumber(QStringLiteral("1") + QString::number(name.size()));
    if (!type.isEmpty())
        result->setType(type);
    return result;
}

// A provider that answers when the test says so.
class LaterProvider : public service::provider::AbstractPhonebookSearchProvider
{
public:
    // Holds the queries in the order they came in. init() empties it before each test, so a test
    // can compare the whole list.
    QStringList asked;
    void find(const QString& query) override { asked.append(query); }
    // Emits the completion signal itself, and the tests check the results right after the call
    // without waiting. An empty list of names is a valid answer too and still ends this provider's
    // part of the query.
    void answer(const QString& query, const QStringList& names)
    {
        QList<data::PhonebookEntryPtr> results;
        for (const QString& name : names)
            results.append(entry(name));
        emit searchCompleted(query, results);
    }
};

// Reads the names through the model in row order, so one comparison covers the sorting and the
// number of rows.
QStringList column(QAbstractItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data(PhonebookSearchResultList::DisplayNameRole).toString());
    return names;
}

} // namespace

// One search, two providers driven by hand and one local address book serve all tests. QtTest
// calls initTestCase once, init before each test and data row, and the tests in the order of their
// declaration.
class TestPhonebookSearch : public QObject
{
    Q_OBJECT

    service::Registry m_registry;
    PhonebookSearchProvider* m_search = nullptr;
    LaterProvider* m_first = nullptr;
    LaterProvider* m_second = nullptr;
    service::provider::AppleSearchProvider* m_book = nullptr;
    data::ApplePhonebook* m_addressBook = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_search = new PhonebookSearchProvider;
        m_registry.add(m_search);
        m_first = new LaterProvider;
        m_second = new LaterProvider;
        m_search->addSearchProvider(m_first);
        m_search->addSearchProvider(m_second);
        m_book = new service::provider::AppleSearchProvider;
        m_registry.add(m_book);
        m_registry.configureServices();
        m_registry.initServices();
        // The testers watch both models through all later tests and report a broken rule of the
        // model interface as a test failure. Having the test object as parent keeps them alive
        // that long.
        new QAbstractItemModelTester(
            m_search->searchResults(), QAbstractItemModelTester::FailureReportingMode::QtTest, this);
        new QAbstractItemModelTester(
            m_search->limitedSearchResults(), QAbstractItemModelTester::FailureReportingMode::QtTest, this);

        data::Account* account = m_registry.accountShared().data();
        m_addressBook = new data::ApplePhonebook(account, false);
        QList<data::PhonebookEntryPtr> entries;
        // The first name also serves as the entry's id, which is why the expected lists of
        // tokenSearch hold first names.
        auto add = [&](const char* first, const char* last, const char* organisation, const char* phone) {
            auto e = data::ApplePhonebookEntry::newShared(
                QString::fromUtf8(first), true, QStringLiteral("ApplePhonebook"));
            e->setFirstName(QString::fromUtf8(first));
            e->setLastName(QString::fromUtf8(last));
            e->setFullName(QString::fromUtf8(first) + QLatin1Char(' ') + QString::fromUtf8(last));
            e->setOrganisation(QString::fromUtf8(organisation));
            e->setPhoneNumber(QString::fromUtf8(phone));
            entries.append(e);
        };
        // "Müller" stands in a different place in each entry: as last name, as half of a
        // hyphenated last name and in the organisation. One fragment can therefore hit all three,
        // while a second one singles out an entry.
        add("Jürgen", "Müller", "Bäckerei", "030 12345678");
        add("Maria", "Müller-Lüdenscheidt", "", "089 5550100");
        add("Otto", "Normal", "Müller AG", "040 1234");
        m_addressBook->model()->setEntries(entries);
        account->phonebooks()->addPhonebook(m_addressBook);
    }

    void init()
    {
        // A null query drops the rows and the current query. Without it a test would start with
        // what the previous one left, and a query equal to the current one is not sent to the
        // providers again.
        m_search->find(QString());
        m_first->asked.clear();
        m_second->asked.clear();
        // The "disabled" row of tokenSearch turns the address book off, and
        // choosingAResultSelectsIt needs it on again.
        m_book->setEnabled(true);
    }

    // Three characters are the shortest query passed on: "An" only clears, "Ann" is asked.
    void shortQueriesClearAndSendNothing()
    {
        m_search->find(QStringLiteral("Anna"), 5);
        m_first->answer(QStringLiteral("Anna"), { "Anna" });
        QCOMPARE(m_search->allCount(), 1);
        // The spy starts after the first answer, so it counts only the change from 1 to 0.
        QSignalSpy count(m_search, &PhonebookSearchProvider::countChanged);
        m_search->find(QStringLiteral("An"));
        QCOMPARE(m_search->allCount(), 0);
        QCOMPARE(m_search->searchResults()->rowCount(), 0);
        QCOMPARE(m_search->limitedSearchResults()->rowCount(), 0);
        QVERIFY(m_search->query().isNull());
        QCOMPARE(count.size(), 1);
        QCOMPARE(m_first->asked, QStringList { "Anna" });
        m_search->find(QStringLiteral("Ann"));
        QCOMPARE(m_first->asked, (QStringList { "Anna", "Ann" }));
        QCOMPARE(m_second->asked, (QStringList { "Anna", "Ann" }));
    }

    void sameQueryOnlyReportsRosterUsers()
    {
        m_search->find(QStringLiteral("Bert"));
        // The spy starts between the two equal searches, so its one signal comes from the repeat,
        // although neither provider driven by hand has answered.
        QSignalSpy users(m_search, &PhonebookSearchProvider::rosterUserReceived);
        m_search->find(QStringLiteral("Bert"));
        QCOMPARE(users.size(), 1);
        QCOMPARE(m_first->asked, QStringList { "Bert" });
    }

    // Two answers of 3 and 4 entries: 7 counted, 7 rows in arrival order, sorted by name with
    // capitals first; the short list fills to its limit and never beyond.
    void answersMerged_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("limited");
        // The first answer takes three of the five places, which leaves two for "Echo" and
        // "bravo". The short list keeps the order of arrival and is not sorted.
        QTest::newRow("limit 5") << 5 << QStringList { "delta", "Alpha", "charlie", "Echo", "bravo" };
        QTest::newRow("limit 1 keeps the first of the first answer that has one")
            << 1 << QStringList { "delta" };
    }

    void answersMerged()
    {
        QFETCH(int, limit);
        QFETCH(QStringList, limited);
        m_search->find(QStringLiteral("query"), limit);
        QCOMPARE(m_search->limit(), limit);
        m_first->answer(QStringLiteral("query"), { "delta", "Alpha", "charlie" });
        QVERIFY(
            m_search->isPending(QStringLiteral("query"))); // the address book answered at once, with nothing
        m_second->answer(QStringLiteral("query"), { "Echo", "bravo", "Foxtrot", "golf" });
        QCOMPARE(m_search->allCount(), 7);
        QVERIFY(!m_search->isPending(QStringLiteral("query")));
        QCOMPARE(column(m_search->searchResults()),
            (QStringList { "Alpha", "Echo", "Foxtrot", "bravo", "charlie", "delta", "golf" }));
        QCOMPARE(column(m_search->limitedSearchResults()), limited);
        // A limit of 0 leaves the earlier limit in place.
        m_search->find(QStringLiteral("other"), 0);
        QCOMPARE(m_search->limit(), limit);
    }

    // An answer to a query the user has typed over since is not shown, but ends its search.
    void supersededAnswersDropped()
    {
        m_search->find(QStringLiteral("first"), 5);
        m_search->find(QStringLiteral("second"));
        m_first->answer(QStringLiteral("first"), { "Stale" });
        // An answer without entries is enough to end the search for "first", which stays pending
        // until both providers have answered.
        m_second->answer(QStringLiteral("first"), {});
        QVERIFY(!m_search->isPending(QStringLiteral("first")));
        m_first->answer(QStringLiteral("second"), { "Fresh" });
        QCOMPARE(column(m_search->searchResults()), QStringList { "Fresh" });
        QCOMPARE(m_search->allCount(), 1);
    }

    void rosterUsersFromAccountEntries()
    {
        m_search->find(QStringLiteral("users"));
        QSignalSpy users(m_search, &PhonebookSearchProvider::rosterUserReceived);
        // The signal is emitted directly because answer() builds entries without a type. Only the
        // entry with the account type counts as a roster user, "Shop" does not.
        emit m_first->searchCompleted(QStringLiteral("users"),
            { entry(QStringLiteral("Bob Baker"), QStringLiteral("011account")),
                entry(QStringLiteral("Shop")) });
        QCOMPARE(users.size(), 1);
        QCOMPARE(m_search->rosterUsers(), (QMap<QString, QString> { { "Bob Baker", "19" } }));
    }

    void tokenSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("found");
        // Each fragment must be found, but in whichever text: Jürgen has "Müller" as last name and
        // "Bäckerei" as organisation, while Maria and Otto lack "bäck".
        QTest::newRow("fragments joined by a comma, any text, any case")
            << "müller, bäck" << true << QStringList { "Jürgen" };
        QTest::newRow("one fragment in names and organisation")
            << "MÜLLER" << true << QStringList { "Jürgen", "Maria", "Otto" };
        QTest::newRow("hyphenated name as two tokens") << "Müller-Lüden" << true << QStringList { "Maria" };
        // This leaves the fragments "030" and "1234". Otto's "040 1234" contains the second but
        // not the first.
        QTest::newRow("area code in parentheses") << "(030) 1234" << true << QStringList { "Jürgen" };
        QTest::newRow("digit groups in no text") << "(030) 9999" << true << QStringList();
        // The tab stays inside the fragment, and no entry has a text with a tab in it.
        QTest::newRow("a tab does not separate") << "Otto\tNormal" << true << QStringList();
        // No fragment is left over, so there is no condition an entry could fail.
        QTest::newRow("separators only match everything")
            << " ./- " << true << QStringList { "Jürgen", "Maria", "Otto" };
        QTest::newRow("disabled") << "Müller" << false << QStringList();
    }

    void tokenSearch()
    {
        QFETCH(QString, query);
        QFETCH(bool, enabled);
        QFETCH(QStringList, found);
        m_book->setEnabled(enabled);
        QStringList ids;
        for (const data::PhonebookEntryPtr& e : m_book->searchEntries(query))
            ids.append(e->id());
        QCOMPARE(ids, found);
    }

    // Choosing a found entry selects it in its book.
    void cleanupTestCase()
    {
        // These two were not added to the registry and are deleted here. QtTest runs this slot
        // after the last test, wherever it stands in the class, so the test below can still use
        // the search with both attached.
        delete m_first;
        delete m_second;
    }

    void choosingAResultSelectsIt()
    {
        const QList<data::PhonebookEntryPtr> found = m_book->searchEntries(QStringLiteral("Otto"));
        m_book->searchEntries(QStringLiteral("Otto"));
        // A failed comparison leaves the test at once, so first() below is not called on an empty
        // list.
        QCOMPARE(found.size(), 1);
        QSignalSpy selected(m_addressBook, &data::AbstractPhonebook::selectedEntryChanged);
        emit found.first()->doSelect();
        QCOMPARE(m_addressBook->selectedEntry(), found.first());
        // Once through the book's model and once through the search; searching twice adds no third.
        QCOMPARE(selected.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPhonebookSearch)
#include "tst_phonebooksearch.moc"
