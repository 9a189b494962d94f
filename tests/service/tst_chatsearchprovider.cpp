/*
 * Runs searches through one ChatSearchProvider and checks the hit count, the rows of its result
 * model and the signals it sends. The fixture, the four messages and the provider are set up once
 * and shared, so each search starts from the state the previous one left. A search is started with
 * find() and its outcome is read only after searchFinished has arrived through the event loop.
 */
#include "data/chat/ChatMessage.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/provider/ChatSearchProvider.h"
#include "service/provider/ChatSqlQueryModel.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/RosterStore.h"
#include "support/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQueryModel>

using service::provider::ChatSearchProvider;
using service::provider::ChatSqlQueryModel;

// The chat search on a migrated temporary database holding a few messages between the account
// and Bob, newest last.
class TestChatSearchProvider : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;
    ChatSearchProvider* provider = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        f->registry.add(new service::store::RosterStore);
        f->registry.add(new service::store::ChatMessageStore);
        provider = new ChatSearchProvider;
        f->registry.add(provider);
        f->account()->setName(QStringLiteral("users/user-0"));
        f->start();
        f->account()->roster()->addItem(data::RosterUser::newShared(QStringLiteral("users/user-1")));
        // The ids 1 and 2 given here are what sender_id and receiver_id of the messages below
        // refer to; the names match the account and the roster item set above.
        QVERIFY(f->exec("INSERT INTO roster (id, name, username, type) VALUES (1, 'users/user-0', 'a', 0), "
                        "(2, 'users/user-1', 'b', 0)"));
        const QStringList texts { "lunch at noon", "LUNCH moved", "no match here", "after lunch" };
        // Even i is sent by the account, odd i by Bob, with rising timestamps: i = 1 gives
        // events/event-2 from 2 to 1 at 2000. The text goes into the SQL unescaped, so an entry in
        // texts must not contain a single quote.
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY(f->exec(
                QStringLiteral("INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp, "
                               "type) VALUES ('events/event-%1', %2, %3, '%4', %5, 0)")
                    .arg(i + 1)
                    .arg(i % 2 ? 2 : 1)
                    .arg(i % 2 ? 1 : 2)
                    .arg(texts.at(i))
                    .arg(1000 * (i + 1))));
        }
    }

    void cleanupTestCase() { delete f; }

    // The order of the rows matters, because countSignals depends on the count left by the row
    // before. The count runs 0, 3, 3, 0, 0, 0: "no hits" signals once for 3 to 0, and would be
    // silent if run on its own.
    void countAndRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("countSignals");
        QTest::newRow("all hits, newest first")
            << "lunch" << -1 << 3 << QStringList { "after lunch", "LUNCH moved", "lunch at noon" } << 1;
        // The limit cuts the rows but not the count: one row is shown while allCount() is still 3.
        // The unchanged total gives two signals, 3 to 0 and 0 to 3.
        QTest::newRow("the same again: down to 0 and back")
            << "lunch" << 1 << 3 << QStringList { "after lunch" } << 2;
        QTest::newRow("no hits") << "dinner" << -1 << 0 << QStringList {} << 1;
        QTest::newRow("no hits again: silent") << "dinner" << -1 << 0 << QStringList {} << 0;
        QTest::newRow("quote in the text is data") << "noon'" << -1 << 0 << QStringList {} << 0;
    }

    void countAndRows()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        QFETCH(int, countSignals);
        QSqlQueryModel* model = provider->searchResults();
        // Attached before the search, so that it also checks the model's signals while the results
        // are replaced; a violation fails the test.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counted(provider, &ChatSearchProvider::countChanged);
        QSignalSpy finished(provider, &ChatSearchProvider::searchFinished);
        provider->find(text, limit);
        // wait() needs a signal that arrives after it is called, so this also requires find() to
        // answer later and not from within the call.
        QVERIFY(finished.wait());
        QCOMPARE(provider->allCount(), count);
        QCOMPARE(counted.size(), countSignals);
        QStringList found;
        for (int row = 0; row < model->rowCount(); ++row) {
            auto* message
                = model->index(row, 0).data(ChatSqlQueryModel::MessageRole).value<data::ChatMessage*>();
            QVERIFY(message);
            found << message->body();
        }
        QCOMPARE(found, rows);
    }

    void messageRole()
    {
        QSignalSpy finished(provider, &ChatSearchProvider::searchFinished);
        provider->find(QStringLiteral("lunch"), -1);
        QVERIFY(finished.wait());
        QSqlQueryModel* model = provider->searchResults();
        QCOMPARE(
            model->roleNames(), (QHash<int, QByteArray> { { ChatSqlQueryModel::MessageRole, "message" } }));
        // The three hits fill rows 0 to 2, so row 3 is just past the end and must give an invalid
        // QVariant.
        QVERIFY(!model->data(model->index(0, 0).siblingAtRow(3), ChatSqlQueryModel::MessageRole).isValid());
        // The same row gives the same object while the query stands.
        auto* first = model->index(0, 0).data(ChatSqlQueryModel::MessageRole).value<data::ChatMessage*>();
        QCOMPARE(model->index(0, 0).data(ChatSqlQueryModel::MessageRole).value<data::ChatMessage*>(), first);
        QVERIFY(model->index(0, 0).data(Qt::DisplayRole).isValid());
    }

    // Typing runs one search after the other: only the last one's hits are shown.
    void laterSearchWins()
    {
        QSignalSpy finished(provider, &ChatSearchProvider::searchFinished);
        provider->find(QStringLiteral("lunch"), -1);
        provider->find(QStringLiteral("noon"), -1);
        // The counts tell the two searches apart: "lunch" would give 3, "noon" gives 1.
        QVERIFY(finished.wait());
        QCOMPARE(provider->allCount(), 1);
        QSqlQueryModel* model = provider->searchResults();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data(ChatSqlQueryModel::MessageRole).value<data::ChatMessage*>()->body(),
            QStringLiteral("lunch at noon"));
        // The replaced search's answer, whenever it came, was dropped: one signal per search
        // that stood.
        provider->find(QStringLiteral("dinner"), -1);
        QVERIFY(finished.wait());
        QCOMPARE(finished.size(), 2);
        QCOMPARE(provider->allCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestChatSearchProvider)
#include "tst_chatsearchprovider.moc"
