#include "data/account/Account.h"
#include "service/contact/ContactService.h"
#include "service/store/registry/Registry.h"
#include "ui/viewport/QvViewPortManager.h"

#include <QSignalSpy>
#include <QTest>

using Source = service::ContactService::Source;

// A list's visible rows become its subscriptions: reports are counted per name, a burst is sent
// once 250 ms after its first report, and every reconnect sends the visible names again.
class TestQvViewPortManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<service::Registry> m_registry;
    QSharedPointer<service::ContactService> m_contacts;

    QSet<QString> subscribed(Source source) const
    {
        QSet<QString> names;
        for (const service::ContactService::SubEntry& entry : m_contacts->subscriptions()) {
            if (entry.source == source)
                names.insert(entry.name);
        }
        return names;
    }

private slots:
    void init()
    {
        m_registry = std::make_unique<service::Registry>();
        // The service is not started: its subscriptions are recorded but never sent.
        m_registry->add(new service::ContactService);
        m_contacts = m_registry->get<service::ContactService>();
        m_contacts->setRegistry(m_registry.get());
    }

    void cleanup()
    {
        m_contacts.reset();
        m_registry.reset();
    }

    void counting_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QStringList>("visible");

        // "+name" enters the view, "-name" leaves it.
        QTest::newRow("entity and contact name are one")
            << QStringList({ "+users/user-7", "+contacts/user-7", "-users/user-7" })
            << QStringList({ "users/user-7" });
        QTest::newRow("leaves after as many reports out as in")
            << QStringList({ "+users/user-7", "+users/user-7", "-users/user-7", "-contacts/user-7" })
            << QStringList();
        QTest::newRow("out without in changes nothing")
            << QStringList({ "-users/user-9", "+telephony/doorbell-2" })
            << QStringList({ "telephony/doorbell-2" });
        QTest::newRow("contact doorbell")
            << QStringList({ "+contacts/doorbell-2" }) << QStringList({ "telephony/doorbell-2" });
        QTest::newRow("scrolled past") << QStringList({ "+users/user-1", "+users/user-2", "-users/user-1" })
                                       << QStringList({ "users/user-2" });
    }

    void counting()
    {
        QFETCH(QStringList, reports);
        QFETCH(QStringList, visible);
        ui::QvViewPortManager manager(m_contacts, service::ContactService::RosterViewPort);
        QSignalSpy fired(manager.debounceTimer(), &QTimer::timeout);
        for (const QString& report : reports)
            manager.toggleViewPort(report.startsWith(QLatin1Char('-')), report.mid(1));
        QVERIFY(fired.wait());
        QCOMPARE(fired.size(), 1);
        QCOMPARE(subscribed(service::ContactService::RosterViewPort),
            QSet<QString>(visible.cbegin(), visible.cend()));
        QCOMPARE(subscribed(service::ContactService::TeamViewPort), QSet<QString>());
    }

    void burstSentOnceAfterFirstReport()
    {
        ui::QvViewPortManager manager(m_contacts, service::ContactService::TeamViewPort);
        QSignalSpy fired(manager.debounceTimer(), &QTimer::timeout);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 10; ++i) {
            manager.toggleViewPort(false, QStringLiteral("users/user-%1").arg(i));
            QTest::qWait(5);
        }
        QVERIFY(fired.wait());
        // A coarse timer may fire up to 5 % early.
        QVERIFY(clock.elapsed() >= ui::QvViewPortManager::DebounceMs * 9 / 10);
        QTest::qWait(ui::QvViewPortManager::DebounceMs);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(subscribed(service::ContactService::TeamViewPort).size(), 10);
    }

    void clearingAndReconnecting()
    {
        ui::QvViewPortManager manager(m_contacts, service::ContactService::SearchViewPort);
        QSignalSpy fired(manager.debounceTimer(), &QTimer::timeout);
        manager.toggleViewPort(false, QStringLiteral("users/user-3"));
        QVERIFY(fired.wait());

        // After a loss and a new session the same names go out again, without any scrolling.
        m_contacts->removeAllSubsBySource(service::ContactService::SearchViewPort);
        data::Account* account = m_registry->accountShared().data();
        account->setConnectionState(data::Account::ConnectionDisconnected);
        QVERIFY(!manager.debounceTimer()->isActive());
        account->setConnectionState(data::Account::ConnectionFastForward);
        QVERIFY(fired.wait());
        QCOMPARE(subscribed(service::ContactService::SearchViewPort), QSet<QString>({ "users/user-3" }));

        // Cleared quietly: the names stay subscribed until the next report.
        manager.clearViewPort(false);
        QVERIFY(!manager.debounceTimer()->isActive());
        QVERIFY(manager.visibleNames().isEmpty());
        QCOMPARE(subscribed(service::ContactService::SearchViewPort).size(), 1);
        manager.clearViewPort(true);
        QVERIFY(fired.wait());
        QCOMPARE(subscribed(service::ContactService::SearchViewPort), QSet<QString>());
    }
};

QTEST_GUILESS_MAIN(TestQvViewPortManager)
#include "tst_qvviewportmanager.moc"
