// The pickup list: entries in the order of arrival, a "gone" removes the first of an event id
// while the entry hears it, clearing the account's data empties the list quietly; the views reach
// an entry's caller, colleague, team and labels through typed handles.
#include "cmd/router/LabelList.h"
#include "data/account/Account.h"
#include "data/label/LabelListModel.h"
#include "data/pickup/PickupList.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/RosterUser.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using data::pickup::PickupEntry;
using data::pickup::PickupEntryPtr;
using data::pickup::PickupEntryQmlProxy;

class TestPickupList : public QObject
{
    Q_OBJECT

    static PickupEntryPtr entry(const QString& eventId, const QString& caller)
    {
        const PickupEntryPtr made = PickupEntry::newShared(eventId);
        auto source = QSharedPointer<data::Contact>::create(QStringLiteral("7"));
        source->setFullName(caller);
        made->setSource(source);
        return made;
    }

private Q_SLOTS:
    void goneRemovesTheFirstEntryOfItsEventId()
    {
        const QSharedPointer<data::Account> account = data::Account::create();
        data::pickup::PickupList* list = account->pickups();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy added(list, &data::pickup::PickupList::entryAdded);
        const PickupEntryPtr first = entry(QStringLiteral("p1"), QStringLiteral("First"));
        const PickupEntryPtr twin = entry(QStringLiteral("p1"), QStringLiteral("Twin"));
        const PickupEntryPtr other = entry(QStringLiteral("p2"), QStringLiteral("Other"));
        for (const PickupEntryPtr& e : { first, twin, other })
            list->newPickupEntry(e);
        QCOMPARE(added.count(), 3);
        QCOMPARE(list->rowCount(), 3);

        // The entry hears gone() while its row is still announced as leaving.
        int rowsWhenGone = -1;
        connect(first.data(), &PickupEntry::gone, this, [&] { rowsWhenGone = list->rowCount(); });
        QSignalSpy twinGone(twin.data(), &PickupEntry::gone);
        list->pickupGone(QStringLiteral("p1"));
        QCOMPARE(rowsWhenGone, 3);
        QCOMPARE(twinGone.count(), 0);
        QCOMPARE(list->entries(), (QList<PickupEntryPtr> { twin, other }));
        list->pickupGone(QStringLiteral("unknown"));
        QCOMPARE(list->rowCount(), 2);

        QCOMPARE(list->pickupEntryForEventId(QStringLiteral("p2")).value<PickupEntryQmlProxy>().item(),
            other.data());
        QVERIFY(!list->pickupEntryForEventId(QStringLiteral("P2")).isValid());
        QCOMPARE(list->roleNames().value(data::pickup::PickupList::PickupEntryRole),
            QByteArray("pickupEntryProxy"));

        QSignalSpy otherGone(other.data(), &PickupEntry::gone);
        Q_EMIT account->clearData();
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(twinGone.count() + otherGone.count(), 0);
    }

    // What the pickup row of the calls view binds to, read from QML.
    void typedHandlesForTheViews()
    {
        const QSharedPointer<data::Account> account = data::Account::create();
        data::pickup::PickupList* list = account->pickups();
        const PickupEntryPtr withTeam = entry(QStringLiteral("p1"), QStringLiteral("Customer"));
        auto bob = QSharedPointer<data::RosterUser>::create(QStringLiteral("users/user-2"));
        bob->setFullName(QStringLiteral("Bob Baker"));
        withTeam->setTarget(bob);
        auto team = data::TeamEntry::newShared(QStringLiteral("queues/queue-3"));
        team->setFullName(QStringLiteral("Support"));
        withTeam->setTeam(team);
        qv::cmd::router::LabelList labels;
        qv::cmd::router::Label vip;
        vip.setDisplayName(QStringLiteral("VIP"));
        labels.items.append(vip);
        withTeam->setLabels(new data::LabelListModel(labels, nullptr));
        list->newPickupEntry(withTeam);
        list->newPickupEntry(PickupEntry::newShared(QStringLiteral("p2")));

        QQmlEngine engine;
        QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("pickups"), engine.newQObject(list));
        const auto read = [&engine](const QString& expression) {
            const QJSValue value = engine.evaluate(expression);
            return value.isError() ? QStringLiteral("error: ") + value.toString() : value.toString();
        };
        const QString first = QStringLiteral("pickups.pickupEntryForEventId(\"p1\").item.");
        QCOMPARE(read(first + QStringLiteral("source.item.fullName")), QStringLiteral("Customer"));
        QCOMPARE(read(first + QStringLiteral("target.item.fullName")), QStringLiteral("Bob Baker"));
        QCOMPARE(read(first + QStringLiteral("team.item.fullName")), QStringLiteral("Support"));
        QCOMPARE(read(first + QStringLiteral("labels.count")), QStringLiteral("1"));
        // An entry without a colleague, caller or team hands out empty handles.
        const QString second = QStringLiteral("pickups.pickupEntryForEventId(\"p2\").item.");
        for (const char* handle : { "source", "target", "team" })
            QCOMPARE(read(second + QLatin1String(handle) + QStringLiteral(".item")), QStringLiteral("null"));

        // A resolved caller replaces the source, announced once.
        QSignalSpy changed(withTeam.data(), &PickupEntry::sourceChanged);
        auto resolved = QSharedPointer<data::Contact>::create(QStringLiteral("phonebooks/1/entries/4"));
        resolved->setFullName(QStringLiteral("Carla Customer"));
        withTeam->setSource(resolved);
        withTeam->setSource(resolved);
        withTeam->setSource({});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(read(first + QStringLiteral("source.item.fullName")), QStringLiteral("Carla Customer"));
    }
};

QTEST_GUILESS_MAIN(TestPickupList)
#include "tst_pickuplist.moc"
