#include "support/StoreFixture.h"
#include "ui/ToastController.h"
#include "ui/log/LoggingController.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcTest, "test.toasts")

// Debug-mode changes in order: server side, client side.
using Steps = QList<QPair<bool, bool>>;

QList<data::ui::Toast*> shown(const ui::ToastController* controller)
{
    QList<data::ui::Toast*> toasts;
    for (QObject* object : controller->toasts()->objectList())
        toasts << qobject_cast<data::ui::Toast*>(object);
    return toasts;
}

QStringList texts(const ui::ToastController* controller)
{
    QStringList result;
    for (const data::ui::Toast* toast : shown(controller))
        result << toast->text();
    return result;
}

} // namespace

// The toast controller, the toasts that services raise through the toast service and the toast
// of the debug-mode controller.
class TestToastController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        m_toasts = new ui::ToastController;
        m_fixture->registry.add(m_toasts);
        m_toasts->setRegistry(&m_fixture->registry);
        m_toasts->initController();
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        data::Environment* environment = m_fixture->account()->environment();
        environment->setClientSideDebugMode(false);
        environment->setServerSideDebugMode(false);
        m_toasts->toasts()->clear(true);
    }

    void tagsReplaceEarlierToasts_data()
    {
        QTest::addColumn<QString>("firstTag");
        QTest::addColumn<QString>("secondTag");
        QTest::addColumn<QStringList>("expected");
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
        m_toasts->addCustomToast(
            lcTest(), data::ui::Toast::Info, u"first"_s, -1, QString(), firstTag, {}, false);
        m_toasts->addCustomToast(
            lcTest(), data::ui::Toast::Info, u"second"_s, -1, QString(), secondTag, {}, false);
        QCOMPARE(texts(m_toasts), expected);
    }

    void toastCarriesItsValues()
    {
        const QVariantMap options { { u"key"_s, 1 } };
        QTest::ignoreMessage(QtInfoMsg, "broken"); // logged on the category
        m_toasts->addCustomToast(lcTest(), data::ui::Toast::Critical, u"broken"_s, -1,
            u"qvComponents/X.qml"_s, u"t"_s, options, true);
        const data::ui::Toast* toast = shown(m_toasts).value(0);
        QVERIFY(toast);
        QCOMPARE(toast->type(), data::ui::Toast::Critical);
        QCOMPARE(toast->tag(), u"t"_s);
        QCOMPARE(toast->interval(), -1);
        QCOMPARE(toast->qmlPath(), u"qvComponents/X.qml"_s);
        QCOMPARE(toast->options(), options);
        QVERIFY(toast->persistent());
        QCOMPARE(toast->color(), data::ui::Toast::colorForType(data::ui::Toast::Critical));
        QVERIFY(toast->color() != data::ui::Toast::colorForType(data::ui::Toast::Success));
    }

    void removeByTag()
    {
        for (const QString& tag : { u"a"_s, u"b"_s, QString() })
            m_toasts->addCustomToast(lcTest(), data::ui::Toast::Info, tag, -1, QString(), tag, {}, false);
        m_toasts->removeByTag(u"a"_s);
        QCOMPARE(texts(m_toasts), QStringList({ u"b"_s, QString() }));
        m_toasts->removeByTag(u"nothing"_s);
        QCOMPARE(m_toasts->toasts()->count(), 2);
    }

    void closeKeepsPersistentToasts()
    {
        m_toasts->addCustomToast(
            lcTest(), data::ui::Toast::Info, u"stays"_s, -1, QString(), QString(), {}, true);
        m_toasts->addCustomToast(
            lcTest(), data::ui::Toast::Info, u"goes"_s, -1, QString(), QString(), {}, false);
        const QList<data::ui::Toast*> toasts = shown(m_toasts);
        for (data::ui::Toast* toast : toasts)
            m_toasts->close(toast);
        QCOMPARE(texts(m_toasts), QStringList({ u"stays"_s }));
    }

    void intervalTimesOut()
    {
        m_toasts->addCustomToast(
            lcTest(), data::ui::Toast::Success, u"short"_s, 20, QString(), QString(), {}, false);
        m_toasts->addCustomToast(
            lcTest(), data::ui::Toast::Success, u"forever"_s, -1, QString(), QString(), {}, false);
        QCOMPARE(m_toasts->toasts()->count(), 2);
        QTRY_COMPARE(texts(m_toasts), QStringList({ u"forever"_s }));
    }

    void toastServiceErrorIsShown()
    {
        // Every failed write of a full disk raises the same toast; the user sees one.
        for (int i = 0; i < 2; ++i) {
            emit m_fixture->toasts->error(
                lcTest(), u"Failed to store data, disk is nearly full"_s, u"diskfull"_s, -1, false);
        }
        const QList<data::ui::Toast*> toasts = shown(m_toasts);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->type(), data::ui::Toast::Error);
        QCOMPARE(toasts.first()->tag(), u"diskfull"_s);
        QCOMPARE(toasts.first()->qmlPath(), u"qvComponents/ErrorToast.qml"_s);
        QCOMPARE(toasts.first()->interval(), -1);
        QVERIFY(!toasts.first()->persistent());
    }

    void debugModeToast_data()
    {
        QTest::addColumn<bool>("onAtStart");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("expected");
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
        environment->setClientSideDebugMode(onAtStart);

        ui::log::LoggingController controller;
        controller.setRegistry(&m_fixture->registry);
        controller.initController();
        for (const auto& [serverSide, clientSide] : steps) {
            environment->setServerSideDebugMode(serverSide);
            environment->setClientSideDebugMode(clientSide);
        }
        // A repeated change signal while debug mode stays on adds no second toast.
        if (environment->debugMode())
            emit environment->debugModeChanged();

        const QList<data::ui::Toast*> toasts = shown(m_toasts);
        QCOMPARE(toasts.size(), expected);
        if (expected) {
            const data::ui::Toast* toast = toasts.first();
            QCOMPARE(toast->text(), u"Debug mode is active"_s);
            QCOMPARE(toast->tag(), u"debugMode"_s);
            QCOMPARE(toast->type(), data::ui::Toast::Error);
            QCOMPARE(toast->interval(), -1);
            QCOMPARE(toast->qmlPath(), u"qvComponents/DebugModeToast.qml"_s);
            QVERIFY(toast->persistent());
        }
    }

private:
    StoreFixture* m_fixture = nullptr;
    ui::ToastController* m_toasts = nullptr;
};

QTEST_MAIN(TestToastController)
#include "tst_toastcontroller.moc"
