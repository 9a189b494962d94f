// The proxy settings and the proxy service: the details loaded from options and stored settings,
// the stored password in its protected form, the settings page's port check, and a real HTTP
// proxy (tinyproxy on 127.0.0.228) through which the client signs in and stays online against
// the simulator on 127.0.0.227, until the user removes it and the client goes direct at once.
#include "../../service/connection/ConnectionFixture.h"
#include "support/HttpProxy.h"
#include "ui/auth/LoginController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/platform/ProxyController.h"
#include "ui/theme/QuveraTheme.h"
#include "util/net/ProxyDetector.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QNetworkProxy>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThreadPool>
#include <QValidator>

using namespace Qt::StringLiterals;
using Stored = QMap<QString, QString>;

namespace {

constexpr int hostNumber = 227;
const QString proxyAddress = u"127.0.0.228"_s;
constexpr quint16 proxyPort = 8888;
const QString proxyUser = u"proxyuser"_s;
const QString proxyPassword = u"Tunnel-Pw-4711"_s;

// Every log line of the program, for the checks of what the log shows.
QMutex logMutex;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&logMutex);
        logLines << message;
    }
    previousHandler(type, context, message);
}

QStringList loggedLines(const QString& containing)
{
    QMutexLocker lock(&logMutex);
    return logLines.filter(containing);
}

// The stored password deciphered by openssl: the plain bytes, or empty when openssl fails.
QByteArray opensslDecrypt(const QString& hexText)
{
    const QByteArray key
        = QCryptographicHash::hash(u"k9#Tq\u00a7r2!Wm@x7\u00a7b"_s.toUtf8(), QCryptographicHash::Md5);
    QProcess openssl;
    openssl.start(u"openssl"_s,
        { u"enc"_s, u"-d"_s, u"-aes-128-cbc"_s, u"-nopad"_s, u"-K"_s, QString::fromLatin1(key.toHex()),
            u"-iv"_s, u"3b8e05f1a6c2d9470e5f8e4b6c3d2e90"_s });
    if (!openssl.waitForStarted())
        return {};
    openssl.write(QByteArray::fromHex(hexText.toLatin1()));
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return openssl.exitCode() == 0 ? openssl.readAllStandardOutput() : QByteArray();
}

} // namespace

class TestProxySettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    ui::ProxyController* controller = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;

    data::Environment* environment() const { return f->account()->environment(); }
    service::SettingsStore* settings() const { return f->registry.get<service::SettingsStore>().data(); }
    service::ProxyService* proxies() const { return f->registry.get<service::ProxyService>().data(); }

    std::unique_ptr<QObject> openPage(const QString& path = u"app/mainContent/settings/ProxySettings.qml"_s)
    {
        QQmlComponent component(m_engine.get(), QUrl(u"qrc:/qt/qml/"_s + path));
        std::unique_ptr<QObject> page(component.create());
        if (!page)
            qWarning() << component.errorString();
        return page;
    }
    static QObject* child(QObject* page, const char* name)
    {
        return page->findChild<QObject*>(QLatin1String(name));
    }
    static void type(QObject* page, const char* field, const QString& text)
    {
        child(page, field)->setProperty("text", text);
    }
    static bool applyEnabled(QObject* page)
    {
        return child(page, "applyProxySettings")->property("enabled").toBool();
    }
    static void apply(QObject* page)
    {
        QVERIFY(applyEnabled(page));
        QVERIFY(QMetaObject::invokeMethod(child(page, "applyProxySettings"), "clicked"));
    }

    // The options of the command line, as given to the client.
    static void parseOptions(const QStringList& options)
    {
        QVERIFY(service::SettingsStore::cmdLineParser()->parse(QStringList { u"quveraClient"_s } + options));
    }

    void storeSettings(const QMap<QString, QString>& stored)
    {
        settings()->deleteAny(u"proxyDetails~"_s);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QVERIFY(settings()->setString(it.key(), it.value()));
        // The secrets are read again from the settings table, as at a start.
        f->secrets->load();
        QVERIFY(f->secrets->isLoaded());
    }

