#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/blfset/KeyDefinition.h"
#include "data/journal/JournalEntry.h"
#include "service/contact/ContactService.h"
#include "service/platform/PlatformService.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/action/ActionsController.h"
#include "ui/call/OutboundRuleController.h"
#include "ui/chat/ChatController.h"
#include "ui/chat/ChatListController.h"
#include "ui/client/ClientController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/device/DeviceController.h"
#include "ui/fax/FaxController.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/phonebook/PhonebookController.h"
#include "ui/profile/ProfileController.h"
#include "ui/renderer/RendererController.h"
#include "ui/request/UIRequestController.h"
#include "ui/roster/RosterController.h"
#include "ui/shortcut/ShortcutController.h"
#include "ui/support/SupportInformationController.h"
#include "ui/text/TextConverter.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWindow>

namespace {

Q_LOGGING_CATEGORY(lcToastTest, "test.toasts")

// A registry with the QML engine set up as at start-up, before the main view is loaded.
struct Frame
{
    Frame()
    {
        // What the main window controller asks of the registry.
        auto* platform = new service::PlatformService();
        platform->setPriority(5);
        registry.add(platform);
        auto* settings = new service::SettingsStore();
        settings->setPriority(10);
        registry.add(settings);
        registry.add(new ui::MainFormController());
        auto* loader = new ui::UILoader();
        loader->setPriority(20);
        registry.add(loader);
        auto* toasts = new ui::ToastController();
        toasts->setPriority(21);
        registry.add(toasts);
        auto* toastService = new service::ToastService();
        toastService->setPriority(22);
        registry.add(toastService);
        auto* theme = new ui::QuveraTheme();
        theme->setPriority(100);
        registry.add(theme);
        auto* converter = new ui::TextConverter();
        converter->setPriority(101);
        registry.add(converter);
        // The header's device chooser: no account signed in, no devices.
        auto* devices = new ui::DeviceController();
        devices->setPriority(102);
        registry.add(devices);
        registry.initServices();
        // The contacts column: the roster's stores and the contact service are there, not started
        // (no account signed in, nothing stored, no connection).
        registry.add(new service::store::RosterStore());
        registry.add(new service::store::RoleStore());
        registry.add(new service::ContactService());
        auto* roster = new ui::RosterController();
        registry.add(roster);
        roster->setRegistry(&registry);
        roster->initController();
        // The presence profiles' controller, bare: the views only look its status colours and icons up.
        ui::ViewSingletons::publish(
            loader->getContext()->engine(), QStringLiteral("ProfileController"), &profiles);
        // The phonebooks' controller, bare: the contacts area opens on the phonebooks, none chosen.
        ui::ViewSingletons::publish(
            loader->getContext()->engine(), QStringLiteral("PhonebookController"), &phonebooks);
        // The main layout's other controllers, bare: no account signed in, nothing to list.
        QQmlEngine* engine = loader->getContext()->engine();
        ui::ViewSingletons::publish(engine, QStringLiteral("ChatListController"), &chats);
        ui::ViewSingletons::publish(engine, QStringLiteral("JournalController"), &journal);
        ui::ViewSingletons::publish(engine, QStringLiteral("FaxController"), &fax);
        // The calls view's action buttons: no actions configured.
        ui::ViewSingletons::publish(engine, QStringLiteral("ActionsController"), &actions);
        ui::ViewSingletons::publish(engine, QStringLiteral("DeviceController"), devices);
        ui::ViewSingletons::publish(engine, QStringLiteral("RosterController"), roster);
        // The window's shortcuts, requests, chat input and debug toast read
        // these: bare, as before the account signs in. (Compiled views read a missing one as null.)
        ui::ViewSingletons::publish(engine, QStringLiteral("ShortcutController"), &shortcuts);
        ui::ViewSingletons::publish(engine, QStringLiteral("UIRequestController"), &requests);
        ui::ViewSingletons::publish(engine, QStringLiteral("ChatController"), &chat);
        ui::ViewSingletons::publish(engine, QStringLiteral("ClientController"), &client);
        ui::ViewSingletons::publish(engine, QStringLiteral("SupportInformationController"), &support);
    }

