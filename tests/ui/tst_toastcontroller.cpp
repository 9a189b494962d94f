/*
 * Checks how toasts are raised, replaced, sorted into areas and removed. The tests raise them by
 * calling the controller or by emitting signals of the toast service, the account or a
 * conversation; the toasts land in one ToastModel, from which four proxy models pick the rows of
 * the critical, error, info and infinite areas. shown() and texts() read the model back in its own
 * order. Fixture, theme and controller are built once, and init() resets the model and the debug
 * flags before each test function and data row, so a test may rely on an empty model.
 */
#include "data/chat/Conversation.h"
#include "data/toast/ToastQmlProxy.h"
#include "support/StoreFixture.h"
#include "ui/log/LoggingController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"
#include "ui/toast/ToastProxyModel.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcTest, "test.toasts")

using Toast = data::ui::Toast;
using ToastPtr = QSharedPointer<Toast>;
// Debug-mode changes in order: server side, client side.
using Steps = QList<QPair<bool, bool>>;

// The list is a snapshot in model order, with later toasts further back; the toasts in it are
// shared with the model, so an entry stays valid after its row is removed.
QList<ToastPtr> shown(const ui::ToastController* controller)
{
    return controller->toasts()->getToasts();
}

QStringList texts(const ui::ToastController* controller)
{
    QStringList result;
    for (const ToastPtr& toast : shown(controller))
        result << toast->getMessage();
    return result;
}

// The messages a toast area shows, sorted (the area's own order is by id).
QStringList texts(const ui::ToastProxyModel* proxy)
{
    QStringList result;
    for (int row = 0; row < proxy->rowCount(); ++row) {
        // Reads a row the way a QML delegate gets it, through the role and the proxy value. A
        // proxy without toast becomes a placeholder text, so that a mismatch shows in the compared
        // list instead of crashing the test.
        const auto item
            = proxy->index(row, 0).data(ui::ToastModel::ToastRole).value<data::ui::ToastQmlProxy>();
        result << (item.item() ? item.item()->getMessage() : u"<none>"_s);
    }
    result.sort();
    return result;
}

} // namespace