private Q_SLOTS:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(captureLog);
        QLoggingCategory::setFilterRules(u"service.ProxyService.info=true"_s);
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        QTRY_VERIFY(f->secrets->isLoaded());
        // The controller as the client has it, without the views' host.
        controller = new ui::ProxyController;
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->configure();
        controller->initController();

        auto* theme = new ui::QuveraTheme;
        f->registry.add(theme);
        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        ui::ViewSingletons::publish(m_engine.get(), u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(m_engine.get(), u"ProxyController"_s, controller);
        ui::ViewSingletons::publish(m_engine.get(), u"QuveraTheme"_s, theme);
        // The sign-in's controller, which the sign-in's proxy page tells when the user is done there.
        auto* login = new ui::LoginController;
        f->registry.add(login);
        login->setRegistry(&f->registry);
        login->initController();
        ui::ViewSingletons::publish(m_engine.get(), u"LoginController"_s, login);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        f.reset();
        qInstallMessageHandler(previousHandler);
    }

    // The details that the environment holds after the store became ready: each from the command
    // line, else from the settings table, else the default; the password from the command line
    // unless that is empty, else the stored one.
    void detailsAreLoaded_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("configured");

        const QString storedPassword = service::SecretStore::proxyCipher(nullptr).encrypt(u"stored-pw"_s);
        const QMap<QString, QString> stored { { u"proxyDetails~server"_s, u"proxy.example.com"_s },
            { u"proxyDetails~port"_s, u"8080"_s }, { u"proxyDetails~user"_s, u"bob"_s },
            { u"proxyDetails~password"_s, storedPassword } };

        QTest::newRow("nothing stored") << QMap<QString, QString>() << QStringList() << QString() << 3128
                                        << QString() << QString() << false;
        QTest::newRow("stored") << stored << QStringList() << u"proxy.example.com"_s << 8080 << u"bob"_s
                                << u"stored-pw"_s << true;
        QTest::newRow("server 0 is none")
            << QMap<QString, QString> { { u"proxyDetails~server"_s, u"0"_s } } << QStringList() << u"0"_s
            << 3128 << QString() << QString() << false;
        QTest::newRow("options win") << stored
                                     << QStringList { u"--proxyServer"_s, u"other.example.com"_s,
                                            u"--proxyPort"_s, u"9000"_s, u"--proxyPassword"_s,
                                            u"option-pw"_s }
                                     << u"other.example.com"_s << 9000 << u"bob"_s << u"option-pw"_s << true;
        QTest::newRow("empty password option keeps the stored one")
            << stored << QStringList { u"--proxyPassword"_s, QString() } << u"proxy.example.com"_s << 8080
            << u"bob"_s << u"stored-pw"_s << true;
        // A port the proxy cannot have is refused, not cut to its low 16 bits (70000 would be 4464).
        QTest::newRow("port above 65535")
            << QMap<QString, QString> { { u"proxyDetails~port"_s, u"70000"_s } } << QStringList() << QString()
            << 3128 << QString() << QString() << false;
        QTest::newRow("port option above 65535")
            << stored << QStringList { u"--proxyPort"_s, u"65536"_s } << u"proxy.example.com"_s << 3128
            << u"bob"_s << u"stored-pw"_s << true;
        QTest::newRow("port not a number")
            << QMap<QString, QString> { { u"proxyDetails~port"_s, u"http"_s } } << QStringList() << QString()
            << 3128 << QString() << QString() << false;
    }

    void detailsAreLoaded()
    {
        QFETCH(Stored, stored);
        QFETCH(QStringList, options);
        QFETCH(QString, server);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, configured);
        parseOptions(options);
        storeSettings(stored);
        // What the controller and the service do when the store becomes ready at a start.
        QVERIFY(QMetaObject::invokeMethod(controller, "onStoreReady"));

        QCOMPARE(environment()->proxyDetailsServer(), server);
        QCOMPARE(int(environment()->proxyDetailsPort()), port);
        QCOMPARE(environment()->proxyDetailsUser(), user);
        QCOMPARE(environment()->proxyDetailsPassword(), password);
        QCOMPARE(service::ProxyService::hasConfiguredProxyServer(*environment()), configured);
        proxies()->onProxySettingsChanged();
        const QNetworkProxy inUse = proxies()->proxy();
        QCOMPARE(inUse.type(), configured ? QNetworkProxy::HttpProxy : QNetworkProxy::NoProxy);
        if (configured) {
            QCOMPARE(inUse.hostName(), server);
            QCOMPARE(int(inUse.port()), port);
            QCOMPARE(inUse.password(), password);
            // Applied at once.
            QCOMPARE(QNetworkProxy::applicationProxy(), inUse);
        }
    }

    // A saved password is stored protected (AES-128-CBC as lower-case hexadecimal, which openssl
    // reads back) and comes back unchanged at the next load; the log says only whether there is one.
    void passwordIsStoredProtected_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ascii") << u"s3cret"_s;
        QTest::newRow("outside Latin-1") << u"\u041f\u0430\u0440\u043e\u043b\u044c \u5bc6\u7801"_s;
        QTest::newRow("14 bytes") << u"1234567"_s;
        QTest::newRow("16 bytes") << u"12345678"_s;
        QTest::newRow("30 bytes") << u"123456789012345"_s;
        QTest::newRow("empty") << QString();
    }

    void passwordIsStoredProtected()
    {
        QFETCH(QString, password);
        storeSettings({});
        environment()->setProxyDetailsServer(u"0"_s);
        environment()->setProxyDetailsPort(3128);
        environment()->setProxyDetailsUser(QString());
        environment()->setProxyDetailsPassword(password);
        const int lines = loggedLines(u"wrote updated proxy settings"_s).size();
        controller->persistProxySettings();

        const QString stored = settings()->getValueAsString(u"proxyDetails~password"_s);
        if (password.isEmpty()) {
            QCOMPARE(stored, QString());
        } else {
            QVERIFY(QRegularExpression(u"^([0-9a-f]{32})+$"_s).match(stored).hasMatch());
            QByteArray plain(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
            plain.append(2, '\0');
            plain.append((16 - plain.size() % 16) % 16, '\0');
            QCOMPARE(opensslDecrypt(stored), plain);
        }
        const QStringList written = loggedLines(u"wrote updated proxy settings"_s);
        QCOMPARE(written.size(), lines + 1);
        QVERIFY(written.last().endsWith(
            password.isEmpty() ? u"with password: false"_s : u"with password: true"_s));

        environment()->setProxyDetailsPassword(u"changed in memory"_s);
        f->secrets->load();
        QVERIFY(QMetaObject::invokeMethod(controller, "onStoreReady"));
        QCOMPARE(environment()->proxyDetailsPassword(), password);
    }

    // The port field takes 1 to 65535; anything else is refused with a message, and the details
    // in use stay as they were. Typing lets through up to six digits that do not start with 0.
    void portIsChecked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("typable");
        QTest::newRow("1") << u"1"_s << true << true;
        QTest::newRow("65535") << u"65535"_s << true << true;
        QTest::newRow("empty (the default)") << QString() << true << false;
        QTest::newRow("65536") << u"65536"_s << false << true;
        QTest::newRow("70000") << u"70000"_s << false << true;
        QTest::newRow("0") << u"0"_s << false << false;
        QTest::newRow("not a number") << u"80a"_s << false << false;
        QTest::newRow("seven digits") << u"1000000"_s << false << false;
    }

    void portIsChecked()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(bool, typable);
        environment()->setProxyDetailsPort(3128);
        std::unique_ptr<QObject> page = openPage();
        QVERIFY(page);
        auto* validator
            = qvariant_cast<QValidator*>(child(page.get(), "proxyPortField")->property("validator"));
        QVERIFY(validator);
        QString typed = text;
        int position = int(typed.size());
        QCOMPARE(validator->validate(typed, position) == QValidator::Acceptable, typable);
        type(page.get(), "proxyPortField", text);
        QCOMPARE(applyEnabled(page.get()), accepted);
        QCOMPARE(child(page.get(), "proxyPortError")->property("visible").toBool(), !accepted);
        QVERIFY(QMetaObject::invokeMethod(page.get(), "apply"));
        QCOMPARE(int(environment()->proxyDetailsPort()), accepted && !text.isEmpty() ? text.toInt() : 3128);
    }

    // The sign-in page's port field takes one to six digits, the first not 0; a number beyond
    // 65535 is typed, then refused by the save button.
    void signInPortFieldTakesDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("1") << u"1"_s << true;
        QTest::newRow("65535") << u"65535"_s << true;
        QTest::newRow("six digits") << u"999999"_s << true;
        QTest::newRow("seven digits") << u"1000000"_s << false;
        QTest::newRow("0") << u"0"_s << false;
        QTest::newRow("leading 0") << u"0808"_s << false;
        QTest::newRow("not a number") << u"80a"_s << false;
        QTest::newRow("sign") << u"+80"_s << false;
    }

    void signInPortFieldTakesDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        std::unique_ptr<QObject> page = openPage(u"app/auth/AuthProxySettings.qml"_s);
        QVERIFY(page);
        QObject* field = child(page.get(), "portField");
        QVERIFY(field);
        field->setProperty("text", text);
        QCOMPARE(field->property("acceptableInput").toBool(), acceptable);
    }

    // The password field of either proxy page never holds the stored password: it starts empty and
    // says that one is stored. Saving without typing keeps the stored password, a typed one replaces
    // it, "Remove" forgets it; the field then shows what is stored now, and the next start loads it.
    void passwordFieldShowsOnlyThatOneIsStored_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("expected");
        const struct
        {
            const char* name;
            QString path;
            QString field;
            QString button;
        } pages[] = { { "settings", u"app/mainContent/settings/ProxySettings.qml"_s, u"proxyPasswordField"_s,
                          u"applyProxySettings"_s },
            { "sign-in", u"app/auth/AuthProxySettings.qml"_s, u"passwordField"_s, u"saveButton"_s } };
        for (const auto& page : pages) {
            QTest::addRow("%s, kept", page.name)
                << page.path << page.field << page.button << QString() << false << u"stored-pw"_s;
            QTest::addRow("%s, replaced", page.name)
                << page.path << page.field << page.button << u"new-pw"_s << false << u"new-pw"_s;
            QTest::addRow("%s, removed", page.name)
                << page.path << page.field << page.button << QString() << true << QString();
        }
    }

    void passwordFieldShowsOnlyThatOneIsStored()
    {
        QFETCH(QString, path);
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(bool, removed);
        QFETCH(QString, expected);
        storeSettings({ { u"proxyDetails~password"_s,
            service::SecretStore::proxyCipher(nullptr).encrypt(u"stored-pw"_s) } });
        QVERIFY(QMetaObject::invokeMethod(controller, "onStoreReady"));
        QCOMPARE(environment()->proxyDetailsPassword(), u"stored-pw"_s);

        std::unique_ptr<QObject> page = openPage(path);
        QVERIFY(page);
        QObject* passwordField = page->findChild<QObject*>(field);
        QVERIFY(passwordField);
        QObject* input = passwordField->findChild<QObject*>(u"passwordInput"_s);
        QObject* remove = passwordField->findChild<QObject*>(u"removePassword"_s);
        QVERIFY(input && remove);
        QCOMPARE(input->property("text").toString(), QString());
        QCOMPARE(input->property("placeholderText").toString(), u"Password stored"_s);
        QVERIFY(remove->property("visible").toBool());
        // No text of the page holds the password.
        for (const QObject* object : page->findChildren<QObject*>())
            QVERIFY(!object->property("text").toString().contains(u"stored-pw"_s));

        if (!typed.isEmpty())
            input->setProperty("text", typed);
        if (removed)
            QVERIFY(QMetaObject::invokeMethod(remove, "clicked"));
        QObject* save = page->findChild<QObject*>(button);
        QVERIFY(save && save->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(save, "clicked"));

        QCOMPARE(environment()->proxyDetailsPassword(), expected);
        QCOMPARE(input->property("text").toString(), QString());
        QCOMPARE(passwordField->property("stored").toBool(), !expected.isEmpty());
        QCOMPARE(input->property("placeholderText").toString(),
            expected.isEmpty() ? QString() : u"Password stored"_s);
        environment()->setProxyDetailsPassword(u"changed in memory"_s);
        f->secrets->load();
        QVERIFY(QMetaObject::invokeMethod(controller, "onStoreReady"));
        QCOMPARE(environment()->proxyDetailsPassword(), expected);
    }

    // Set on the page, the proxy carries the sign-in and the WebSocket: the proxy opens tunnels to
    // the server, and the client stays online through them. Removed on the page, the client leaves
    // the proxy at once: the application's proxy is none, the connection is made again directly,
    // and it no longer depends on the proxy.
    void signsInThroughTheProxy()
    {
        storeSettings({});
        proxies()->onProxySettingsChanged();
        testsupport::HttpProxy proxy;
        QVERIFY2(
            proxy.start(proxyAddress, proxyPort, proxyUser, proxyPassword), qPrintable(proxy.errorString()));

        std::unique_ptr<QObject> page = openPage();
        QVERIFY(page);
        type(page.get(), "proxyServerField", proxyAddress);
        type(page.get(), "proxyPortField", QString::number(proxyPort));
        type(page.get(), "proxyUserField", proxyUser);
        type(page.get(), "proxyPasswordField", proxyPassword);
        apply(page.get());
        QCOMPARE(
            child(page.get(), "proxyMessage")->property("text").toString(), u"Proxy settings applied."_s);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), proxyAddress);
        QCOMPARE(QNetworkProxy::applicationProxy().user(), proxyUser);

        QVERIFY(f->goOnline());
        QVERIFY(f->roundTrip());
        // The sign-in request and the WebSocket, each through a tunnel of its own.
        const QString server = f->sim->hostName();
        QVERIFY2(proxy.tunnels().count(server) >= 2, qPrintable(proxy.log()));
        QVERIFY(f->roundTrip());
        QCOMPARE(f->state(), u"FastForward"_s);

        // Removed: direct at once.
        const int tunnels = proxy.tunnels().size();
        QSignalSpy states(f->machine, &service::TransportStateMachine::stateEntered);
        type(page.get(), "proxyServerField", QString());
        apply(page.get());
        QCOMPARE(child(page.get(), "proxyMessage")->property("text").toString(),
            u"Proxy removed, connecting directly."_s);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        QTRY_VERIFY_WITH_TIMEOUT(states.count() >= 2 && f->state() == u"FastForward"_s, 20000);
        QVERIFY(f->roundTrip());
        QCOMPARE(proxy.tunnels().size(), tunnels);
        proxy.stop();
        QVERIFY(f->roundTrip());
        QCOMPARE(f->state(), u"FastForward"_s);

        // The log names the proxy by its address, never with its credentials.
        QVERIFY(!loggedLines(u"Applying configured proxy settings globally: http://127.0.0.228:8888"_s)
                     .isEmpty());
        QCOMPARE(loggedLines(proxyPassword), QStringList());
        QCOMPARE(loggedLines(proxyUser + u":"_s), QStringList());
    }

    // Without a configured proxy the system is asked for the login server's proxy (here through
    // https_proxy); a configured proxy hides it, and removing the configured one applies the
    // detected one at once. A login server "0.0.0.0" asks nothing.
    void detectedProxy()
    {
        qputenv("https_proxy", "http://127.0.0.229:3129");
        storeSettings({});
        proxies()->onProxySettingsChanged();
        environment()->setLoginDetailsServer(u"0.0.0.0"_s);
        environment()->setLoginDetailsServer(f->sim->hostName());
        QTRY_COMPARE(proxies()->detectedProxy().hostName(), u"127.0.0.229"_s);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(loggedLines(u"query OS proxy settings, for: https://0.0.0.0"_s), QStringList());
        QCOMPARE(proxies()->proxy(), proxies()->detectedProxy());
        QCOMPARE(QNetworkProxy::applicationProxy(), proxies()->detectedProxy());

        environment()->setProxyDetailsServer(u"proxy.example.com"_s);
        environment()->setProxyDetailsPort(8080);
        controller->persistProxySettings();
        QCOMPARE(proxies()->proxy().hostName(), u"proxy.example.com"_s);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), u"proxy.example.com"_s);

        environment()->setProxyDetailsServer(QString());
        controller->persistProxySettings();
        QCOMPARE(proxies()->proxy().hostName(), u"127.0.0.229"_s);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), u"127.0.0.229"_s);

        // The direct route: no proxy for the application, the proxy in use still reported.
        QSignalSpy updated(proxies(), &service::ProxyService::proxyUpdated);
        proxies()->updateApplicationProxy(false);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().at(0).toBool(), false);
        QCOMPARE(updated.first().at(1).value<QNetworkProxy>().hostName(), u"127.0.0.229"_s);
        qunsetenv("https_proxy");
    }

    void cleanup() { parseOptions({}); }
};

QTEST_MAIN(TestProxySettings)
#include "tst_proxysettings.moc"
