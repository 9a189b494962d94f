#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "service/platform/PlatformService.h"
#include "support/DeviceFixture.h"
#include "support/StoreFixture.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/shortcut/ShortcutController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The first item under item in the visual tree with that object name (delegates have no QObject
// parent in the tree).
QQuickItem* itemNamed(QQuickItem* item, const QString& name)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

QStringList textsUnder(QQuickItem* item)
{
    QStringList texts;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        texts << child->property("text").toString() << textsUnder(child);
    return texts;
}

} // namespace

// The three system-wide shortcut actions as the main window runs them while it has the focus: its
// shortcuts with the user's sequences reach the main window controller, which takes or ends a call,
// shows or hides the window and dials the selected number.
class TestWindowShortcuts : public QObject
{
    Q_OBJECT

private:
    data::Account* account() const { return m_fixture->account(); }

    // A desk phone, selected, with one call in the given state (none for an empty list).
    data::call::PhonecallPtr setCall(const QString& state, const QString& number = u"201"_s)
    {
        DeviceFixture::setDevices(account(), { DeviceFixture::desk(11, u"desk"_s) });
        account()->devices()->selectDevice(u"desk"_s);
        data::call::PhonecallList* list = account()->calls();
        while (list->rowCount() > 0)
            list->removeById(list->index(0)
                                 .data(data::call::PhonecallList::PhonecallRole)
                                 .value<data::call::PhonecallQmlProxy>()
                                 .item()
                                 ->id());
        if (state.isEmpty())
            return {};
        auto call = data::call::PhonecallPtr::create();
        call->initializeId(1);
        call->setPreferredDevice(account()->devices()->at(u"desk"_s));
        call->setParticipantNumber(number);
        call->setState(state == u"ringing"_s ? data::call::Phonecall::Ringing : data::call::Phonecall::Busy);
        list->addNewCall(call);
        return call;
    }

