// The pick lists of the assigning views: labels of the catalogue ticked for a phonebook entry with
// their values, and the PBX users picked for a group.
#include "data/account/Account.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/AiAgent.h"
#include "data/roster/Doorbell.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/Guest.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "ui/assign/AssignLabelListModel.h"
#include "ui/assign/AssignUserListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using ui::AssignLabelListModel;
using ui::AssignUserListModel;

namespace {

// "name=value" of the ticked rows, "name" of the others.
QStringList labelRows(const AssignLabelListModel& model)
{
    // A ticked "Priority" with the value "high" gives "Priority=high", an unticked "VIP" gives
    // just "VIP". A value sitting on an unticked row is therefore not visible in this text and has
    // to be checked on the row itself.
    QStringList rows;
    for (const ui::AssignLabelPtr& row : model.rows())
        rows.append(
            row->assigned() ? row->displayName() + QLatin1Char('=') + row->value() : row->displayName());
    return rows;
}

// Reads the user through the model interface, so the same helper works on the list model and on
// its filtered view. The proxy is a temporary and the plain pointer does not keep the user alive,
// so use the result at once.
ui::AssignUser* userAt(const QAbstractItemModel* model, int row)
{
    return model->index(row, 0)
        .data(AssignUserListModel::AssignUserRole)
        .value<ui::AssignUserQmlProxy>()
        .item();
}

// Lists the names in row order, so a comparison with it also fixes the order. Each row must
// deliver a user, because the result of userAt is used without a null check.
QStringList shownNames(const QAbstractItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(userAt(model, row)->fullName());
    return names;
}

} // namespace

// The members are filled once in initTestCase and serve as common input. Each test function builds
// its own pick list model on them, so ticks and filters of one test do not reach the next.
class TestAssignPickLists : public QObject
{
    Q_OBJECT

private:
    // The catalogue: "Priority" (id 1) and "VIP" (id 3) visible, "Internal" (id 2) hidden. The
    // entry carries "Priority" with its own value.
    data::LabelListModel catalogue;
    data::LabelListModel onEntry;
    QSharedPointer<data::Account> account = data::Account::create();
    // Taken from account in initTestCase; the account member is held for the whole run, so the
    // pointer stays usable in each test.
    data::roster::RosterList* roster = nullptr;
    // Holds only Bernd Anger (users/user-3), the one user a group's pick list has to leave out.
    data::ParticipantListModel participants;

private Q_SLOTS:
    void initTestCase()
    {
        // The catalogue's values differ from those expected in the rows: "normal" here against
        // "high" on the entry, and "catalogue value" on "VIP", which must start empty. A value
        // taken from the wrong side therefore shows up. The last argument is the visibility.
        catalogue.addLabel(data::Label::newShared(QStringLiteral("labels/label-1"),
            QStringLiteral("Priority"), QStringLiteral("normal"), data::Label::TypeGeneric, true));
        catalogue.addLabel(data::Label::newShared(QStringLiteral("labels/label-2"),
            QStringLiteral("Internal"), QString(), data::Label::TypeGeneric, false));
        catalogue.addLabel(data::Label::newShared(QStringLiteral("labels/label-3"), QStringLiteral("VIP"),
            QStringLiteral("catalogue value"), data::Label::TypeSkill, true));
        // Carries the same resource name as the catalogue's first label, but another value.
        onEntry.addLabel(data::Label::newShared(QStringLiteral("labels/label-1"), QStringLiteral("Priority"),
            QStringLiteral("high"), data::Label::TypeGeneric, true));

        roster = account->roster();
        // Puts one user into the roster under its resource name, which is also what getUsersToAdd
        // returns for a ticked user.
        const auto user = [this](const QString& name, const QString& fullName, bool hidden = false) {
            auto item = data::RosterUser::newShared(name);
            item->setFullName(fullName);
            item->setIsHidden(hidden);
            roster->addItem(item);
        };
        // The names serve the filter cases: "ber" occurs in "Anna Berg" and "Bernd Anger", and
        // "eye" only in "Carla Meyer".
        user(QStringLiteral("users/user-2"), QStringLiteral("Anna Berg"));
        user(QStringLiteral("users/user-3"), QStringLiteral("Bernd Anger"));
        user(QStringLiteral("users/user-4"), QStringLiteral("Hidden Hanna"), true);
        user(QStringLiteral("users/user-5"), QStringLiteral("Carla Meyer"));
        // One entry for each of several other roster kinds. No hidden flag is set on them here, so
        // the pick list has to leave them out by their kind.
        roster->addItem(data::Group::newShared(QStringLiteral("groups/group-1"), account.data()));
        roster->addItem(data::TeamEntry::newShared(QStringLiteral("queues/queue-1")));
        roster->addItem(data::Doorbell::newShared(QStringLiteral("telephony/doorbell-1")));
        roster->addItem(data::Guest::newShared(QStringLiteral("guests/guest-1")));
        roster->addItem(data::AiAgent::newShared(QStringLiteral("aiagents/aiagent-1")));
        roster->addItem(data::ExtensionSwitch::newShared(QStringLiteral("telephony/extensionswitch-1")));
        // Has to follow the filling of the roster, because the participant is built on the item
        // that findItem looks up there.
        participants.addParticipant(
            QSharedPointer<data::GroupParticipant>::create(roster->findItem(QStringLiteral("users/user-3")),
                QStringLiteral("groups/group-1/participants/user-3"), QStringLiteral("groups/group-1")));
    }