// The toast record, the toast controller with its model and its four areas, the toasts that
// services raise through the toast service and the toast of the debug-mode controller.
class TestToastController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        // The colours come from the theme's table; the theme needs no initialisation for them.
        m_fixture->registry.add(new ui::QuveraTheme);
        m_toasts = new ui::ToastController;
        m_fixture->registry.add(m_toasts);
        m_toasts->setRegistry(&m_fixture->registry);
        m_toasts->initController();
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        // QTest calls init() before each data row too. Clearing comes last, so that toasts raised
        // or removed in answer to the flag changes leave nothing behind; clear() also takes
        // persistent toasts, such as the debug-mode toast of an earlier row.
        data::Environment* environment = m_fixture->account()->environment();
        environment->setClientSideDebugMode(false);
        environment->setServerSideDebugMode(false);
        m_toasts->toasts()->clear();
    }

    void toastRecord()
    {
        // Equal contents still give two ids, which is what lets removeById() pick one of two equal
        // toasts. No component is named, and an Info toast then falls back to the info component.
        const Toast first(u"t"_s, u"m"_s, 5000, Toast::Info, {}, nullptr);
        const Toast second(u"t"_s, u"m"_s, 5000, Toast::Info, {}, nullptr);
        QVERIFY(!first.getId().isNull());
        QVERIFY(first.getId() != second.getId());
        QCOMPARE(first.getQmlPath(), u"qvComponents/InfoToast.qml"_s);
        QVERIFY(!first.persistent());

        // Declared before its children on the stack: source and copy are destroyed first and leave
        // the parent's child list, which would otherwise delete them a second time.
        QObject parent;
        Toast source(u"tag"_s, u"text"_s, -1, Toast::Warning, { { u"k"_s, 1 } }, &parent);
        source.setColor(u"#fbbe2f"_s);
        source.setPersistent(true);
        // Built from a pointer to another toast: the parent, text, colour, options and persistence
        // carry over, but the copy gets an id of its own.
        const Toast copy(&source);
        QVERIFY(copy.getId() != source.getId());
        QCOMPARE(copy.parent(), &parent);
        QCOMPARE(copy.getMessage(), u"text"_s);
        QCOMPARE(copy.getColor(), u"#fbbe2f"_s);
        QCOMPARE(copy.getOptions(), source.getOptions());
        QVERIFY(copy.persistent());

        // The cast picks the constructor that takes a parent; a bare nullptr would fit the Toast
        // pointer as well. Such a toast has a null id and no component.
        const Toast empty(static_cast<QObject*>(nullptr));
        QVERIFY(empty.getId().isNull());
        QVERIFY(empty.getQmlPath().isEmpty());

        // The views bind to the text: an unchanged one still notifies.
        QSignalSpy changed(&source, &Toast::messageChanged);
        source.setMessage(u"text"_s);
        QCOMPARE(changed.count(), 1);
    }

    void tagsReplaceEarlierToasts_data()
    {
        QTest::addColumn<QString>("firstTag");
        QTest::addColumn<QString>("secondTag");
        QTest::addColumn<QStringList>("expected");
        // A toast replaces an earlier one with the same non-empty tag. Two empty tags do not count
        // as equal, so untagged toasts pile up.
        QTest::newRow("same tag") << u"t"_s << u"t"_s << QStringList({ u"second"_s });
        QTest::newRow("other tag") << u"t"_s << u"u"_s << QStringList({ u"first"_s, u"second"_s });
        QTest::newRow("no tags") << QString() << QString() << QStringList({ u"first"_s, u"second"_s });
        QTest::newRow("untagged first") << QString() << u"t"_s << QStringList({ u"first"_s, u"second"_s });
    }

    void tagsReplaceEarlierToasts()
    {
        QFETCH(QString, firstTag);
        QFETCH(QString, secondTag);
        QFETCH(QStringList, expected);
        // The first is a warning and the second a custom info toast, so replacing goes by the tag
        // and not by the type.
        m_toasts->warning(lcTest(), u"first"_s, firstTag);
        m_toasts->addCustomToast(lcTest(), Toast::Info, u"second"_s, -1, QString(), secondTag, {}, false);
        QCOMPARE(texts(m_toasts), expected);
    }

    void toastCarriesItsValues()
    {
        const QVariantMap options { { u"key"_s, 1 } };
        QTest::ignoreMessage(QtCriticalMsg, "[Toast] broken"); // logged on the category
        m_toasts->addCustomToast(
            lcTest(), Toast::Critical, u"broken"_s, -1, u"qvComponents/X.qml"_s, u"t"_s, options, true);
        // value(0) gives a null pointer for an empty list, so the check below fails cleanly where
        // first() would assert.
        const ToastPtr toast = shown(m_toasts).value(0);
        QVERIFY(toast);
        QCOMPARE(toast->getType(), int(Toast::Critical));
        QCOMPARE(toast->getTag(), u"t"_s);
        QCOMPARE(toast->getInterval(), -1);
        QCOMPARE(toast->getQmlPath(), u"qvComponents/X.qml"_s);
        QCOMPARE(toast->getOptions(), options);
        QVERIFY(toast->persistent());
        QCOMPARE(toast->getColor(), u"#d20134"_s);
    }

    // Colour, view component and area of each kind of toast.
    void standardToasts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("persistent");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("qmlPath");
        QTest::addColumn<QString>("area");
        const QString info = u"qvComponents/InfoToast.qml"_s;
        const QString error = u"qvComponents/ErrorToast.qml"_s;
        QTest::newRow("success") << int(Toast::Success) << 5000 << false << u"#54d074"_s << info << u"info"_s;
        QTest::newRow("info") << int(Toast::Info) << 5000 << false << u"#bcdcf5"_s << info << u"info"_s;
        // The interval moves an info toast: -1 puts it in the infinite area instead of the info
        // area. The error rows stay in the error area with -1 as well.
        QTest::newRow("info, stays") << int(Toast::Info) << -1 << false << u"#bcdcf5"_s << info
                                     << u"infinite"_s;
        QTest::newRow("warning") << int(Toast::Warning) << 5000 << false << u"#fbbe2f"_s << info << u"info"_s;
        QTest::newRow("error") << int(Toast::Error) << 5000 << false << u"#d20134"_s << error << u"error"_s;
        QTest::newRow("error, stays")
            << int(Toast::Error) << -1 << false << u"#d20134"_s << error << u"error"_s;
        QTest::newRow("critical") << int(Toast::Critical) << 5000 << false << u"#d20134"_s << error
                                  << u"critical"_s;
        QTest::newRow("persistent error")
            << int(Toast::Error) << -1 << true << u"#d20134"_s << error << u"error"_s;
    }

    void standardToasts()
    {
        QFETCH(int, type);
        QFETCH(int, interval);
        QFETCH(bool, persistent);
        QFETCH(QString, color);
        QFETCH(QString, qmlPath);
        QFETCH(QString, area);
        switch (type) {
        case Toast::Success:
            m_toasts->success(lcTest(), u"m"_s, QString(), interval);
            break;
        case Toast::Info:
            m_toasts->info(lcTest(), u"m"_s, QString(), interval);
            break;
        case Toast::Warning:
            m_toasts->warning(lcTest(), u"m"_s, QString(), interval);
            break;
        case Toast::Error:
            m_toasts->error(lcTest(), u"m"_s, QString(), interval, persistent);
            break;
        default:
            // Critical is the remaining type. success(), info() and warning() get no persistent
            // argument here, so their rows have false in that column.
            m_toasts->critical(lcTest(), u"m"_s, QString(), interval, persistent);
        }
        const ToastPtr toast = shown(m_toasts).value(0);
        QVERIFY(toast);
        QCOMPARE(toast->getType(), type);
        QCOMPARE(toast->getColor(), color);
        QCOMPARE(toast->getQmlPath(), qmlPath);
        QCOMPARE(toast->persistent(), persistent);
        // Counts the rows of all four areas: one in the expected area and none in the others, so
        // no toast is drawn twice.
        const QMap<QString, ui::ToastProxyModel*> areas { { u"critical"_s,
                                                              m_toasts->criticalToastProxyModel() },
            { u"error"_s, m_toasts->errorToastProxyModel() }, { u"info"_s, m_toasts->infoToastProxyModel() },
            { u"infinite"_s, m_toasts->infiniteToastProxyModel() } };
        for (auto it = areas.cbegin(); it != areas.cend(); ++it)
            QCOMPARE(it.value()->rowCount(), it.key() == area ? 1 : 0);
    }

    void defaultsOfControllerAndService()
    {
        // Called on the controller, an error lasts 5000 ms; raised through the service, it stays.
        m_toasts->error(lcTest(), u"direct"_s);
        // The emitted signals must reach the controller before emit returns, as the toasts are
        // read back without running the event loop.
        emit m_fixture->toasts->error(lcTest(), u"raised"_s);
        emit m_fixture->toasts->success(lcTest(), u"fine"_s);
        QMap<QString, int> intervals;
        for (const ToastPtr& toast : shown(m_toasts))
            intervals.insert(toast->getMessage(), toast->getInterval());
        QCOMPARE(intervals.value(u"direct"_s), 5000);
        QCOMPARE(intervals.value(u"raised"_s), -1);
        QCOMPARE(intervals.value(u"fine"_s), 5000);
        QCOMPARE(texts(m_toasts->errorToastProxyModel()), QStringList({ u"direct"_s, u"raised"_s }));
        QCOMPARE(texts(m_toasts->infoToastProxyModel()), QStringList({ u"fine"_s }));

        // A service's custom toast without component keeps the empty path.
        emit m_fixture->toasts->addCustomToast(lcTest(), Toast::Info, u"custom"_s);
        const ToastPtr custom = shown(m_toasts).constLast();
        QCOMPARE(custom->getMessage(), u"custom"_s);
        QVERIFY(custom->getQmlPath().isEmpty());
        QCOMPARE(custom->getInterval(), 5000);

        emit m_fixture->toasts->removeByTag(QString());
        QVERIFY(shown(m_toasts).isEmpty());
    }

    void toastServiceErrorIsShown()
    {
        // Every failed write of a full disk raises the same toast; the user sees one.
        for (int i = 0; i < 2; ++i) {
            // The shared tag makes the second toast replace the first. With -1 it does not time
            // out, and as it is not persistent, clearData() would still remove it.
            emit m_fixture->toasts->error(
                lcTest(), u"Failed to store data, disk is nearly full"_s, u"diskfull"_s, -1, false);
        }
        const QList<ToastPtr> toasts = shown(m_toasts);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->getType(), int(Toast::Error));
        QCOMPARE(toasts.first()->getTag(), u"diskfull"_s);
        QCOMPARE(toasts.first()->getQmlPath(), u"qvComponents/ErrorToast.qml"_s);
        QCOMPARE(toasts.first()->getInterval(), -1);
        QVERIFY(!toasts.first()->persistent());
    }

    void removeByTag()
    {
        for (const QString& tag : { u"a"_s, u"b"_s, QString(), QString() })
            m_toasts->info(lcTest(), tag.isEmpty() ? u"untagged"_s : tag, tag);
        m_toasts->removeByTag(u"a"_s);
        QCOMPARE(texts(m_toasts), QStringList({ u"b"_s, u"untagged"_s, u"untagged"_s }));
        // An unknown tag or id changes nothing: the count stays 3 here and 1 below.
        m_toasts->removeByTag(u"nothing"_s);
        QCOMPARE(m_toasts->toasts()->rowCount(), 3);
        // An empty tag takes every untagged toast and no tagged one.
        m_toasts->removeByTag(QString());
        QCOMPARE(texts(m_toasts), QStringList({ u"b"_s }));

        m_toasts->removeById(QUuid::createUuid());
        QCOMPARE(m_toasts->toasts()->rowCount(), 1);
        m_toasts->removeById(shown(m_toasts).first()->getId());
        QCOMPARE(m_toasts->toasts()->rowCount(), 0);
    }

    void clearDataKeepsPersistentToasts()
    {
        m_toasts->error(lcTest(), u"stays"_s, QString(), -1, true);
        m_toasts->addCustomToast(
            lcTest(), Toast::Info, u"custom stays"_s, -1, u"x.qml"_s, QString(), {}, true);
        // Same interval of -1 as the toast that stays: the persistent flag decides, not the
        // interval.
        m_toasts->error(lcTest(), u"goes"_s, QString(), -1, false);
        m_toasts->info(lcTest(), u"goes too"_s);
        emit m_fixture->account()->clearData();
        QCOMPARE(texts(m_toasts), QStringList({ u"stays"_s, u"custom stays"_s }));
        // Both remaining toasts are untagged; the lookup gives the first of them, the error toast.
        QCOMPARE(m_toasts->getToastByTag(QString())->getQmlPath(), u"qvComponents/ErrorToast.qml"_s);
        QCOMPARE(shown(m_toasts).constLast()->getQmlPath(), u"x.qml"_s);
    }

    // Expiry belongs to the toast's view component: the controller keeps a toast until removed.
    void controllerStartsNoTimer()
    {
        m_toasts->success(lcTest(), u"short"_s, QString(), 20);
        QTest::qWait(60);
        QCOMPARE(texts(m_toasts), QStringList({ u"short"_s }));
    }

    void restartToast()
    {
        QTest::ignoreMessage(QtInfoMsg, "[Toast] A");
        m_toasts->addRestartToast(u"A"_s);
        m_toasts->addRestartToast(u"B"_s); // no second log line: ignoreMessage would fail on one
        // The second call takes the place of the first toast, so one restart toast exists at a
        // time; with the info colour it lands in the infinite area.
        QCOMPARE(texts(m_toasts), QStringList({ u"B"_s }));
        const ToastPtr toast = shown(m_toasts).first();
        QCOMPARE(toast->getQmlPath(), u"qvComponents/RestartToast.qml"_s);
        QCOMPARE(toast->getColor(), u"#bcdcf5"_s);
        QCOMPARE(texts(m_toasts->infiniteToastProxyModel()), QStringList({ u"B"_s }));
        m_toasts->removeRestartToast();
        QVERIFY(shown(m_toasts).isEmpty());
    }

    void androidPermissionToasts()
    {
        m_toasts->info(lcTest(), u"first"_s, u"android.permission.A"_s);
        m_toasts->info(lcTest(), u"other"_s, u"x"_s);
        m_toasts->info(lcTest(), u"second"_s, u"android.permission.B"_s);
        m_toasts->removeAndroidPermissionToasts();
        QCOMPARE(texts(m_toasts), QStringList({ u"first"_s, u"other"_s }));
    }

    void logLines()
    {
        // An expected message must be announced before the call, and the test fails if it does not
        // come. Calls from QML name their view, which goes into the prefix.
        QTest::ignoreMessage(QtInfoMsg, "[Toast QML:MyView] Saved");
        m_toasts->successQml(u"MyView"_s, u"Saved"_s);
        QTest::ignoreMessage(QtCriticalMsg, "[Toast] Down");
        m_toasts->critical(lcTest(), u"Down"_s);
        QTest::ignoreMessage(QtCriticalMsg, "[Toast QML:V] Bad");
        m_toasts->errorQml(u"V"_s, u"Bad"_s);
        // From QML an error lasts 5000 ms like a direct call on the controller, unlike one raised
        // through the service, which stays.
        QCOMPARE(shown(m_toasts).constLast()->getInterval(), 5000);
        QVERIFY(!shown(m_toasts).constLast()->persistent());
    }

    void filesNotSent()
    {
        // The names of one signal are joined into a single warning: a.pdf and b.png give one text
        // with a comma between them.
        emit m_fixture->account()->conversation()->couldNotSendFiles({ u"a.pdf"_s, u"b.png"_s });
        const ToastPtr toast = shown(m_toasts).value(0);
        QVERIFY(toast);
        QCOMPARE(toast->getMessage(), u"Can not send a.pdf, b.png"_s);
        QCOMPARE(toast->getType(), int(Toast::Warning));
    }

    void proxyFilterAndModelEdges()
    {
        m_toasts->info(lcTest(), u"a"_s);
        ui::ToastProxyModel* info = m_toasts->infoToastProxyModel();
        QSignalSpy filterChanged(info, &ui::ToastProxyModel::filterChanged);
        // The filter x hides the toast; emptying it brings the row back. The second empty value
        // changes nothing but still notifies, hence 3 signals for 3 calls.
        info->setFilter(u"x"_s);
        QCOMPARE(info->rowCount(), 0);
        info->setFilter(QString());
        info->setFilter(QString());
        QCOMPARE(filterChanged.count(), 3);
        QCOMPARE(info->rowCount(), 1);

        // A row outside the model gives a proxy without toast.
        ui::ToastModel* model = m_toasts->toasts();
        QVERIFY(!model->index(5, 0).data(ui::ToastModel::ToastRole).value<data::ui::ToastQmlProxy>().item());
        QCOMPARE(model->roleNames().value(ui::ToastModel::ToastRole), QByteArray("toast"));
        model->removeToast(7);
        QCOMPARE(model->rowCount(), 1);
        // Inserting in front and past the end.
        model->addToast(ToastPtr::create(u""_s, u"front"_s, 1, Toast::Info, QVariantMap(), nullptr), 0);
        // Position 99 lies behind the two rows present and counts as the end.
        model->addToast(ToastPtr::create(u""_s, u"end"_s, 1, Toast::Info, QVariantMap(), nullptr), 99);
        QCOMPARE(texts(m_toasts), QStringList({ u"front"_s, u"a"_s, u"end"_s }));
    }

    void debugModeToast_data()
    {
        QTest::addColumn<bool>("onAtStart");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("expected");
        // Debug mode is on while either side is on, and the toast exists exactly as long. In
        // "client off, server still on" the step { true, false } leaves the server flag set, so
        // the toast stays.
        QTest::newRow("client on") << false << Steps { { false, true } } << 1;
        QTest::newRow("client on, then off") << false << Steps { { false, true }, { false, false } } << 0;
        QTest::newRow("server side alone") << false << Steps { { true, false } } << 1;
        QTest::newRow("client off, server still on")
            << false << Steps { { true, true }, { true, false } } << 1;
        QTest::newRow("on twice") << false << Steps { { false, true }, { true, true } } << 1;
        QTest::newRow("on at start") << true << Steps {} << 1;
        QTest::newRow("on at start, then off") << true << Steps { { false, false } } << 0;
    }

    void debugModeToast()
    {
        QFETCH(bool, onAtStart);
        QFETCH(Steps, steps);
        QFETCH(int, expected);
        data::Environment* environment = m_fixture->account()->environment();
        // Set before the controller exists, so no change signal reaches it: in the "on at start"
        // rows initController() has to raise the toast from the current state.
        environment->setClientSideDebugMode(onAtStart);

        // A controller for this row alone; it goes at the end of the function, so a later row does
        // not get toasts from it as well.
        ui::log::LoggingController controller;
        controller.setRegistry(&m_fixture->registry);
        controller.initController();
        for (const auto& [serverSide, clientSide] : steps) {
            // For { true, true } after { false, true } the server flag changes while the client
            // flag keeps debug mode on, so no second toast may appear.
            environment->setServerSideDebugMode(serverSide);
            environment->setClientSideDebugMode(clientSide);
        }
        // A repeated change signal while debug mode stays on adds no second toast.
        if (environment->debugMode())
            emit environment->debugModeChanged();

        const QList<ToastPtr> toasts = shown(m_toasts);
        QCOMPARE(toasts.size(), expected);
        if (expected) {
            const ToastPtr toast = toasts.first();
            QCOMPARE(toast->getMessage(), u"Debug mode is active"_s);
            QCOMPARE(toast->getTag(), u"debugMode"_s);
            QCOMPARE(toast->getType(), int(Toast::Error));
            QCOMPARE(toast->getInterval(), -1);
            QCOMPARE(toast->getQmlPath(), u"qvComponents/DebugModeToast.qml"_s);
            // Persistent, so clearing the data does not hide it while debug mode is on.
            QVERIFY(toast->persistent());
        }
    }

private:
    StoreFixture* m_fixture = nullptr;
    ui::ToastController* m_toasts = nullptr;
};

QTEST_MAIN(TestToastController)
#include "tst_toastcontroller.moc"
