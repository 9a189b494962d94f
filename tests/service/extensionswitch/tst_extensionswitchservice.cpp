// The extension switches against the simulator: the user's toggles and avatar changes as the
// simulator decodes them, and the switches' log events as rows of the table extensionswitch
// (read with the sqlite3 program), also when a batch could not be stored the first time, and the
// log's rows as a view holds them across a toggle.
#include "../call/CallSession.h"
#include "areas/ContactArea.h"
#include "areas/ExtensionSwitchArea.h"
#include "data/account/Account.h"
#include "data/extensionswitch/ExtensionSwitchLogModel.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/RosterList.h"
#include "service/contact/ContactService.h"
#include "service/extensionswitch/ExtensionSwitchService.h"
#include "service/session/EventService.h"
#include "service/store/ExtensionSwitchStore.h"
#include "service/store/RosterStore.h"
#include "support/FaultInjector.h"
#include "support/Sqlite3.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSqlRecord>

using pbxsim::ExtensionSwitchArea;

namespace {

constexpr int hostNumber = 217;
const QString kNight = QStringLiteral("telephony/extensionswitch-1");
const QString kOwn = QStringLiteral("users/user-1");
const QString kColleague = QStringLiteral("users/user-2");

qv::proto::contact::Contact contact(const char* name, const char* displayName)
{
    qv::proto::contact::Contact result;
    result.set_name(name);
    result.mutable_display_name()->set_value(displayName);
    return result;
}

} // namespace

