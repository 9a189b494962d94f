#include "platform/GlobalHotKeys.h"
#include "service/platform/PlatformService.h"
#include "support/StoreFixture.h"
#include "ui/shortcut/ShortcutController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Global hot keys that record what is held under each name.
class RecordingHotKeys : public platform::GlobalHotKeys
{
public:
    bool isAvailable() const override { return true; }
    bool registerHotKey(const QString& name, const QString& sequence) override
    {
        held.insert(name, sequence);
        return true;
    }
    void unregisterHotKey(const QString& name) override { held.remove(name); }

    QMap<QString, QString> held;
};

const QStringList ACTIONS { u"clickToDial"_s, u"appMini"_s, u"appNormal"_s, u"appExpanded"_s, u"dial"_s,
    u"closeCurrentConversation"_s, u"openRoster"_s, u"openJournal"_s, u"openPhonebook"_s, u"openStart"_s,
    u"openSettings"_s, u"smartOffhook"_s, u"showWindow"_s };

const QStringList DEFAULTS { u"Ctrl+Shift+D"_s, u"Ctrl+1"_s, u"Ctrl+2"_s, u"Ctrl+3"_s, u"Ctrl+D"_s,
    u"Ctrl+W"_s, u"Alt+H"_s, u"Alt+J"_s, u"Alt+T"_s, u"Ctrl+F"_s, u"Alt+S"_s, u"Ctrl+Alt+P"_s,
    u"Ctrl+Alt+S"_s };

} // namespace

// The user's keyboard shortcuts: loading, storing, the system-wide three, conflicts and reset.
class TestShortcutController : public QObject
{
    Q_OBJECT

private:
    QStringList values() const
    {
        QStringList result;
        for (const QString& action : ACTIONS)
            result << m_shortcuts->property(action.toLatin1()).toString();
        return result;
    }

    QList<QSharedPointer<data::ui::Toast>> toasts() const { return m_toasts->toasts()->getToasts(); }

    void connecting()
    {
        m_fixture->account()->setConnectionState(data::Account::ConnectionSyncing);
        m_fixture->account()->setConnectionState(data::Account::ConnectionConnecting);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        service::Registry& registry = m_fixture->registry;
        auto hotKeys = std::make_unique<RecordingHotKeys>();
        m_hotKeys = hotKeys.get();
        registry.add(new service::PlatformService(std::move(hotKeys)));
        registry.add(new ui::QuveraTheme);
        m_toasts = new ui::ToastController;
        registry.add(m_toasts);
        m_toasts->setRegistry(&registry);
        m_toasts->initController();
        m_shortcuts = new ui::ShortcutController;
        registry.add(m_shortcuts);
        m_shortcuts->setRegistry(&registry);
        m_shortcuts->initController();
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        m_fixture->settings->deleteAny(u"shortcuts~"_s);
        connecting();
        m_toasts->toasts()->clear();
    }

    void defaultsAfterTheFirstConnection()
    {
        QVERIFY(m_fixture->account()->environment()->shortcutControllerAvailable());
        QCOMPARE(values(), DEFAULTS);
        for (const QString& action : ACTIONS) {
            QCOMPARE(m_shortcuts->property((action + u"Default"_s).toLatin1()).toString(),
                DEFAULTS.at(ACTIONS.indexOf(action)));
        }
        const QMap<QString, QString> expected { { u"clickToDial"_s, u"Ctrl+Shift+D"_s },
            { u"smartOffhook"_s, u"Ctrl+Alt+P"_s }, { u"showWindow"_s, u"Ctrl+Alt+S"_s } };
        QCOMPARE(m_hotKeys->held, expected);
        QVERIFY(toasts().isEmpty());
    }

    void conflicts_data()
    {
        QTest::addColumn<QStringList>("writes"); // action=sequence, in order
        QTest::addColumn<QString>("expected"); // the toast, empty for none
        QTest::newRow("dial as the roster")
            << QStringList { u"dial=Alt+H"_s } << uR"(Shortcut "Dial" conflicts with "Open contacts")"_s;
        QTest::newRow("system-wide first")
            << QStringList { u"openSettings=Ctrl+Alt+P"_s }
            << uR"(Shortcut "Smart off-hook" conflicts with "Open settings")"_s;
        QTest::newRow("two disabled")
            << QStringList { u"dial=disabled"_s, u"openStart=disabled"_s } << QString();
        QTest::newRow("case counts") << QStringList { u"dial=alt+h"_s } << QString();
        QTest::newRow("two empty") << QStringList { u"dial="_s, u"openStart="_s } << QString();
    }

    void conflicts()
    {
        QFETCH(QStringList, writes);
        QFETCH(QString, expected);
        for (const QString& write : writes) {
            const QStringList parts = write.split(u'=');
            QVERIFY(m_shortcuts->setProperty(parts.at(0).toLatin1(), parts.at(1)));
        }
        if (expected.isEmpty()) {
            QVERIFY(toasts().isEmpty());
            return;
        }
        QCOMPARE(toasts().size(), 1);
        QCOMPARE(toasts().first()->getMessage(), expected);
        QCOMPARE(toasts().first()->getType(), int(data::ui::Toast::Warning));
        QCOMPARE(toasts().first()->getInterval(), 5000);
        // Reported, not refused.
        const QString last = writes.last();
        QCOMPARE(
            m_shortcuts->property(last.section(u'=', 0, 0).toLatin1()).toString(), last.section(u'=', 1));
    }

