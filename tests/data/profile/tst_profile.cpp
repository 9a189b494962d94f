// A presence profile with its action and trigger lists, the account's list of profiles and the
// views' filtered, sorted window on it.
#include "data/account/Account.h"
#include "data/profile/ChangeFollowMeAction.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileActionList.h"
#include "data/profile/ProfileActionListProxyModel.h"
#include "data/profile/ProfileTimeTrigger.h"
#include "data/profile/ProfileTriggerList.h"
#include "data/profile/ProfilesList.h"
#include "data/profile/ProfilesListProxyModel.h"
#include "data/profile/SetGsmModeAction.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::profile::Profile;
using data::profile::ProfileActionList;
using data::profile::ProfilePtr;
using data::profile::ProfilesList;

namespace {

ProfilePtr profile(const QString& name, const QString& displayName = QString())
{
    auto result = ProfilePtr::create();
    result->setName(name);
    result->setDisplayName(displayName);
    return result;
}

} // namespace

class TestProfile : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;

    // Four actions in a list under a model tester; their ids in list order.
    QList<QUuid> fourActions(ProfileActionList& list)
    {
        QList<QUuid> ids;
        for (int i = 0; i < 4; ++i) {
            auto action = QSharedPointer<data::profile::SetGsmModeAction>::create(m_account.data());
            ids.append(action->id());
            list.addProfileAction(action);
        }
        return ids;
    }

    static QList<QUuid> idsOf(const ProfileActionList& list)
    {
        QList<QUuid> ids;
        for (const auto& action : list.allActions())
            ids.append(action->id());
        return ids;
    }

