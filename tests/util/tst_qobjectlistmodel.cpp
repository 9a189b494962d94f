/*
 * Checks QObjectListModel, a list model over QObject pointers, by its contents, its signals and
 * its handling of object lifetime. The fixture rebuilds a set of named objects before each test
 * run, and most tests fill a model from them and read the rows back through the display role. A
 * log attached to the model turns its signals into text, so that one comparison covers their kind,
 * row numbers and order. The remaining tests create objects of their own where the model or the
 * test deletes them.
 */
#include "util/QObjectListModel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Records the model's signals in the order they come, as short text.
class SignalLog : public QObject
{
public:
    // Connect the log after filling the model, so that it holds only the signals of the operation
    // under test. Using this as context ends the connections with the log.
    explicit SignalLog(QObjectListModel* model)
    {
        connect(
            model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
                entries << QStringLiteral("inserted %1-%2").arg(first).arg(last);
            });
        connect(
            model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
                entries << QStringLiteral("removed %1-%2").arg(first).arg(last);
            });
        // This one is taken before the move, unlike the insert and remove entries. Its destination
        // follows Qt's convention of counting rows as they stand before the move.
        connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int, const QModelIndex&, int destination) {
                entries << QStringLiteral("move %1>%2").arg(first).arg(destination);
            });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { entries << QStringLiteral("reset"); });
        connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                entries << QStringLiteral("changed %1-%2").arg(from.row()).arg(to.row());
            });
        connect(model, &QObjectListModel::countChanged, this, [this] { entries << QStringLiteral("count"); });
    }

    // Tests compare the whole list, so an extra or repeated signal fails just like a missing one.
    QStringList entries;
};

} // namespace

class TestQObjectListModel : public QObject
{
    Q_OBJECT

private:
    // Five named objects, owned by the fixture.
    std::vector<std::unique_ptr<QObject>> m_owned;
    // Plain pointers to the objects in m_owned, in the same order, so index 0 is "a" and index 3
    // is "d". They are valid only until the next init().
    QList<QObject*> m_objects;

