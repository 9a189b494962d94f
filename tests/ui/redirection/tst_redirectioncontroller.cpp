// The history of redirect targets over a real client.db: at most five, newest first, one per
// target and type, stored as JSON objects; older bare numbers and odd type forms are read and
// written back in the current form; the index of the current redirection.
#include "data/account/Account.h"
#include "data/roster/PhoneState.h"
#include "support/Sqlite3.h"
#include "support/StoreFixture.h"
#include "ui/redirection/RedirectionController.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using ui::RedirectionController;

class TestRedirectionController : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    RedirectionController* m_controller = nullptr;

    QStringList storedRows() const
    {
        bool ok = false;
        const QStringList lines = testsupport::sqlite3(f->dbPath(),
            QStringLiteral("SELECT value FROM settings WHERE key = 'redirection~history';"), &ok);
        return ok ? lines : QStringList { QStringLiteral("<sqlite3 failed>") };
    }
    QStringList shown() const
    {
        QStringList result;
        for (const auto& entry : m_controller->redirectionHistory()->entries())
            result.append(QStringLiteral("%1/%2").arg(entry.target).arg(entry.redirectType));
        return result;
    }
    void storeHistory(const QStringList& elements)
    {
        f->registry.get<service::SettingsStore>()->setStringList(
            RedirectionController::S_REDIRECTION_HISTORY, elements);
    }
    void reload()
    {
        f->account()->setStoreState(data::Account::StoreMigrating);
        f->account()->setStoreState(data::Account::StoreReady);
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<StoreFixture>();
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        m_controller = new RedirectionController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
    }

    void init()
    {
        storeHistory({});
        reload();
        m_controller->setRedirectionState(QString());
    }

    void fiveNewestFirst()
    {
        QAbstractItemModelTester tester(
            m_controller->redirectionHistory(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char* target : { "A", "B", "C", "D", "E", "F" })
            m_controller->addNumberInHistory(QString::fromLatin1(target));
        QCOMPARE(shown(), (QStringList { "F/0", "E/0", "D/0", "C/0", "B/0" }));
        m_controller->addNumberInHistory(QStringLiteral("C"));
        QCOMPARE(shown(), (QStringList { "C/0", "F/0", "E/0", "D/0", "B/0" }));
        m_controller->addNumberInHistory(QStringLiteral("F"), 1);
        QCOMPARE(shown(), (QStringList { "F/1", "C/0", "F/0", "E/0", "D/0" }));
        m_controller->addNumberInHistory(QString());
        QCOMPARE(shown().size(), 5);
        // The row holds the list; each element is a JSON object with the target and the type's name.
        const QJsonArray list = QJsonDocument::fromJson(storedRows().join(QString()).toUtf8()).array();
        QCOMPARE(list.size(), 5);
        const QJsonObject first = QJsonDocument::fromJson(list.first().toString().toUtf8()).object();
        QCOMPARE(first.value(QStringLiteral("nr")).toString(), QStringLiteral("F"));
        QCOMPARE(first.value(QStringLiteral("type")).toString(), QStringLiteral("RedirectTypeNotReached"));
        QCOMPARE(m_controller->targetForHistory(5), QString());
        QCOMPARE(m_controller->targetForHistory(-1), QString());
        QCOMPARE(m_controller->redirectTypeForHistory(-1), 0);
        QCOMPARE(m_controller->redirectTypeForHistory(0), 1);
    }

    void loadsOlderAndOddForms_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("loaded");
        QTest::newRow("bare numbers") << QStringList { "200", "201" } << QStringList { "200/0", "201/0" };
        QTest::newRow("type forms") << QStringList { R"({"nr":"1","type":1})",
            R"({"nr":"2","type":"RedirectTypeNotReached"})", R"({"nr":"3","type":"1"})",
            R"({"nr":"4","type":false})" }
                                    << QStringList { "1/1", "2/1", "3/1", "4/0" };
        QTest::newRow("empty and repeated dropped") << QStringList { "", R"({"type":1})",
            R"({"nr":"7","type":1})", R"({"nr":"7","type":"RedirectTypeNotReached"})", "7" }
                                                    << QStringList { "7/1", "7/0" };
        QTest::newRow("seven cut to five") << QStringList { "1", "2", "3", "4", "5", "6", "7" }
                                           << QStringList { "1/0", "2/0", "3/0", "4/0", "5/0" };
    }

    void loadsOlderAndOddForms()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, loaded);
        storeHistory(stored);
        reload();
        QCOMPARE(shown(), loaded);
        // Written back in the current form.
        const auto settings = f->registry.get<service::SettingsStore>();
        const QStringList rewritten
            = settings->getValueAsStringList(RedirectionController::S_REDIRECTION_HISTORY);
        QCOMPARE(rewritten.size(), loaded.size());
        for (const QString& element : rewritten)
            QVERIFY2(element.startsWith(QLatin1String("{\"nr\":")), qPrintable(element));
    }

    void currentRedirectionIndex()
    {
        m_controller->addNumberInHistory(QStringLiteral("300"));
        m_controller->addNumberInHistory(QStringLiteral("301"), 1);
        QSignalSpy changed(m_controller, &RedirectionController::redirectionHistoryChanged);
        m_controller->setRedirectionState(QStringLiteral("300"));
        QCOMPARE(m_controller->recentRedirectionIndex(), 1);
        m_controller->setRedirectionState(QStringLiteral("300"), 1);
        QCOMPARE(m_controller->recentRedirectionIndex(), -1);
        m_controller->setRedirectionState(QStringLiteral("301"), 1);
        QCOMPARE(m_controller->recentRedirectionIndex(), 0);
        m_controller->setRedirectionState(QStringLiteral("301"), 7); // 7 reads as "always"
        QCOMPARE(changed.count(), 4);
        m_controller->setRedirectionState(QStringLiteral("301"), 0);
        QCOMPARE(changed.count(), 4);
    }
};

QTEST_MAIN(TestRedirectionController)
#include "tst_redirectioncontroller.moc"
