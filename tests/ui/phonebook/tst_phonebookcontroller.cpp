#include "../../service/phonebook/PhonebookFixture.h"
#include "cmd/core/Constants.h"
#include "cmd/xmppuser/UserInfo.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/loader/UILoader.h"
#include "ui/phonebook/PhonebookController.h"
#include "ui/theme/QuveraTheme.h"
#include "util/ui/Callback.h"

#include <QSignalSpy>
#include <QTest>

using data::Account;
using pbxsim::PhonebookArea;

namespace {

constexpr int hostNumber = 181;

PhonebookArea::Entry person(const QString& name, const QString& phone)
{
    PhonebookArea::Entry entry;
    entry.set_displayname(name.toStdString());
    entry.set_phone(phone.toStdString());
    return entry;
}

QStringList names(PhonebookFilterResultList* list)
{
    QStringList result;
    for (const data::PhonebookEntryPtr& entry : list->entries())
        result.append(entry->fullName());
    return result;
}

} // namespace

// The phonebook controller against the simulator: the chosen book in the settings, the filter
// searched on the server with stale answers dropped, entries fetched by id, and copies.
class TestPhonebookController : public QObject
{
    Q_OBJECT

    std::unique_ptr<PhonebookFixture> f;
    PhonebookController* m_controller = nullptr;

    PhonebookArea* area() const { return f->sim->area<PhonebookArea>(); }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<PhonebookFixture>(hostNumber);
        f->add(new ui::QuveraTheme, 100);
        f->add(new ui::UILoader, 20);
        m_controller = f->add(new PhonebookController, 100);
        QVERIFY(f->startSimulator());
        for (const char* name : { "Anna Berg", "Anton Weber", "Bernd Anger", "Carla Meyer" })
            area()->addEntry(QString(), person(name, "+49 30 1"));
        area()->addEntry(QStringLiteral("alice"), person("Anwalt Kanzlei", "+49 30 2"));