private Q_SLOTS:
    void initTestCase() { m_account = data::Account::create(); }

    void nameTests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("admin");
        QTest::newRow("unsaved") << "users/user-12/profiles/profile-new" << true << false << false << false;
        QTest::newRow("saved") << "users/user-12/profiles/profile-3" << true << true << false << false;
        QTest::newRow("empty") << "" << false << true << false << false;
        QTest::newRow("system") << "system/profiles/profile-1" << false << true << true << false;
        QTest::newRow("admin") << "admin/profiles/profile-1" << false << true << false << true;
        QTest::newRow("capitals") << "System/Admin/profile-1" << false << true << false << false;
    }

    void nameTests()
    {
        QFETCH(QString, name);
        QFETCH(bool, editable);
        QFETCH(bool, existing);
        QFETCH(bool, system);
        QFETCH(bool, admin);
        const ProfilePtr p = profile(name);
        QCOMPARE(p->editable(), editable);
        QCOMPARE(p->existingProfile(), existing);
        QCOMPARE(p->isSystemProfile(), system);
        QCOMPARE(p->isAdminProfile(), admin);
    }

    void setterSignals()
    {
        Profile p;
        QSignalSpy data(&p, &Profile::profileDataChanged);
        QSignalSpy shown(&p, &Profile::displayNameChanged);
        QSignalSpy resist(&p, &Profile::resistTriggersChanged);
        p.setDisplayName(QStringLiteral("Lunch"));
        p.setDisplayName(QStringLiteral("Lunch"));
        p.setColor(Profile::Red);
        p.setIcon(Profile::Lunch);
        p.setPublishIcon(false);
        QCOMPARE(data.count(), 4);
        QCOMPARE(shown.count(), 1);
        // Resisting triggers and the time zone are not the profile's status.
        p.setResistTriggers(true);
        p.setTimeZone(QTimeZone("Europe/Berlin"));
        QCOMPARE(resist.count(), 1);
        QCOMPARE(data.count(), 4);
        QVERIFY(!p.timeZoneName().isEmpty());
        QVERIFY(Profile().timeZoneName().isEmpty());
        // A change inside a list reports the profile as changed.
        auto trigger = QSharedPointer<data::profile::ProfileTimeTrigger>::create(m_account.data());
        p.profileTriggerList()->addProfileTrigger(trigger);
        QCOMPARE(data.count(), 5);
        trigger->setMonday(true);
        QVERIFY(data.count() > 5);
    }

    void moveActions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("moves");
        QTest::newRow("one down") << 2 << 3 << QList<int> { 0, 1, 3, 2 } << 1;
        QTest::newRow("one up") << 2 << 1 << QList<int> { 0, 2, 1, 3 } << 1;
        QTest::newRow("two down") << 0 << 2 << QList<int> { 1, 2, 0, 3 } << 1;
        QTest::newRow("past the end") << 0 << 4 << QList<int> { 0, 1, 2, 3 } << 0;
        QTest::newRow("before the start") << -1 << 0 << QList<int> { 0, 1, 2, 3 } << 0;
        QTest::newRow("in place") << 1 << 1 << QList<int> { 0, 1, 2, 3 } << 0;
    }

    void moveActions()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, order);
        QFETCH(int, moves);
        ProfileActionList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<QUuid> ids = fourActions(list);
        QSignalSpy moved(&list, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&list, &ProfileActionList::profileDataChanged);
        list.move(from, to);
        QList<QUuid> expected;
        for (int i : order)
            expected.append(ids.at(i));
        QCOMPARE(idsOf(list), expected);
        QCOMPARE(moved.count(), moves);
        QCOMPARE(changed.count(), 1);
    }

    void addOrUpdateAction()
    {
        Profile p;
        ProfileActionList* list = p.activateActions();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<QUuid> ids = fourActions(*list);
        const auto source = list->allActions().at(1);
        source->setDisplayName(QStringLiteral("before"));
        QPointer<data::profile::AbstractProfileAction> edited = source->clone(m_account.data());
        edited->setDisplayName(QStringLiteral("after"));
        QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
        list->addOrUpdateProfileAction(edited);
        QCOMPARE(idsOf(*list), ids);
        QCOMPARE(list->allActions().at(1)->displayName(), QStringLiteral("after"));
        QCOMPARE(source->displayName(), QStringLiteral("before"));
        QCOMPARE(inserted.count(), 0);

        // Saving the same object again keeps its one owner: no second shared pointer, one row.
        list->addOrUpdateProfileAction(edited);
        list->addOrUpdateProfileAction(edited);
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(list->allActions().at(1).data(), edited.data());
        // The same object in the other list shares that owner too.
        p.deactivateActions()->addOrUpdateProfileAction(edited);
        QCOMPARE(p.deactivateActions()->allActions().at(0).data(), edited.data());

        // A fresh action is appended.
        auto* fresh = new data::profile::ChangeFollowMeAction(m_account.data());
        list->addOrUpdateProfileAction(fresh);
        QCOMPARE(list->rowCount(), 5);
        QCOMPARE(inserted.count(), 1);

        // Removing by id takes it out of both lists; the last owner lets it go.
        p.removeProfileActionById(edited->id());
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(p.deactivateActions()->rowCount(), 0);
        QVERIFY(edited.isNull());
        // Removing by the object, as the views do; null removes nothing.
        p.removeProfileAction(nullptr);
        QCOMPARE(list->rowCount(), 4);
        QPointer<data::profile::AbstractProfileAction> appended = fresh;
        p.removeProfileAction(fresh);
        QCOMPARE(list->rowCount(), 3);
        QVERIFY(appended.isNull());
        QSignalSpy changed(list, &ProfileActionList::profileDataChanged);
        list->removeProfileActionById(QUuid::createUuid());
        QCOMPARE(changed.count(), 0);
        p.clearActions();
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(changed.count(), 0);
    }

    // The copy that took a listed object's place reports its changes to the list (and so the
    // profile); the object it replaced no longer does. The row is announced as changed.
    void replacementReportsToTheList()
    {
        Profile p;
        ProfileActionList* actions = p.activateActions();
        fourActions(*actions);
        const auto action = actions->allActions().at(2);
        auto* actionCopy = action->clone(m_account.data());
        auto trigger = QSharedPointer<data::profile::ProfileTimeTrigger>::create(m_account.data());
        p.profileTriggerList()->addProfileTrigger(trigger);
        auto* triggerCopy = trigger->clone(m_account.data());
        QSignalSpy rowChanged(actions, &QAbstractItemModel::dataChanged);
        QSignalSpy triggerRowChanged(p.profileTriggerList(), &QAbstractItemModel::dataChanged);
        actions->addOrUpdateProfileAction(actionCopy);
        p.profileTriggerList()->addOrUpdateProfileTrigger(triggerCopy);
        QCOMPARE(rowChanged.count(), 1);
        QCOMPARE(rowChanged.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(triggerRowChanged.count(), 1);

        QSignalSpy changed(&p, &Profile::profileDataChanged);
        action->setActive(false);
        trigger->setMonday(true);
        QCOMPARE(changed.count(), 0);
        actionCopy->setActive(false);
        QCOMPARE(changed.count(), 1);
        qobject_cast<data::profile::ProfileTimeTrigger*>(triggerCopy)->setMonday(true);
        QVERIFY(changed.count() > 1);
        // Saving the same object again changes no connection: one report per change.
        actions->addOrUpdateProfileAction(actionCopy);
        changed.clear();
        actionCopy->setActive(true);
        QCOMPARE(changed.count(), 1);
    }

    void actionRoles()
    {
        ProfileActionList list;
        auto action = QSharedPointer<data::profile::SetGsmModeAction>::create(m_account.data());
        action->generateDisplayName();
        list.addProfileAction(action);
        const QModelIndex row = list.index(0);
        QCOMPARE(row.data(ProfileActionList::DisplayNameRole).toString(), action->displayName());
        QCOMPARE(row.data(ProfileActionList::IconRole).toString(), QStringLiteral("smartphone"));
        QCOMPARE(
            row.data(ProfileActionList::ProfileActionRole).value<data::profile::AbstractProfileAction*>(),
            action.data());
        QVERIFY(!row.data(Qt::DisplayRole).isValid());
        QVERIFY(!list.index(1).data(ProfileActionList::DisplayNameRole).isValid());
        QCOMPARE(list.roleNames().value(256), QByteArray("profileAction"));
    }

    void triggerList()
    {
        Profile p;
        data::profile::ProfileTriggerList* list = p.profileTriggerList();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* trigger = new data::profile::ProfileTimeTrigger(m_account.data());
        list->addOrUpdateProfileTrigger(trigger);
        list->addOrUpdateProfileTrigger(trigger);
        QCOMPARE(list->rowCount(), 1);
        QPointer<data::profile::AbstractProfileTrigger> copy = trigger->clone(m_account.data());
        list->addOrUpdateProfileTrigger(copy);
        QCOMPARE(list->allProfileTriggers().at(0).data(), copy.data());
        QCOMPARE(list->index(0).data(data::profile::ProfileTriggerList::DisplayNameRole).toString(),
            copy->displayName());
        p.removeProfileTriggerById(copy->id());
        QCOMPARE(list->rowCount(), 0);
        QVERIFY(copy.isNull());
        // By the object, as the views do; null removes nothing.
        auto* other = new data::profile::ProfileTimeTrigger(m_account.data());
        list->addOrUpdateProfileTrigger(other);
        p.removeProfileTrigger(nullptr);
        QCOMPARE(list->rowCount(), 1);
        QPointer<data::profile::AbstractProfileTrigger> added = other;
        p.removeProfileTrigger(other);
        QCOMPARE(list->rowCount(), 0);
        QVERIFY(added.isNull());
    }

    void profilesList()
    {
        ProfilesList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&list, &ProfilesList::listChanged);
        list.clear();
        QCOMPARE(changed.count(), 0);
        const ProfilePtr dnd = profile(QStringLiteral("system/profiles/dnd"), QStringLiteral("DND"));
        const ProfilePtr own
            = profile(QStringLiteral("users/user-1/profiles/profile-2"), QStringLiteral("DND"));
        list.setProfiles({ dnd, nullptr, own, profile(QStringLiteral("users/user-1/profiles/profile-2")) });
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(changed.count(), 1);
        // A system profile shows its translated name; a user's own the name as it is.
        QCOMPARE(list.index(0).data(ProfilesList::DisplayNameRole).toString(), dnd->translatedDisplayName());
        QCOMPARE(list.index(1).data(ProfilesList::DisplayNameRole).toString(), QStringLiteral("DND"));
        QCOMPARE(list.index(1).data(ProfilesList::ColorRole).toInt(), int(Profile::Green));
        QCOMPARE(list.findProfileByName(own->name()), own);
        QVERIFY(!list.containsProfile(QStringLiteral("users/user-1/profiles/profile-9")));

        QSignalSpy rowChanged(&list, &QAbstractItemModel::dataChanged);
        own->setColor(Profile::Purple);
        QCOMPARE(rowChanged.count(), 1);
        QCOMPARE(rowChanged.at(0).at(0).toModelIndex().row(), 1);

        list.removeProfile(own->name());
        QCOMPARE(list.rowCount(), 2);
        QCOMPARE(changed.count(), 2);
        list.removeProfile(QStringLiteral("nothing"));
        QCOMPARE(changed.count(), 2);
        list.clear();
        QCOMPARE(changed.count(), 3);
    }

    // A new list of profiles, as the service sets it after each list event: the profiles listed
    // again are the same objects. Letters stand for profiles; the list tells the change by rows when
    // the profiles that stay keep their order, else by a reset, and nothing when nothing changed.
    // The sorted view follows under its own model tester, and every listed profile is followed once.
    void listUpdates_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("told");
        QTest::newRow("same") << "ABCD"
                              << "ABCD"
                              << "";
        QTest::newRow("one gone, one new") << "ABCD"
                                           << "AXCD"
                                           << "rows";
        QTest::newRow("new ones around") << "BC"
                                         << "XBYCZ"
                                         << "rows";
        QTest::newRow("all new") << "AB"
                                 << "XYZ"
                                 << "rows";
        QTest::newRow("emptied") << "ABC"
                                 << ""
                                 << "rows";
        QTest::newRow("from empty") << ""
                                    << "CAB"
                                    << "rows";
        QTest::newRow("reordered") << "ABC"
                                   << "CAB"
                                   << "reset";
        QTest::newRow("one listed twice") << "AB"
                                          << "AAB"
                                          << "reset";
    }

    void listUpdates()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, told);
        QHash<QChar, ProfilePtr> pool;
        const auto listOf = [&pool](const QString& letters) {
            QList<ProfilePtr> profiles;
            for (const QChar letter : letters) {
                if (!pool.contains(letter))
                    pool.insert(letter,
                        profile(QStringLiteral("users/user-1/profiles/profile-") + letter,
                            QString(letter).toLower()));
                profiles.append(pool.value(letter));
            }
            return profiles;
        };
        const auto lettersOf = [](const QAbstractItemModel& model) {
            QString letters;
            for (int row = 0; row < model.rowCount(); ++row)
                letters += model.index(row, 0).data(ProfilesList::DisplayNameRole).toString().toUpper();
            return letters;
        };
        const QSharedPointer<data::Account> account = data::Account::create();
        account->setCanEditProfiles(true);
        ProfilesList* list = account->profilesList();
        data::profile::ProfilesListProxyModel* proxy = account->profilesListProxyModel();
        QAbstractItemModelTester listTester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list->setProfiles(listOf(before));
        QCOMPARE(lettersOf(*list), before);

        QSignalSpy reset(list, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(list, &ProfilesList::listChanged);
        list->setProfiles(listOf(after));
        QCOMPARE(lettersOf(*list), after);
        QString sorted = after;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(lettersOf(*proxy), sorted);
        QCOMPARE(reset.count(), told == QLatin1String("reset") ? 1 : 0);
        QCOMPARE(!inserted.isEmpty() || !removed.isEmpty(), told == QLatin1String("rows"));
        QCOMPARE(changed.count(), told.isEmpty() ? 0 : 1);

        // Each listed profile tells its change once, and the sorted view moves it (a profile listed
        // twice tells it for its first row only).
        if (after.isEmpty() || after.count(after.at(0)) > 1)
            return;
        QSignalSpy rowChanged(list, &QAbstractItemModel::dataChanged);
        pool.value(after.at(0))->setDisplayName(QStringLiteral("zz"));
        QCOMPARE(rowChanged.count(), 1);
        QCOMPARE(proxy->index(proxy->rowCount() - 1, 0).data(ProfilesList::DisplayNameRole).toString(),
            QStringLiteral("zz"));
    }

    void proxyFilterAndOrder_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("without the right") << false << QStringList { "Alpha", "beta" };
        QTest::newRow("with the right") << true << QStringList { "Alpha", "alpha", "beta" };
    }

    void proxyFilterAndOrder()
    {
        QFETCH(bool, canEdit);
        QFETCH(QStringList, shown);
        const QSharedPointer<data::Account> account = data::Account::create();
        data::profile::ProfilesListProxyModel* proxy = account->profilesListProxyModel();
        QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        account->profilesList()->setProfiles(
            { profile(QStringLiteral("system/profiles/b"), QStringLiteral("beta")),
                profile(QStringLiteral("admin/profiles/a"), QStringLiteral("Alpha")),
                profile(QStringLiteral("users/user-1/profiles/profile-1"), QStringLiteral("alpha")) });
        account->setCanEditProfiles(canEdit);
        QStringList names;
        for (int row = 0; row < proxy->rowCount(); ++row)
            names.append(proxy->index(row, 0).data(ProfilesList::DisplayNameRole).toString());
        QCOMPARE(names, shown);
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