    ui::UILoader* loader() const { return registry.get<ui::UILoader>().data(); }

    ui::ProfileController profiles;
    PhonebookController phonebooks;
    ui::ChatListController chats;
    ui::JournalController journal;
    ui::FaxController fax;
    ui::ActionsController actions;
    ui::ShortcutController shortcuts;
    ui::UIRequestController requests;
    ui::ChatController chat;
    ui::ClientController client;
    ui::SupportInformationController support;
    service::Registry registry;
};

} // namespace

class TestUILoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qApp->setProperty("RESOURCE_URL", QStringLiteral("qrc:/qt/qml/app/")); }

    void mainViewLoadsOnce()
    {
        Frame frame;
        ui::UILoader* loader = frame.loader();
        // The views reach the loader and the signed-in account as the singletons of their modules,
        // not as root-context properties.
        QQmlEngine* engine = loader->getContext()->engine();
        QCOMPARE(ui::ViewSingletons::published(engine, QStringLiteral("UILoader")), loader);
        QCOMPARE(ui::ViewSingletons::published(engine, QStringLiteral("CurrentAccount")),
            frame.registry.accountShared().data());
        QVERIFY(!loader->getContext()->contextProperty("UILoader").isValid());
        QVERIFY(!loader->getContext()->contextProperty("account").isValid());
        QVERIFY(!loader->main());
        QVERIFY(!loader->mainWindow());

        QSignalSpy started(loader, &ui::UILoader::qmlMainStarted);
        QSignalSpy opened(loader, &ui::UILoader::windowOpened);
        QVERIFY(!loader->startQmlMain());
        QCOMPARE(started.count(), 1);
        QCOMPARE(opened.count(), 1);

        // The never shown root window holds the real main window.
        QObject* root = loader->main();
        QVERIFY(root);
        QVERIFY(!qobject_cast<QWindow*>(root)->isVisible());
        QWindow* mainWindow = loader->mainWindow();
        QVERIFY(mainWindow);
        QVERIFY(mainWindow != root);
        QCOMPARE(opened.first().first().value<QObject*>(), mainWindow);

        QVERIFY(loader->startQmlMain());
        QCOMPARE(started.count(), 1);
        QCOMPARE(opened.count(), 1);
    }

    void openWindowSignalsInOrder()
    {
        Frame frame;
        ui::UILoader* loader = frame.loader();
        QStringList order;
        QQmlComponent* loaded = nullptr;
        connect(loader, &ui::UILoader::componentLoaded, this, [&](QQmlComponent* component) {
            order << QStringLiteral("component");
            loaded = component;
        });
        QObject* opened = nullptr;
        connect(loader, &ui::UILoader::windowOpened, this, [&](QObject* window) {
            order << QStringLiteral("window");
            opened = window;
        });
        QObject* window = loader->openWindow(QStringLiteral("view/MainForm.qml"), this);
        QVERIFY(window);
        QCOMPARE(opened, window);
        QCOMPARE(order, QStringList({ "component", "window" }));
        QCOMPARE(loaded->parent(), this);
        loader->destroyWindow(window);
        QPointer<QObject> guard = window;
        QTRY_VERIFY(!guard);
    }

    void missingComponentEndsProgram()
    {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::MergedChannels);
        helper.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--load-missing") });
        QVERIFY(helper.waitForFinished(30000));
        const QByteArray output = helper.readAll();
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 1);
        QVERIFY2(output.contains("Can't load component: view/NoSuchView.qml"), output.constData());
    }

    void moveEntryToQml()
    {
        Frame frame;
        QObject parent;
        auto* entry = new QObject(&parent);
        frame.loader()->moveEntryToQml(QVariant::fromValue(entry));
        QCOMPARE(entry->parent(), nullptr);
        QCOMPARE(QJSEngine::objectOwnership(entry), QJSEngine::JavaScriptOwnership);
        delete entry;

        // Values that hold no object are ignored.
        frame.loader()->moveEntryToQml(QVariant());
        frame.loader()->moveEntryToQml(QVariant::fromValue<QObject*>(nullptr));
        frame.loader()->moveEntryToQml(QVariant(42));
    }

    // The views' network access follows the account's server: a host that is not the PBX's is
    // refused without a connection; once the environment names that host as the server, a request to
    // it goes out (the marker: a connection to the same local server).
    void viewsLoadOnlyFromThePbxHosts()
    {
        Frame frame;
        QTcpServer remote;
        QVERIFY(remote.listen(QHostAddress(QStringLiteral("127.0.0.77"))));
        const QUrl url(QStringLiteral("http://127.0.0.77:%1/x.png").arg(remote.serverPort()));
        data::Environment* environment = frame.registry.accountShared()->environment();
        environment->setLoginDetailsServer(QStringLiteral("pbx.quvera.test"));
        QNetworkAccessManager* manager = frame.loader()->getEngine()->networkAccessManager();
        QSignalSpy connected(&remote, &QTcpServer::newConnection);

        std::unique_ptr<QNetworkReply> refused(manager->get(QNetworkRequest(url)));
        QSignalSpy refusedDone(refused.get(), &QNetworkReply::finished);
        QVERIFY(refusedDone.wait());
        QCOMPARE(refused->error(), QNetworkReply::ContentAccessDenied);

        environment->setLoginDetailsServer(QStringLiteral("127.0.0.77"));
        std::unique_ptr<QNetworkReply> marker(manager->get(QNetworkRequest(url)));
        QVERIFY(connected.wait());
        QCOMPARE(connected.size(), 1);
        marker->abort();
    }

    // The main view draws every toast, with its own component or the plain one.
    void toastsAreShown()
    {
        Frame frame;
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));
        const QSharedPointer<ui::ToastController> toasts = frame.registry.get<ui::ToastController>();
        toasts->addCustomToast(lcToastTest(), data::ui::Toast::Error, QStringLiteral("Debug mode is active"),
            -1, QStringLiteral("qvComponents/DebugModeToast.qml"), QStringLiteral("debugMode"), {}, true);
        emit frame.registry.get<service::ToastService>()->error(
            lcToastTest(), QStringLiteral("disk full"), QStringLiteral("diskfull"), -1, false);
        toasts->info(lcToastTest(), QStringLiteral("plain"), QString(), -1);

        // The calls view of the main layout shows the outbound route (none selected here).
        auto* routes = new ui::OutboundRuleController(this);
        ui::ViewSingletons::publish(
            frame.loader()->getEngine(), QStringLiteral("OutboundRuleController"), routes);
        QObject* window = frame.loader()->openWindow(QStringLiteral("view/MainForm.qml"), this);
        QVERIFY(window);
        // Error toasts at the top edge, the others at the bottom edge.
        const auto shownIn = [window](const QString& name) {
            QStringList shown;
            auto* column = window->findChild<QQuickItem*>(name);
            QList<QQuickItem*> items = column ? column->childItems() : QList<QQuickItem*>();
            while (!items.isEmpty()) {
                QQuickItem* item = items.takeFirst();
                if (item->property("toast").isValid() && item->property("text").isValid())
                    shown << item->property("text").toString();
                items << item->childItems();
            }
            shown.sort();
            return shown;
        };
        QCOMPARE(shownIn(QStringLiteral("toasts")), QStringList({ "Debug mode is active", "disk full" }));
        QCOMPARE(shownIn(QStringLiteral("bottomToasts")), QStringList({ "plain" }));

        toasts->removeByTag(QStringLiteral("debugMode"));
        QTRY_COMPARE(shownIn(QStringLiteral("toasts")), QStringList({ "disk full" }));
        frame.loader()->destroyWindow(window);
    }

    // The toasts at the bottom edge sit above its edge; while a conversation is open (its input
    // line has a height) they go to the top, clear of its newest messages and its input line, and
    // come back once it closes.
    void toastsKeepClearOfAnOpenConversation()
    {
        Frame frame;
        QQmlEngine* engine = frame.loader()->getEngine();
        // The chats' controller, bare: the window only follows the height of the conversation's input line.
        auto chat = std::make_unique<ui::ChatController>();
        ui::ViewSingletons::publish(engine, QStringLiteral("ChatController"), chat.get());
        ui::ViewSingletons::publish(
            engine, QStringLiteral("OutboundRuleController"), new ui::OutboundRuleController(this));
        frame.registry.get<ui::ToastController>()->info(
            lcToastTest(), QStringLiteral("plain"), QString(), -1);
        auto* window = qobject_cast<QQuickWindow*>(
            frame.loader()->openWindow(QStringLiteral("view/MainForm.qml"), this));
        QVERIFY(window);
        window->resize(1280, 720);
        auto* toasts = window->findChild<QQuickItem*>(QStringLiteral("bottomToasts"));
        QVERIFY(toasts);
        const auto area = [toasts] { return toasts->mapRectToScene(toasts->boundingRect()).toRect(); };
        QTRY_VERIFY(area().height() > 0);
        QTRY_COMPARE(area().bottom() + 1, window->height() - 12);

        // The input line and, above it, the newest message.
        const int inputLine = 90;
        const int newestMessage = 120;
        chat->setInputLineHeight(inputLine);
        QTRY_VERIFY2(area().bottom() < window->height() / 2, qPrintable(QString::number(area().bottom())));
        QVERIFY(area().top() >= 0);
        QVERIFY(!area().intersects(QRect(
            0, window->height() - inputLine - newestMessage, window->width(), inputLine + newestMessage)));

        chat->setInputLineHeight(0);
        QTRY_COMPARE(area().bottom() + 1, window->height() - 12);
        frame.loader()->destroyWindow(window);
    }

    // Once the window has shown its first frame (the first sign-in), the main layout is made in the
    // background: the pane shown stays until the layout is made, then only the layout shows. A pane
    // asked for meanwhile is shown at once, and the layout still being made is dropped.
    void aLayoutMadeAfterTheFirstFrameReplacesThePaneOnceMade()
    {
        Frame frame;
        auto* routes = new ui::OutboundRuleController(this);
        ui::ViewSingletons::publish(
            frame.loader()->getEngine(), QStringLiteral("OutboundRuleController"), routes);
        QObject* window = frame.loader()->openWindow(QStringLiteral("view/MainForm.qml"), this);
        QVERIFY(window);
        ui::MainFormController* controller = frame.registry.get<ui::MainFormController>().data();
        const auto shown = [window] { return window->property("layoutItem").value<QObject*>(); };
        const auto isA = [](QObject* item, const char* type) {
            return item && QByteArray(item->metaObject()->className()).startsWith(type);
        };
        // How many of the two layout loaders are visible, and how many hold or make a pane.
        const auto loaders = [window](bool visible) {
            int count = 0;
            for (const char* name : { "layoutLoader", "nextLayoutLoader" }) {
                auto* loader = window->findChild<QQuickItem*>(QLatin1String(name));
                if (loader && (visible ? loader->isVisible() : loader->property("status").toInt() != 0))
                    ++count;
            }
            return count;
        };
        window->setProperty("firstFrameShown", true);
        emit controller->loadClientSynchronizationPane();
        QPointer<QObject> pane = shown();
        QVERIFY(isA(pane, "ClientSynchronizationPane"));

        // The view asked for with the layout is the one it shows once made.
        emit controller->loadMainLayout();
        emit controller->openView(QStringLiteral("UnknownView"));
        QCOMPARE(controller->layout(), QStringLiteral("MainLayout"));
        QCOMPARE(shown(), pane.data());
        QTRY_VERIFY(isA(shown(), "MainLayout"));
        QTRY_VERIFY(!pane);
        QCOMPARE(loaders(true), 1);
        QCOMPARE(loaders(false), 1);
        QVERIFY(shown()->property("partsInBackground").toBool());
        QTRY_COMPARE(controller->currentView(), QStringLiteral("UnknownView"));
        QTRY_VERIFY(shown()->property("partsReady").toBool());
        QCOMPARE(
            shown()->property("shownView").value<QObject*>()->objectName(), QStringLiteral("UnknownView"));

        // Another request of the layout's own, asked for while it is made again: the last one counts.
        emit controller->loadClientSynchronizationPane();
        emit controller->loadMainLayout();
        emit controller->openView(QStringLiteral("UnknownView"));
        emit controller->openSettings(QStringLiteral("notifications"));
        QTRY_VERIFY(isA(shown(), "MainLayout"));
        QTRY_COMPARE(controller->currentView(), QStringLiteral("SettingsView"));

        // The login pane asked for while the layout is being made: shown at once, and it stays.
        emit controller->loadClientSynchronizationPane();
        emit controller->loadMainLayout();
        emit controller->loadLoginPane();
        QVERIFY(isA(shown(), "LoginPane"));
        QCOMPARE(controller->layout(), QStringLiteral("LoginPane"));
        QCOMPARE(loaders(true), 1);
        QCOMPARE(loaders(false), 1);
        frame.loader()->destroyWindow(window);
        delete routes;
    }

    // A popup's path names a file under the views' root: an app view by its folder, a shared
    // component by the shared module's name.
    void popupsOpenByTheirPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("shared component") << QStringLiteral("qvComponents/RequestPopup.qml")
                                          << QStringLiteral("qrc:/qt/qml/qvComponents/RequestPopup.qml");
        QTest::newRow("app view") << QStringLiteral("call/SelectOutboundRulePopup.qml")
                                  << QStringLiteral("qrc:/qt/qml/app/call/SelectOutboundRulePopup.qml");
    }

    void popupsOpenByTheirPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        Frame frame;
        // The popup's own file and the main form's loading of it warn of nothing.
        QTest::failOnWarning(
            QRegularExpression(QRegularExpression::escape(url) + QStringLiteral("|MainForm.qml")));
        auto* routes = new ui::OutboundRuleController(this);
        ui::ViewSingletons::publish(
            frame.loader()->getEngine(), QStringLiteral("OutboundRuleController"), routes);
        QObject* window = frame.loader()->openWindow(QStringLiteral("view/MainForm.qml"), this);
        QVERIFY(window);
        auto* popupLoader = window->findChild<QQuickItem*>(QStringLiteral("popupLoader"));
        QVERIFY(popupLoader);
        emit frame.registry.get<ui::MainFormController>()->openPopup(path);
        QCOMPARE(popupLoader->property("source").toUrl().toString(), url);
        QTRY_VERIFY(popupLoader->property("item").value<QObject*>());
        frame.loader()->destroyWindow(window);
        delete routes;
    }

    // The types the views import, with their names, refusal texts and values.
    void registeredTypes_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("value");
        QTest::newRow("Account is uncreatable") << QByteArray("import net.quvera.account 1.0\nAccount {}\n")
                                                << "Can't create Account from QML" << 0;
        QTest::newRow("RosterItem is uncreatable")
            << QByteArray("import net.quvera.contacts\nRosterItem {}\n")
            << "RosterItem is an abstract class and not creatable" << 0;
        QTest::newRow("Toast is uncreatable")
            << QByteArray("import net.quvera.shell\nToast {}\n")
            << "A toast can't be created from QML, use ToastController instead" << 0;
        QTest::newRow("Phonecall is uncreatable") << QByteArray("import net.quvera.calls\nPhonecall {}\n")
                                                  << "Can't create Phonecall instance" << 0;
        QTest::newRow("Quvera is uncreatable")
            << QByteArray("import net.quvera.theme 1.0\nQuvera {}\n")
            << "Can't create Instance from Quvera Theme. Please use 'QuveraTheme' or 'Quvera' instances" << 0;
        QTest::newRow("StoreState names the account's values")
            << QByteArray("import QtQml 2.15\nimport net.quvera.account 1.0\n"
                          "QtObject { property int value: StoreState.StoreReady }\n")
            << QString() << int(data::Account::StoreReady);
        QTest::newRow("ConnectionState names the account's values")
            << QByteArray("import QtQml 2.15\nimport net.quvera.account 1.0\n"
                          "QtObject { property int value: ConnectionState.ConnectionSyncing }\n")
            << QString() << int(data::Account::ConnectionSyncing);
        QTest::newRow("RendererMode names the renderer's modes")
            << QByteArray("import QtQml 2.15\nimport net.quvera.shell\n"
                          "QtObject { property int value: RendererMode.OpenGLSoftware }\n")
            << QString() << int(ui::RendererController::OpenGLSoftware);
        QTest::newRow("Guest is uncreatable") << QByteArray("import net.quvera.shell\nGuest {}\n")
                                              << "Can't create Guest from QML, use account" << 0;
        QTest::newRow("JournalEntry names its values by their enumeration")
            << QByteArray("import QtQml 2.15\nimport net.quvera.history\n"
                          "QtObject { property int value: JournalEntry.JournalType.OutboundRedirected }\n")
            << QString() << int(data::JournalEntry::JournalType::OutboundRedirected);
        QTest::newRow("KeyPermission names the key's values")
            << QByteArray("import QtQml 2.15\nimport net.quvera.calls\n"
                          "QtObject { property int value: KeyPermission.ReadWrite }\n")
            << QString() << int(data::KeyDefinition::ReadWrite);
        QTest::newRow("Callback is made by the views")
            << QByteArray("import QtQml 2.15\nimport net.quvera.calls\n"
                          "QtObject { property int value: cb ? 1 : 0; property QtObject cb: Callback {} }\n")
            << QString() << 1;
        QTest::newRow("StatusColorList is uncreatable")
            << QByteArray("import net.quvera.shell\nStatusColorList {}\n")
            << "Can't create StatusColorList from QML" << 0;
        QTest::newRow("StatusIconList is uncreatable")
            << QByteArray("import net.quvera.shell\nStatusIconList {}\n")
            << "Can't create StatusIconList from QML" << 0;
        QTest::newRow("Profile is uncreatable")
            << QByteArray("import net.quvera.shell\nProfile {}\n")
            << "A profile can't be created from QML, use ProfileController instead" << 0;
        QTest::newRow("ProfileTimeTrigger is uncreatable")
            << QByteArray("import net.quvera.shell\nProfileTimeTrigger {}\n")
            << "A profile time trigger can't be created from QML, use ProfileController instead" << 0;
        QTest::newRow("ActionIconList is uncreatable")
            << QByteArray("import net.quvera.settings\nActionIconList {}\n")
            << "Can't create ActionIconList from QML" << 0;
    }

    void registeredTypes()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, error);
        QFETCH(int, value);
        Frame frame;
        QQmlComponent component(frame.loader()->getEngine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (error.isEmpty()) {
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("value").toInt(), value);
        } else {
            QVERIFY(!object);
            QVERIFY2(component.errorString().contains(error), qPrintable(component.errorString()));
        }
    }
};

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--load-missing") == 0) {
        // The settings store reads the command line: the helper's option is one of its own.
        service::SettingsStore::cmdLineParser()->addOption(
            QCommandLineOption(QStringLiteral("load-missing")));
        Frame frame;
        frame.loader()->loadQmlComponent(QStringLiteral("view/NoSuchView.qml"));
        return 0;
    }
    TestUILoader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uiloader.moc"