    void writesPersistAndRegister()
    {
        QSignalSpy dialChanged(m_shortcuts, &ui::ShortcutController::dialChanged);
        m_shortcuts->setDial(m_shortcuts->dial());
        QCOMPARE(dialChanged.count(), 1); // an unchanged value still notifies

        m_shortcuts->setShowWindow(u"disabled"_s);
        QVERIFY(!m_hotKeys->held.contains(u"showWindow"_s));
        QCOMPARE(m_fixture->settings->getValueAsString(u"shortcuts~showWindow"_s), u"disabled"_s);

        m_shortcuts->setClickToDial(u"Meta+K"_s);
        QCOMPARE(m_hotKeys->held.value(u"clickToDial"_s), u"Meta+K"_s);

        // Empty drops the stored key and the hot key; the default returns at the next connection.
        m_shortcuts->setOpenStart(QString());
        m_shortcuts->setSmartOffhook(QString());
        QCOMPARE(m_fixture->settings->getValueAsString(u"shortcuts~openStart"_s, u"<none>"_s), u"<none>"_s);
        QVERIFY(!m_hotKeys->held.contains(u"smartOffhook"_s));
        connecting();
        QCOMPARE(m_shortcuts->openStart(), u"Ctrl+F"_s);
        QCOMPARE(m_shortcuts->showWindow(), u"disabled"_s);
        QCOMPARE(m_hotKeys->held.value(u"smartOffhook"_s), u"Ctrl+Alt+P"_s);
        QCOMPARE(m_hotKeys->held.value(u"clickToDial"_s), u"Meta+K"_s);
    }

    void resetAll()
    {
        m_shortcuts->setDial(u"Ctrl+K"_s);
        m_shortcuts->setShowWindow(u"disabled"_s);
        m_fixture->settings->setString(u"shortcuts~unknown"_s, u"x"_s);
        m_toasts->toasts()->clear();
        QList<QSignalSpy*> spies;
        for (const QString& action : ACTIONS) {
            const QMetaObject* meta = m_shortcuts->metaObject();
            const QMetaMethod notify
                = meta->property(meta->indexOfProperty(action.toLatin1())).notifySignal();
            spies << new QSignalSpy(m_shortcuts, notify);
        }
        m_shortcuts->resetAll();
        for (QSignalSpy* spy : std::as_const(spies))
            QCOMPARE(spy->count(), 1);
        qDeleteAll(spies);
        QCOMPARE(values(), DEFAULTS);
        QCOMPARE(m_fixture->settings->getValueAsString(u"shortcuts~unknown"_s, u"<none>"_s), u"<none>"_s);
        QCOMPARE(m_hotKeys->held.value(u"showWindow"_s), u"Ctrl+Alt+S"_s);
        QCOMPARE(toasts().size(), 1);
        QCOMPARE(toasts().first()->getMessage(), u"Shortcuts have been reset to default"_s);
        QCOMPARE(toasts().first()->getType(), int(data::ui::Toast::Success));
    }

    void nativeText()
    {
        QCOMPARE(m_shortcuts->sequenceToNative(u"Ctrl+Shift+D"_s), u"Ctrl+Shift+D"_s);
        QCOMPARE(m_shortcuts->sequenceToNative(u"Alt+H"_s), u"Alt+H"_s);
    }

    // A key pressed in the settings view becomes the portable text that is stored; a modifier on
    // its own is not a sequence yet, and modifiers outside the four are dropped.
    void sequenceFromKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter") << int(Qt::Key_D) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                << u"Ctrl+Shift+D"_s;
        QTest::newRow("function key") << int(Qt::Key_F9) << int(Qt::AltModifier) << u"Alt+F9"_s;
        QTest::newRow("no modifier") << int(Qt::Key_F5) << 0 << u"F5"_s;
        QTest::newRow("meta") << int(Qt::Key_P) << int(Qt::MetaModifier | Qt::AltModifier) << u"Meta+Alt+P"_s;
        QTest::newRow("keypad modifier dropped")
            << int(Qt::Key_5) << int(Qt::ControlModifier | Qt::KeypadModifier) << u"Ctrl+5"_s;
        QTest::newRow("backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << u"Shift+Tab"_s;
        QTest::newRow("modifier alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << QString();
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QString();
        QTest::newRow("unknown") << int(Qt::Key_unknown) << 0 << QString();
    }

    void sequenceFromKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        QCOMPARE(m_shortcuts->sequenceFromKey(key, modifiers), expected);
    }

    // A press of a system-wide shortcut reaches the platform service's listeners.
    void pressesArrive()
    {
        const QSharedPointer<service::PlatformService> platform
            = m_fixture->registry.get<service::PlatformService>();
        QSignalSpy pressed(platform.data(), &service::PlatformService::globalShortcutPressed);
        emit m_hotKeys->pressed(u"showWindow"_s);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toString(), u"showWindow"_s);
    }

private:
    StoreFixture* m_fixture = nullptr;
    RecordingHotKeys* m_hotKeys = nullptr;
    ui::ToastController* m_toasts = nullptr;
    ui::ShortcutController* m_shortcuts = nullptr;
};

QTEST_MAIN(TestShortcutController)
#include "tst_shortcutcontroller.moc"