    // Reads through the model instead of the objects, so it also covers count() and the display
    // role, which returns the object name.
    QStringList names(const QObjectListModel& model) const
    {
        QStringList result;
        for (int i = 0; i < model.count(); ++i)
            result << model.dataByRole(i, Qt::DisplayRole).toString();
        return result;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no row sees objects
    // changed by another.
    void init()
    {
        m_owned.clear();
        m_objects.clear();
        for (const char* name : { "a", "b", "c", "d", "e", "f" }) {
            m_owned.push_back(std::make_unique<QObject>());
            m_owned.back()->setObjectName(QString::fromLatin1(name));
            m_objects << m_owned.back().get();
        }
    }

    void rolesAndData()
    {
        QObjectListModel model(m_objects.mid(0, 2));
        // Checks the model's consistency on its own whenever the model signals a change, and
        // reports problems as test failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.roleNames().value(Qt::UserRole + 1), QByteArray("object"));
        QCOMPARE(model.dataByRole(1, Qt::DisplayRole).toString(), QStringLiteral("b"));
        QCOMPARE(model.dataByRole(1, Qt::UserRole + 1).value<QObject*>(), m_objects.at(1));
        // Row 2 is one past the end of a two-row model; it must give an invalid value, as an
        // unsupported role does.
        QVERIFY(!model.dataByRole(2, Qt::DisplayRole).isValid());
        QVERIFY(!model.dataByRole(0, Qt::DecorationRole).isValid());
        // Reads count as a Qt property, the way a binding would, not through the C++ getter.
        QCOMPARE(model.property("count").toInt(), 2);
    }

    void editingSignals_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<QStringList>("expectedSignals");
        // The model starts with a, b, c.
        QTest::newRow("append") << "append" << QStringList { "a", "b", "c", "d" }
                                << QStringList { "inserted 3-3", "count" };
        // Adding several objects gives one range and one count signal, not one per object.
        QTest::newRow("append list") << "appendList" << QStringList { "a", "b", "c", "d", "e" }
                                     << QStringList { "inserted 3-4", "count" };
        // An empty insertion must be left out altogether, since a range of no rows cannot be
        // announced to views.
        QTest::newRow("append empty list")
            << "appendEmpty" << QStringList { "a", "b", "c" } << QStringList {};
        QTest::newRow("insert list") << "insertList" << QStringList { "a", "d", "e", "b", "c" }
                                     << QStringList { "inserted 1-2", "count" };
        // The number of rows is unchanged, so only the changed row is announced.
        QTest::newRow("replace") << "replace" << QStringList { "a", "d", "c" }
                                 << QStringList { "changed 1-1" };
        // move(0, 2) puts "a" into row 2, but is announced with destination 3: before the move,
        // the row lands in front of index 3. Moving backward needs no such offset, so move(2, 0)
        // is announced with 0.
        QTest::newRow("move forward")
            << "moveForward" << QStringList { "b", "c", "a" } << QStringList { "move 0>3" };
        QTest::newRow("move backward")
            << "moveBackward" << QStringList { "c", "a", "b" } << QStringList { "move 2>0" };
        QTest::newRow("move in place") << "moveInPlace" << QStringList { "a", "b", "c" } << QStringList {};
        // The second argument of removeAt() is a number of rows, not a last row: (0, 2) removes
        // rows 0 and 1.
        QTest::newRow("remove two") << "removeTwo" << QStringList { "c" }
                                    << QStringList { "removed 0-1", "count" };
        QTest::newRow("remove none") << "removeNone" << QStringList { "a", "b", "c" } << QStringList {};
        QTest::newRow("take") << "take" << QStringList { "a", "c" } << QStringList { "removed 1-1", "count" };
        QTest::newRow("clear") << "clear" << QStringList {} << QStringList { "reset", "count" };
        // Replacing the list signals a reset and then a change over all new rows. The count signal
        // follows only if the length differs, as in the next row with 3 and then 1 object.
        QTest::newRow("set same length")
            << "setSameLength" << QStringList { "d", "e", "f" } << QStringList { "reset", "changed 0-2" };
        QTest::newRow("set shorter") << "setShorter" << QStringList { "d" }
                                     << QStringList { "reset", "changed 0-0", "count" };
        // Signals a reset and a count change although the contents stay the same.
        QTest::newRow("touch") << "touch" << QStringList { "a", "b", "c" }
                               << QStringList { "reset", "count" };
    }