    // The numbers the selected device was asked to dial.
    QStringList dialled;
    QMetaObject::Connection dialling;
    void recordDialling()
    {
        dialled.clear();
        disconnect(dialling);
        dialling = connect(account()->devices()->selectedDevice().data(), &data::Device::doDial, this,
            [this](const QString& number) { dialled << number; });
    }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (const QSharedPointer<data::ui::Toast>& toast : m_toasts->toasts()->getToasts())
            texts << toast->getMessage();
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        service::Registry& registry = m_fixture->registry;
        registry.add(new service::PlatformService);
        auto* theme = new ui::QuveraTheme;
        registry.add(theme);
        theme->setRegistry(&registry);
        theme->initController();
        ui::registerDataModels();
        m_toasts = new ui::ToastController;
        registry.add(m_toasts);
        m_toasts->setRegistry(&registry);
        m_toasts->initController();
        registry.add(new ui::UILoader);
        m_mainForm = new ui::MainFormController;
        registry.add(m_mainForm);
        m_mainForm->setRegistry(&registry);
        m_mainForm->initController();
        m_mainForm->setLayout(u"MainLayout"_s);
        m_shortcuts = new ui::ShortcutController;
        registry.add(m_shortcuts);
        m_shortcuts->setRegistry(&registry);
        m_shortcuts->initController();
        // The sequences are loaded when the client connects.
        account()->setConnectionState(data::Account::ConnectionConnecting);
        QCOMPARE(m_shortcuts->smartOffhook(), u"Ctrl+Alt+P"_s);

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        QQmlContext* context = m_engine->rootContext();
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, account());
        ui::ViewSingletons::publish(context->engine(), u"MainFormController"_s, m_mainForm);
        ui::ViewSingletons::publish(context->engine(), u"QuveraTheme"_s, theme);
        ui::ViewSingletons::publish(context->engine(), u"ShortcutController"_s, m_shortcuts);
        QQmlComponent component(m_engine.get());
        component.setData(R"(
            import QtQuick
            import "qrc:/qt/qml/app/view"
            import "qrc:/qt/qml/app/mainContent/settings"
            Window {
                id: harness
                width: 400; height: 300
                visible: true
                WindowShortcuts { objectName: "shortcuts"; window: harness }
                ShortcutSettings { objectName: "settingsPage"; width: 800 }
            })",
            QUrl(u"qrc:/test/WindowShortcuts.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
        delete m_fixture;
    }

    void init()
    {
        m_toasts->toasts()->clear();
        account()->setStoreState(data::Account::StoreReady);
        if (!m_window->isVisible())
            m_window->show();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Smart off-hook in the window, with the user's sequence: a ringing call is taken, a connected
    // one ended.
    void smartOffhookInTheWindow_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("request");
        QTest::newRow("ringing") << u"ringing"_s << u"accept"_s;
        QTest::newRow("connected") << u"connected"_s << u"hangup"_s;
    }

    void smartOffhookInTheWindow()
    {
        QFETCH(QString, state);
        QFETCH(QString, request);
        const data::call::PhonecallPtr call = setCall(state);
        QStringList requests;
        connect(
            call.data(), &data::call::Phonecall::doAccept, this, [&requests] { requests << u"accept"_s; });
        connect(
            call.data(), &data::call::Phonecall::doHangup, this, [&requests] { requests << u"hangup"_s; });
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(requests, QStringList { request });

        // A sequence the user chose replaces the default one.
        requests.clear();
        m_shortcuts->setSmartOffhook(u"Ctrl+Shift+F9"_s);
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(m_window.get(), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(requests, QStringList { request });
        m_shortcuts->resetAll();
    }

    // Show window in the window reaches the controller; without the loader's main window (none is
    // loaded here) it brings the window up.
    void showWindowInTheWindow()
    {
        m_mainForm->setMainFormActive(true);
        QSignalSpy shown(m_mainForm, &ui::MainFormController::showMainForm);
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(shown.count(), 1);
    }

    // Click to dial: the selected text (here the clipboard) is dialled in its canonical form on the
    // selected device; text without a number, or the number of the call in progress, is not.
    void clickToDial_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("toasts");
        const QStringList none;
        const QStringList blank { u"You dialed a blank or wrong number"_s };
        QTest::newRow("formatted number")
            << u" +49 (0)30 123456\n"_s << QString() << QStringList { u"004930123456"_s } << none;
        QTest::newRow("extension") << u"201"_s << QString() << QStringList { u"201"_s } << none;
        QTest::newRow("letters") << u"Kaffee"_s << QString() << none << blank;
        QTest::newRow("empty") << QString() << QString() << none << blank;
        QTest::newRow("number of the call") << u"201"_s << u"connected"_s << none << none;
    }

    void clickToDial()
    {
        QFETCH(QString, text);
        QFETCH(QString, call);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, toasts);
        setCall(call);
        recordDialling();
        QGuiApplication::clipboard()->setText(text);
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::keyClick(m_window.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialled, expected);
        QCOMPARE(toastTexts(), toasts);
    }

    // The width shortcuts put the window into the mini, normal or expanded width class with the
    // user's sequence, once the store is ready.
    void widthShortcuts_data()
    {
        const ui::QuveraTheme* theme = m_fixture->registry.get<ui::QuveraTheme>().data();
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("storeReady");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("width");
        QTest::newRow("mini") << u"appMini"_s << true << int(Qt::Key_F5) << theme->appMiniWidth();
        QTest::newRow("normal") << u"appNormal"_s << true << int(Qt::Key_F6) << theme->appExpandedWidth() - 1;
        QTest::newRow("expanded") << u"appExpanded"_s << true << int(Qt::Key_F7)
                                  << theme->appExpandedWidth() + 200;
        QTest::newRow("store not ready") << u"appExpanded"_s << false << int(Qt::Key_F7) << 400;
    }

    void widthShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(bool, storeReady);
        QFETCH(int, key);
        QFETCH(int, width);
        m_window->setWidth(400);
        QTRY_COMPARE(m_window->width(), 400);
        if (!storeReady)
            account()->setStoreState(data::Account::StoreCreating);
        const QString sequence
            = QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key(key)).toString();
        QVERIFY(m_shortcuts->setProperty(name.toLatin1().constData(), sequence));
        QCOMPARE(m_shortcuts->property(name.toLatin1().constData()).toString(), sequence);
        QTest::keyClick(m_window.get(), Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
        // The marker that the press went through the shortcuts: smart off-hook, with its own
        // sequence, reaches the ringing call after it.
        const data::call::PhonecallPtr call = setCall(u"ringing"_s);
        QSignalSpy accepted(call.data(), &data::call::Phonecall::doAccept);
        account()->setStoreState(data::Account::StoreReady);
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(accepted.size(), 1);
        QTRY_COMPARE(m_window->width(), width);
        m_shortcuts->resetAll();
        m_window->setWidth(400);
    }

    // The three are shown in the shortcut settings with their sequences, and a sequence recorded
    // there is taken by the window at once; while it is recorded the keys reach no shortcut.
    void settingsPageShowsAndChangesThem()
    {
        QQuickItem* page = itemNamed(m_window->contentItem(), u"settingsPage"_s);
        QVERIFY(page);
        const QStringList texts = textsUnder(page);
        for (const QString& title : { u"Smart off-hook"_s, u"Show window"_s, u"Click to dial"_s })
            QVERIFY2(texts.contains(title), qPrintable(title));
        const auto shown = [page](const QString& name) {
            const QQuickItem* label = itemNamed(page, u"sequence_"_s + name);
            return label ? label->property("text").toString() : u"<none>"_s;
        };
        QCOMPARE(shown(u"smartOffhook"_s), m_shortcuts->sequenceToNative(u"Ctrl+Alt+P"_s));

        const data::call::PhonecallPtr call = setCall(u"ringing"_s);
        int accepted = 0;
        connect(call.data(), &data::call::Phonecall::doAccept, this, [&accepted] { ++accepted; });
        QVERIFY(QMetaObject::invokeMethod(itemNamed(page, u"change_smartOffhook"_s), "clicked"));
        QCOMPARE(shown(u"smartOffhook"_s), u"Press the keys..."_s);
        QTest::keyClick(m_window.get(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_shortcuts->smartOffhook(), u"Ctrl+Alt+P"_s);
        QCOMPARE(accepted, 0);
        QCOMPARE(shown(u"smartOffhook"_s), m_shortcuts->sequenceToNative(u"Ctrl+Alt+P"_s));

        QVERIFY(QMetaObject::invokeMethod(itemNamed(page, u"change_smartOffhook"_s), "clicked"));
        QTest::keyClick(m_window.get(), Qt::Key_F8, Qt::ControlModifier);
        QCOMPARE(m_shortcuts->smartOffhook(), u"Ctrl+F8"_s);
        QCOMPARE(accepted, 0);
        QTest::keyClick(m_window.get(), Qt::Key_F8, Qt::ControlModifier);
        QCOMPARE(accepted, 1);

        QVERIFY(QMetaObject::invokeMethod(itemNamed(page, u"disable_smartOffhook"_s), "clicked"));
        QCOMPARE(m_shortcuts->smartOffhook(), u"disabled"_s);
        QCOMPARE(shown(u"smartOffhook"_s), u"Disabled"_s);
        QTest::keyClick(m_window.get(), Qt::Key_F8, Qt::ControlModifier);
        QCOMPARE(accepted, 1);
        QVERIFY(QMetaObject::invokeMethod(itemNamed(page, u"default_smartOffhook"_s), "clicked"));
        QCOMPARE(m_shortcuts->smartOffhook(), u"Ctrl+Alt+P"_s);
    }

private:
    StoreFixture* m_fixture = nullptr;
    ui::ToastController* m_toasts = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    ui::ShortcutController* m_shortcuts = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

QTEST_MAIN(TestWindowShortcuts)
#include "tst_windowshortcuts.moc"