        QVERIFY(f->goOnline());
        m_controller->setFilterDelay(10);
    }

    void cleanupTestCase() { f.reset(); }

    // The controller makes the two PBX books, the company book first.
    void booksAndTheChosenOne()
    {
        data::PhonebookList* books = f->account()->phonebooks();
        QCOMPARE(books->rowCount(), 2);
        QCOMPARE(books->get(0)->name(), QStringLiteral("QuveraGlobalPhonebook"));
        QCOMPARE(books->get(1)->name(), QStringLiteral("QuveraPrivatePhonebook"));
        // The views find the books through the controller, by name or by row.
        QCOMPARE(m_controller->phonebookNamed(QStringLiteral("QuveraPrivatePhonebook")), books->get(1));
        QCOMPARE(m_controller->phonebookAt(0), books->get(0));
        QVERIFY(!m_controller->phonebookNamed(QStringLiteral("NoSuchBook")));
        QVERIFY(!m_controller->phonebookAt(2));
        QVERIFY(!m_controller->phonebookAt(-1));
        QSignalSpy changed(m_controller, &PhonebookController::currentPhonebookIdxChanged);
        m_controller->setCurrentPhonebookIdx(1);
        m_controller->setCurrentPhonebookIdx(1);
        QCOMPARE(changed.size(), 2);
        auto settings = f->registry.get<service::SettingsStore>();
        QCOMPARE(settings->getValue(service::keys::phonebookLastPhonebookIdx, 0).toInt(), 1);
        m_controller->setCurrentPhonebookIdx(0);
    }

    void filter_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("company") << 0 << "an" << QStringList({ "Anna Berg", "Anton Weber", "Bernd Anger" });
        QTest::newRow("company, two words") << 0 << "an we" << QStringList({ "Anton Weber" });
        QTest::newRow("private") << 1 << "an" << QStringList({ "Anwalt Kanzlei" });
        QTest::newRow("nothing") << 0 << "zz" << QStringList();
        QTest::newRow("a book no longer listed") << 2 << "an" << QStringList();
    }

    // The filter is searched on the server in the chosen book.
    void filter()
    {
        QFETCH(int, book);
        QFETCH(QString, query);
        m_controller->setCurrentPhonebookIdx(book);
        PhonebookFilterResultList* results = m_controller->filteredResults();
        m_controller->setFilter(query);
        QCOMPARE(results->state(), PhonebookFilterResultList::PhonebookFiltering);
        QTRY_COMPARE(results->state(), PhonebookFilterResultList::PhonebookReady);
        QTEST(names(results), "found");
        m_controller->setFilter(QString());
        QCOMPARE(results->rowCount(), 0);
    }

    void combinedFilter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("both books") << "an"
                                    << QStringList(
                                           { "Anna Berg", "Anton Weber", "Bernd Anger", "Anwalt Kanzlei" });
        QTest::newRow("private only") << "kanzlei" << QStringList({ "Anwalt Kanzlei" });
        QTest::newRow("nothing") << "zz" << QStringList();
    }

    // The number proposals search the company book and the user's private book together, whichever
    // book the phonebook view shows, and leave that view's search alone.
    void combinedFilter()
    {
        QFETCH(QString, query);
        m_controller->setCurrentPhonebookIdx(1);
        PhonebookFilterResultList* results = m_controller->combinedFilteredResults();
        m_controller->setCombinedFilter(query);
        QCOMPARE(results->state(), PhonebookFilterResultList::PhonebookFiltering);
        QTRY_COMPARE(results->state(), PhonebookFilterResultList::PhonebookReady);
        QTEST(names(results), "found");
        QCOMPARE(m_controller->filteredResults()->rowCount(), 0);
        QCOMPARE(m_controller->filter(), QString());
        m_controller->setCombinedFilter(QString());
        QCOMPARE(results->rowCount(), 0);
        QCOMPARE(results->state(), PhonebookFilterResultList::PhonebookReady);
        m_controller->setCurrentPhonebookIdx(0);
    }

    // Typing on while an answer is under way: only the answer to the text now in the field fills
    // the list.
    void staleFilterAnswersAreDropped()
    {
        m_controller->setCurrentPhonebookIdx(0);
        m_controller->setFilterDelay(0);
        PhonebookFilterResultList* results = m_controller->filteredResults();
        QSignalSpy inserted(results, &QAbstractItemModel::rowsInserted);
        area()->clearRecord();
        // Both answers are under way at once, the older one arriving first.
        f->sim->setReplyDelay(300);
        m_controller->setFilter(QStringLiteral("a"));
        QTRY_COMPARE(area()->searches().size(), 1);
        m_controller->setFilter(QStringLiteral("carla"));
        QTRY_COMPARE(area()->searches().size(), 2);
        // Replies keep their order: once the newer answer is in, the older one was handled.
        QTRY_COMPARE(results->state(), PhonebookFilterResultList::PhonebookReady);
        f->sim->setReplyDelay(0);
        QCOMPARE(names(results), QStringList({ "Carla Meyer" }));
        QCOMPARE(inserted.size(), 1);
        m_controller->setFilterDelay(10);
        m_controller->setFilter(QString());
    }

    void fetchById_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("not a number") << "x" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("an entry") << "-" << true;
    }

    // A valid id is fetched and selected; anything else fails at once and sends nothing.
    void fetchById()
    {
        QFETCH(QString, id);
        QFETCH(bool, sent);
        if (sent)
            id = QString::number(area()->entries(QString()).at(2).id());
        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        QSignalSpy failure(&callback, &util::ui::Callback::failure);
        m_controller->fetchPhonebookEntryById(id, &callback);
        if (!sent) {
            QCOMPARE(failure.size(), 1);
            return;
        }
        QTRY_COMPARE(success.size(), 1);
        QVERIFY(m_controller->selectedEntry());
        QCOMPARE(m_controller->selectedEntry()->fullName(), QStringLiteral("Bernd Anger"));
        QCOMPARE(m_controller->selectedEntry()->id(), id);
    }

    // A copy of an entry into a PBX book starts there as the selected entry.
    void copyIntoTheBook()
    {
        auto source
            = data::PhonebookEntry::newShared(QStringLiteral("9"), true, QStringLiteral("ApplePhonebook"));
        source->setFullName(QStringLiteral("From the address book"));
        m_controller->copyToQuveraPhonebook(false, data::PhonebookEntryQmlProxy(source));
        QVERIFY(m_controller->selectedEntry());
        QCOMPARE(m_controller->selectedEntry()->fullName(), QStringLiteral("From the address book"));
        QCOMPARE(m_controller->selectedEntry()->source(), QStringLiteral("QuveraPrivatePhonebook"));
        m_controller->copyToQuveraPhonebook(true, data::PhonebookEntryQmlProxy());
    }
};

QTEST_MAIN(TestPhonebookController)
#include "tst_phonebookcontroller.moc"