    void editingSignals()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, expectedNames);
        QFETCH(QStringList, expectedSignals);

        QObjectListModel model(m_objects.mid(0, 3));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalLog log(&model);
        if (operation == "append")
            model.append(m_objects.at(3));
        else if (operation == "appendList")
            model.append(m_objects.mid(3, 2));
        else if (operation == "appendEmpty")
            model.append(QList<QObject*>());
        else if (operation == "insertList")
            model.insert(1, m_objects.mid(3, 2));
        else if (operation == "replace")
            model.replace(1, m_objects.at(3));
        else if (operation == "moveForward")
            model.move(0, 2);
        else if (operation == "moveBackward")
            model.move(2, 0);
        else if (operation == "moveInPlace")
            model.move(1, 1);
        else if (operation == "removeTwo")
            model.removeAt(0, 2);
        else if (operation == "removeNone")
            model.removeAt(0, 0);
        else if (operation == "take")
            QCOMPARE(model.takeAt(1), m_objects.at(1));
        else if (operation == "clear")
            model.clear();
        else if (operation == "setSameLength")
            model.setObjectList(m_objects.mid(3, 3));
        else if (operation == "setShorter")
            model.setObjectList(m_objects.mid(3, 1));
        else if (operation == "touch")
            model.touch();
        else
            QFAIL("unknown operation");

        QCOMPARE(names(model), expectedNames);
        QCOMPARE(log.entries, expectedSignals);
    }

    // Also holds when deletion is requested: with no rows there is no reset and no count signal.
    void clearOfEmptyModelEmitsNothing()
    {
        QObjectListModel model;
        SignalLog log(&model);
        model.clear(true);
        QVERIFY(log.entries.isEmpty());
    }

    void clearDeletesEachObjectOnceAfterSignals()
    {
        auto* first = new QObject();
        auto* second = new QObject();
        QPointer<QObject> firstGuard = first;
        QPointer<QObject> secondGuard = second;
        // The repeated pointer would be deleted twice if rows were deleted one by one without
        // regard to duplicates, and the null row has to be passed over.
        QObjectListModel model({ first, second, first, nullptr });
        // A null row reads as an empty name.
        QCOMPARE(model.dataByRole(3, Qt::DisplayRole).toString(), QString());
        QCOMPARE(model.dataByRole(3, Qt::UserRole + 1).value<QObject*>(), nullptr);
        // Starts as false, so the check fails both if the signal never comes and if the objects
        // are already gone when it does. Receivers may still use the objects at that moment.
        bool aliveAtCount = false;
        connect(
            &model, &QObjectListModel::countChanged, this, [&] { aliveAtCount = firstGuard && secondGuard; });
        model.clear(true);
        QVERIFY(aliveAtCount);
        // Checked right after clear() with no event loop in between, so the deletion must happen
        // within the call.
        QVERIFY(!firstGuard);
        QVERIFY(!secondGuard);
        QCOMPARE(model.count(), 0);
    }

    // The object column is an index into the fixture's objects, and from is the row where the
    // search starts. Negative values count from the end.
    void indexOfFromEnd_data()
    {
        QTest::addColumn<int>("object");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        // The model holds a, b, a.
        QTest::newRow("first") << 0 << 0 << 0;
        QTest::newRow("after first") << 0 << 1 << 2;
        // With three rows, -1 means row 2, which holds the second "a".
        QTest::newRow("last row only, hit") << 0 << -1 << 2;
        QTest::newRow("last row only, miss") << 1 << -1 << -1;
        // 3 - 10 lies before the first row, so the search starts at row 0 and finds "b" in row 1.
        QTest::newRow("before start") << 1 << -10 << 1;
        QTest::newRow("absent") << 3 << 0 << -1;
    }

    void indexOfFromEnd()
    {
        QFETCH(int, object);
        QFETCH(int, from);
        QFETCH(int, expected);
        QObjectListModel model({ m_objects.at(0), m_objects.at(1), m_objects.at(0) });
        QCOMPARE(model.indexOf(m_objects.at(object), from), expected);
    }

    void trackingRemovesDestroyedObjects()
    {
        QObjectListModel model;
        model.setTracking(true);
        auto* twice = new QObject();
        model.append(m_objects.at(0));
        model.append(twice);
        model.append(twice);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // The model must drop both rows of the object by itself, or it would keep dangling
        // pointers. Two removal signals are expected, one for each row.
        delete twice;
        QCOMPARE(model.objectList(), QList<QObject*> { m_objects.at(0) });
        QCOMPARE(removed.count(), 2);
        QVERIFY(model.tracking());
    }

    void trackingAfterAddingDoesNotTrack()
    {
        QObjectListModel model;
        auto* untracked = new QObject();
        model.append(untracked);
        // Switching tracking on does not reach back to objects already in the list.
        model.setTracking(true);
        // Removing an object that was never connected is harmless.
        QCOMPARE(model.takeAt(0), untracked);
        // This time the object is added with tracking on, so it goes through both states before it
        // is deleted.
        model.append(untracked);
        model.setTracking(false);
        // Without an argument clear() leaves the objects alive; the test still owns this one and
        // deletes it next.
        model.clear();
        delete untracked;
        QCOMPARE(model.count(), 0);
    }

    void untrackedReplaceLeavesOldObjectAlone()
    {
        QObjectListModel model;
        model.setTracking(true);
        auto* old = new QObject();
        model.append(old);
        model.replace(0, m_objects.at(0));
        // Row 0 now holds another object. The end of the replaced one must not remove it.
        delete old;
        QCOMPARE(model.objectList(), QList<QObject*> { m_objects.at(0) });
    }
};

QTEST_GUILESS_MAIN(TestQObjectListModel)
#include "tst_qobjectlistmodel.moc"