    void labelRowsFromTheCatalogue_data()
    {
        QTest::addColumn<bool>("manager");
        QTest::addColumn<bool>("withCatalogue");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("visible labels, the entry's ticked with its value")
            << false << true << QStringList { "Priority=high", "VIP" };
        QTest::newRow("a phonebook manager sees the hidden ones too")
            << true << true << QStringList { "Priority=high", "Internal", "VIP" };
        // The entry still carries "Priority" in this case, yet no row appears: an entry's label
        // alone does not make a row.
        QTest::newRow("no catalogue") << false << false << QStringList {};
    }

    // The rows are the catalogue's labels; the entry's labels are ticked with the entry's value, the
    // others start with no value whatever the catalogue holds.
    void labelRowsFromTheCatalogue()
    {
        QFETCH(bool, manager);
        QFETCH(bool, withCatalogue);
        AssignLabelListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reset(withCatalogue ? &catalogue : nullptr, &onEntry, manager);
        QTEST(labelRows(model), "rows");
        // labelRows hides the value of an unticked row, so it is checked here. "VIP" must be empty
        // although its catalogue label holds "catalogue value".
        for (const ui::AssignLabelPtr& row : model.rows()) {
            if (!row->assigned())
                QCOMPARE(row->value(), QString());
        }
        // Holds for each data row, the one without rows included: the ticked "Priority" has its
        // value, and unticked rows need none.
        QVERIFY(model.isValid());
        // A role the model does not know gives a proxy without an item instead of some other row's
        // label. Without a catalogue, index(0) is itself invalid, and the same must hold.
        QVERIFY(!model.index(0).data(Qt::UserRole).value<ui::AssignLabelQmlProxy>().item());
        // Row 9 lies beyond the three rows there can be at most, so this asks for the right role
        // at a place that does not exist.
        QVERIFY(!model.data(model.index(0).sibling(9, 0), AssignLabelListModel::LabelRole)
                     .value<ui::AssignLabelQmlProxy>()
                     .item());
        // A second reset replaces the rows and does not append to them: the count is 3 for a
        // manager and 2 otherwise, also after the run that began without a catalogue.
        model.reset(&catalogue, &onEntry, manager);
        QCOMPARE(model.rowCount(), manager ? 3 : 2);
    }

    // A ticked label needs a value; what is written back are the ticked rows with values, made anew
    // from the catalogue's label.
    void labelsWrittenBack()
    {
        AssignLabelListModel model;
        // Without the manager flag the rows are "Priority" at 0 and "VIP" at 1, since the hidden
        // "Internal" is left out. The access to row 1 below relies on that.
        model.reset(&catalogue, &onEntry, false);
        ui::AssignLabel* vip = model.rows().at(1).data();
        QSignalSpy ticked(vip, &ui::AssignLabel::assignedChanged);
        vip->setAssigned(true);
        vip->setAssigned(true);
        // The signal comes with each call, also when the tick does not change, so a listener must
        // not take it as proof of a change.
        QCOMPARE(ticked.size(), 2);
        QVERIFY(!model.isValid());
        data::LabelListModel target;
        // Writing back works while the model is invalid: the ticked "VIP" without a value is
        // passed over and only "Priority: high" arrives.
        model.syncBack(&target);
        QCOMPARE(target.toStringList(), QStringList { "Priority: high" });
        vip->setValue(QStringLiteral("gold"));
        QVERIFY(model.isValid());
        // The target still holds "Priority: high" from the first write. It must appear once
        // afterwards, so syncBack replaces the content.
        model.syncBack(&target);
        QCOMPARE(target.toStringList(), QStringList({ "Priority: high", "VIP: gold" }));
        // The entry had no "VIP", so the id 3 and the skill type can only stem from the
        // catalogue's label.
        QCOMPARE(target.labels().at(1)->id(), 3);
        QCOMPARE(target.labels().at(1)->type(), int(data::Label::TypeSkill));

        for (const ui::AssignLabelPtr& row : model.rows())
            row->setAssigned(false);
        // With no row ticked the target is emptied; the two labels written before must not stay
        // behind.
        model.syncBack(&target);
        QCOMPARE(target.count(), 0);
    }

    void usersOfThePbx_data()
    {
        QTest::addColumn<bool>("withParticipants");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("every visible user")
            << false << QStringList { "Anna Berg", "Bernd Anger", "Carla Meyer" };
        QTest::newRow("without the group's participants")
            << true << QStringList { "Anna Berg", "Carla Meyer" };
    }