class TestExtensionSwitchService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::store::ExtensionSwitchStore* m_store = nullptr;
    service::EventService* m_events = nullptr;
    data::ExtensionSwitchPtr m_switch;
    int m_nextEvent = 100;

    ExtensionSwitchArea* area() const { return f->sim->area<ExtensionSwitchArea>(); }

    QStringList rows(const QString& where = QStringLiteral("1")) const
    {
        bool ok = false;
        const QStringList result = testsupport::sqlite3(f->account()->environment()->clientDbPath(),
            QStringLiteral(
                "SELECT name, updated, state, source, target FROM extensionswitch WHERE %1 ORDER BY updated;")
                .arg(where),
            &ok);
        return ok ? result : QStringList { QStringLiteral("sqlite3 failed") };
    }

    // A log event of the switch, pushed by the simulator; its name.
    QString push(const QString& source, bool state, qint64 seconds, int nanos = 0)
    {
        qv::proto::event::Event event
            = ExtensionSwitchArea::toggleEvent(kNight, source, state, QDateTime::fromSecsSinceEpoch(seconds));
        event.mutable_update_time()->set_nanos(nanos);
        f->sim->pushEvent(event);
        return f->sim->lastEventName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_store = f->add(new service::store::ExtensionSwitchStore, 100);
        f->add(new service::ExtensionSwitchService, 100);
        m_events = f->registry.get<service::EventService>().data();
        m_events->setRefetchDelay(50);
        QVERIFY(f->startSimulator());
        qv::proto::contact::GetContactListResponse response;
        qv::proto::contact::ContactList* list = response.mutable_contactlist();
        list->mutable_me()->set_contact("contacts/user-1");
        qv::proto::contact::ContactFolder* folder = list->add_contactfolders();
        folder->set_name("users/user-1/contactlist/folders/folder-1");
        folder->add_contactitems()->set_contact("contacts/user-2");
        folder->add_contactitems()->set_contact("contacts/extensionswitch-1");
        f->sim->setContactList(response);
        pbxsim::ContactArea* contacts = f->sim->area<pbxsim::ContactArea>();
        contacts->setContact(contact("contacts/user-2", "Bob"));
        qv::proto::contact::Contact night = contact("contacts/extensionswitch-1", "Night mode");
        night.mutable_extensionswitchcontact()->mutable_extension()->set_value("*90");
        contacts->setContact(night);
        area()->setUserName(kOwn);
        QSignalSpy initialized(
            f->registry.get<service::ContactService>().data(), &service::ContactService::contactsInitialized);
        QVERIFY(calltest::comeOnline(*f, calltest::session(QStringLiteral("Alice Example"), false)) >= 0);
        QTRY_VERIFY(initialized.count() > 0);
        // The views fill the roster from the store; do what they do.
        f->account()->roster()->init(f->registry.get<service::store::RosterStore>()->selectAllRosterItems());
        m_switch = f->account()->roster()->findItem(kNight).dynamicCast<data::ExtensionSwitch>();
        QVERIFY(m_switch);
        QCOMPARE(f->account()->name(), kOwn);
    }

    void cleanupTestCase()
    {
        m_switch.reset();
        f.reset();
    }

    void cleanup() { area()->clearRecord(); }

    // A toggle from the roster (no callback) names the switch and the state alone; the PBX's
    // answer and its log event make a row whose source is the user.
    void toggle()
    {
        QSignalSpy refreshed(m_store, &service::store::ExtensionSwitchStore::refreshExtensionSwitchLogs);
        Q_EMIT m_switch->doChangeState(true);
        QTRY_COMPARE(area()->requests().size(), 1);
        const qv::proto::telephony::UpdateExtensionSwitchRequest request = area()->requests().first();
        QCOMPARE(QString::fromStdString(request.extension_switch().name()), kNight);
        QVERIFY(request.extension_switch().state());
        QVERIFY(request.extension_switch().avatar().empty());
        QCOMPARE(request.update_mask().paths_size(), 1);
        QCOMPARE(request.update_mask().paths(0), std::string("state"));
        QTRY_COMPARE(refreshed.count(), 1);
        const QStringList stored = rows(QStringLiteral("source = '%1'").arg(kOwn));
        QCOMPARE(stored.size(), 1);
        QVERIFY2(
            stored.first().endsWith(QStringLiteral("|1|users/user-1|") + kNight), qPrintable(stored.first()));
    }

    // An empty avatar is refused here; a picture goes out with the avatar path alone.
    void avatar()
    {
        QTest::ignoreMessage(QtWarningMsg, "tried to update extension switch avatar with empty bytes");
        Q_EMIT m_switch->doChangeAvatar(QByteArray());
        Q_EMIT m_switch->doChangeAvatar(QByteArray("\x89PNG", 4));
        QTRY_COMPARE(area()->requests().size(), 1);
        const qv::proto::telephony::UpdateExtensionSwitchRequest request = area()->requests().first();
        QCOMPARE(request.extension_switch().avatar(), std::string("\x89PNG", 4));
        QVERIFY(!request.extension_switch().state());
        QCOMPARE(request.update_mask().paths_size(), 1);
        QCOMPARE(request.update_mask().paths(0), std::string("avatar"));
    }

    // Who switched is stored by resource name: the user, the PBX on its schedule, a colleague,
    // nobody known. The time is the event's whole seconds.
    void logEvents_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("stored");
        QTest::newRow("the user") << kOwn << kOwn;
        QTest::newRow("the schedule")
            << kNight + QStringLiteral("/schedule") << QStringLiteral("quvera/system");
        QTest::newRow("a colleague") << kColleague << kColleague;
        QTest::newRow("a stranger") << QStringLiteral("users/user-77") << QString();
    }

    void logEvents()
    {
        QFETCH(QString, source);
        QFETCH(QString, stored);
        const qint64 seconds = 1700000000 + 1000 * (++m_nextEvent);
        const QString name = push(source, false, seconds, 999000000);
        push(source, true, seconds + 60);
        QTRY_COMPARE(rows(QStringLiteral("name = '%1'").arg(name)).size(), 1);
        QCOMPARE(rows(QStringLiteral("name = '%1'").arg(name)).first(),
            QStringLiteral("%1|%2|0|%3|%4").arg(name).arg(seconds * 1000).arg(stored, kNight));
        QCOMPARE(rows(QStringLiteral("target = '%1' AND updated = %2").arg(kNight).arg((seconds + 60) * 1000))
                     .size(),
            1);
    }

    // The switch's log as a view shows it while the user toggles: each time the log is read again
    // the view takes every row's entry and holds it with its author, as a delegate does. After the
    // toggle the view holds the new rows, and they stay with who switched each: also the rows of
    // the schedule, whose author no roster entry keeps alive.
    void shownLogKeepsItsAuthorsAcrossAToggle()
    {
        using data::ExtensionSwitchLogEntry;
        data::ui::ExtensionSwitchLogModel model(f->account());
        struct Shown
        {
            QPointer<ExtensionSwitchLogEntry> entry;
            QPointer<data::Contact> author;
        };
        QList<Shown> shown;
        connect(&model, &QAbstractItemModel::modelReset, this, [&] {
            shown.clear();
            for (int row = 0; row < model.rowCount(); ++row) {
                auto* entry = model
                                  .data(model.index(row, 0),
                                      data::ui::ExtensionSwitchLogModel::ExtensionSwitchLogRole)
                                  .value<ExtensionSwitchLogEntry*>();
                shown.append({ entry, entry ? entry->contactPtr().data() : nullptr });
            }
        });
        connect(m_store, &service::store::ExtensionSwitchStore::refreshExtensionSwitchLogs, &model,
            [&] { model.setQuery(m_store->selectByTarget(kNight)); });
        // A few days of switches: by a colleague, on the schedule, by the user.
        const qint64 day = 24 * 3600;
        push(kColleague, true, 1900000000);
        push(kNight + QStringLiteral("/schedule"), false, 1900000000 + day);
        push(kNight + QStringLiteral("/schedule"), true, 1900000000 + 2 * day);
        const QString last = push(kOwn, false, 1900000000 + 3 * day);
        QTRY_COMPARE(rows(QStringLiteral("name = '%1'").arg(last)).size(), 1);
        model.setQuery(m_store->selectByTarget(kNight));
        const int before = model.rowCount();
        QCOMPARE(shown.size(), before);

        Q_EMIT m_switch->doChangeState(true);
        QTRY_COMPARE(model.rowCount(), before + 1);
        // What the model let go of is gone once the posted events have run.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown.size(), model.rowCount());
        for (int row = 0; row < model.rowCount(); ++row) {
            const QSqlRecord record = model.record(row);
            const QString source = record.value(QStringLiteral("source")).toString();
            QVERIFY2(shown.at(row).entry, qPrintable(QStringLiteral("row %1 lost its entry").arg(row)));
            QCOMPARE(shown.at(row).entry->name(), record.value(QStringLiteral("name")).toString());
            QVERIFY2(shown.at(row).author,
                qPrintable(QStringLiteral("row %1 (%2) lost its author").arg(row).arg(source)));
            if (source == kOwn)
                QCOMPARE(shown.at(row).author.data(),
                    static_cast<data::Contact*>(f->account()->sharedUser().data()));
            else if (source == kColleague)
                QCOMPARE(shown.at(row).author.data(),
                    static_cast<data::Contact*>(f->account()->roster()->findItem(kColleague).data()));
            else
                QCOMPARE(shown.at(row).author->fullName(), QStringLiteral("Quvera System - Scheduler"));
        }
    }

    // A batch that cannot be stored is not taken as stored: the events come again and are
    // stored once the database takes them.
    void failedBatchIsFetchedAgain()
    {
        QSignalSpy refreshed(m_store, &service::store::ExtensionSwitchStore::refreshExtensionSwitchLogs);
        // Never skipped here: the test lets the database fail as often as it is asked.
        m_events->setFailureLimit(1000000);
        QString name;
        {
            testsupport::FaultInjector faults(f->account()->environment()->clientDbPath());
            QVERIFY(faults.failOn(QStringLiteral("extensionswitch"), QStringLiteral("INSERT")));
            name = push(kColleague, true, 1800000000);
            QTRY_VERIFY(m_events->refetchPending());
            QVERIFY(rows(QStringLiteral("name = '%1'").arg(name)).isEmpty());
            QCOMPARE(refreshed.count(), 0);
        }
        QTRY_COMPARE(rows(QStringLiteral("name = '%1'").arg(name)).size(), 1);
        QTRY_VERIFY(refreshed.count() >= 1);
        m_events->setFailureLimit(service::EventService::defaultFailureLimit);
    }
};

QTEST_GUILESS_MAIN(TestExtensionSwitchService)
#include "tst_extensionswitchservice.moc"