    // Only the roster's visible PBX users are offered, without those already taking part.
    void usersOfThePbx()
    {
        QFETCH(bool, withParticipants);
        AssignUserListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counted(&model, &AssignUserListModel::usersToAddChanged);
        model.reset(roster, withParticipants ? &participants : nullptr);
        // One reset announces the count once, not once for each of the users it puts in.
        QCOMPARE(counted.size(), 1);
        QTEST(shownNames(&model), "names");
        // The users are found under Qt::UserRole alone; the next role number must give an empty
        // proxy.
        QVERIFY(!model.index(0).data(Qt::UserRole + 1).value<ui::AssignUserQmlProxy>().item());
        QCOMPARE(model.roleNames().value(Qt::UserRole), QByteArray("assignUser"));
    }

    void filterByName_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none") << "" << QStringList { "Anna Berg", "Bernd Anger", "Carla Meyer" };
        QTest::newRow("any letter case, at the start or inside")
            << "BER" << QStringList { "Anna Berg", "Bernd Anger" };
        QTest::newRow("inside only") << "eye" << QStringList { "Carla Meyer" };
        QTest::newRow("nobody") << "xyz" << QStringList {};
    }

    void filterByName()
    {
        QFETCH(QString, filter);
        AssignUserListModel model;
        model.reset(roster, nullptr);
        QAbstractItemModelTester tester(
            model.filteredUsers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &AssignUserListModel::userFilterChanged);
        model.setUserFilter(filter);
        model.setUserFilter(filter);
        // The second call sets the same text and must stay silent. The empty filter equals the
        // initial one, so it gives no signal at all.
        QCOMPARE(changed.size(), filter.isEmpty() ? 0 : 1);
        QCOMPARE(model.userFilter(), filter);
        QTEST(shownNames(model.filteredUsers()), "names");
        // No user is ticked here, so "all selected" can hold only where no user is shown, which is
        // the case for "xyz".
        QCOMPARE(model.filteredUsers()->checkAllSelected(), filter == QLatin1String("xyz"));
    }

    // "Select all" ticks the users shown; the ticks count, also those the filter hides now, and the
    // count never goes below zero.
    void selectAllShown()
    {
        AssignUserListModel model;
        model.reset(roster, nullptr);
        model.setUserFilter(QStringLiteral("ber"));
        model.filteredUsers()->selectAll(true);
        QVERIFY(model.filteredUsers()->checkAllSelected());
        QCOMPARE(model.usersToAdd(), 2);
        model.setUserFilter(QString());
        // Without the filter "Carla Meyer" is shown again and is not ticked, so not all shown
        // users are selected, while the two ticks remain.
        QVERIFY(!model.filteredUsers()->checkAllSelected());
        QCOMPARE(model.getUsersToAdd(), QVariantList({ "users/user-2", "users/user-3" }));
        QSignalSpy counted(&model, &AssignUserListModel::usersToAddChanged);
        // Two of the three users are ticked already. Only one tick is added, the count goes from 2
        // to 3 and is announced once.
        model.filteredUsers()->selectAll(true);
        QCOMPARE(counted.size(), 1);
        QCOMPARE(model.usersToAdd(), 3);
        model.filteredUsers()->selectAll(false);
        QCOMPARE(model.usersToAdd(), 0);
        QVERIFY(model.getUsersToAdd().isEmpty());

        // A user still held by a view goes on counting after a clear, but not below zero.
        const auto held = model.filteredUsers()->toProxy(model.index(0).data(Qt::UserRole)).shared();
        QVERIFY(held);
        held->setShouldAdd(true);
        QCOMPARE(model.usersToAdd(), 1);
        // The clear sets the count to 0 although the held user is still ticked. Unticking it next
        // would lead to -1, so the count has to stop at 0, and the tick after that counts as 1
        // again.
        model.clear();
        QCOMPARE(model.usersToAdd(), 0);
        held->setShouldAdd(false);
        QCOMPARE(model.usersToAdd(), 0);
        held->setShouldAdd(true);
        QCOMPARE(model.usersToAdd(), 1);
        // A variant that holds no user proxy, be it empty or a plain resource name, gives a proxy
        // without an item.
        QVERIFY(!model.filteredUsers()->toProxy(QVariant()).item());
        QVERIFY(!model.filteredUsers()->toProxy(QStringLiteral("users/user-2")).item());
    }

    // A clear with no rows still tells the views the count.
    void clearOfAnEmptyList()
    {
        AssignUserListModel model;
        QSignalSpy counted(&model, &AssignUserListModel::usersToAddChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.clear();
        QCOMPARE(counted.size(), 1);
        // An empty list has no range of rows to remove, and Qt's beginRemoveRows needs a last row
        // that is not before the first, so the model must skip that announcement.
        QCOMPARE(removed.size(), 0);
    }
};

QTEST_MAIN(TestAssignPickLists)
#include "tst_assignpicklists.moc"
