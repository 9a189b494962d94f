#include "support/HeadlessBrowser.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace testsupport {

QString HeadlessBrowser::executable()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

HeadlessBrowser::HeadlessBrowser(QSize windowSize)
    : m_windowSize(windowSize)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_process, &QProcess::readyReadStandardError, this,
        [this] { m_output += m_process.readAllStandardError(); });
    connect(&m_process, &QProcess::finished, this, [this] { m_closed = true; });
    connect(&m_socket, &QWebSocket::disconnected, this, [this] { m_closed = true; });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.contains(QLatin1String("id")))
            m_answers.insert(message.value(QLatin1String("id")).toInt(), message);
    });
}

HeadlessBrowser::~HeadlessBrowser()
{
    m_socket.abort();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool HeadlessBrowser::open(const QUrl& url, int timeoutMs)
{
    const QString program = executable();
    if (program.isEmpty()) {
        m_error = QStringLiteral("chromium is not installed");
        return false;
    }
    // Two fake cameras, so that a page can switch between them.
    QStringList arguments { QStringLiteral("--headless"),
        QStringLiteral("--use-fake-device-for-media-stream=device-count=2"),
        QStringLiteral("--use-fake-ui-for-media-stream"),
        QStringLiteral("--user-data-dir=") + m_profile.path(),
        QStringLiteral("--remote-debugging-address=127.0.0.1"), QStringLiteral("--remote-debugging-port=0"),
        QStringLiteral("--window-size=%1,%2").arg(m_windowSize.width()).arg(m_windowSize.height()),
        // Host candidates as addresses: nothing on this machine answers the names that stand in
        // for them.
        QStringLiteral("--disable-features=WebRtcHideLocalIpsWithMdns"), QStringLiteral("--no-first-run"),
        QStringLiteral("--mute-audio") };
    // The browser refuses to start its sandbox as root (containers and CI run as root).
    if (::geteuid() == 0)
        arguments.append(QStringLiteral("--no-sandbox"));
    arguments.append(url.toString());
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("chromium did not start: ") + m_process.errorString();
        return false;
    }
    // The port of its choice, written once it listens.
    QFile portFile(QDir(m_profile.path()).filePath(QStringLiteral("DevToolsActivePort")));
    int port = 0;
    const bool listening = QTest::qWaitFor(
        [&] {
            if (m_process.state() == QProcess::NotRunning || !portFile.open(QIODevice::ReadOnly))
                return m_process.state() == QProcess::NotRunning;
            port = portFile.readLine().trimmed().toInt();
            portFile.close();
            return port > 0;
        },
        timeoutMs);
    if (!listening || port <= 0) {
        m_error = QStringLiteral("chromium opened no debugging port: ")
            + QString::fromLocal8Bit(m_output.right(2000));
        return false;
    }
    QString socketUrl;
    if (!QTest::qWaitFor([&] { return !(socketUrl = pageSocketUrl(url, port)).isEmpty(); }, timeoutMs)) {
        m_error = QStringLiteral("chromium shows no page of %1").arg(url.toString());
        return false;
    }
    return connectTo(socketUrl, timeoutMs);
}

bool HeadlessBrowser::attach(int devToolsPort, const QRegularExpression& address, int timeoutMs)
{
    QString socketUrl;
    if (!QTest::qWaitFor(
            [&] { return !(socketUrl = pageSocketUrl(address, devToolsPort)).isEmpty(); }, timeoutMs)) {
        m_error = QStringLiteral("no page of %1 on the debugging port %2")
                      .arg(address.pattern())
                      .arg(devToolsPort);
        return false;
    }
    return connectTo(socketUrl, timeoutMs);
}

bool HeadlessBrowser::connectTo(const QString& socketUrl, int timeoutMs)
{
    m_socket.open(QUrl(socketUrl));
    if (!QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, timeoutMs)) {
        m_error = QStringLiteral("no debugging connection to the page: ") + m_socket.errorString();
        return false;
    }
    return true;
}

QString HeadlessBrowser::pageSocketUrl(const QUrl& page, int devToolsPort)
{
    const QString prefix = page.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    return pageSocketUrl(
        QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)), devToolsPort);
}

QString HeadlessBrowser::pageSocketUrl(const QRegularExpression& address, int devToolsPort)
{
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = network.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(devToolsPort))));
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000)) {
        reply->deleteLater();
        return QString();
    }
    const QJsonArray targets = QJsonDocument::fromJson(reply->readAll()).array();
    reply->deleteLater();
    for (const QJsonValue& target : targets) {
        const QJsonObject object = target.toObject();
        const QString url = object.value(QLatin1String("url")).toString();
        if (object.value(QLatin1String("type")).toString() == QLatin1String("page")
            && address.match(url).hasMatch()) {
            m_pageUrl = url;
            return object.value(QLatin1String("webSocketDebuggerUrl")).toString();
        }
    }
    return QString();
}

QJsonObject HeadlessBrowser::command(const QString& method, const QJsonObject& params, int timeoutMs)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return {};
    const int id = m_nextId++;
    const QJsonObject message { { QStringLiteral("id"), id }, { QStringLiteral("method"), method },
        { QStringLiteral("params"), params } };
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    if (!QTest::qWaitFor([this, id] { return m_answers.contains(id) || m_closed; }, timeoutMs))
        return {};
    return m_answers.take(id);
}

QJsonValue HeadlessBrowser::evaluate(const QString& expression, int timeoutMs)
{
    const QJsonObject answer = command(QStringLiteral("Runtime.evaluate"),
        { { QStringLiteral("expression"), expression }, { QStringLiteral("returnByValue"), true },
            { QStringLiteral("awaitPromise"), true }, { QStringLiteral("userGesture"), true } },
        timeoutMs);
    const QJsonObject result = answer.value(QLatin1String("result")).toObject();
    if (result.contains(QLatin1String("exceptionDetails"))) {
        m_error = result.value(QLatin1String("exceptionDetails"))
                      .toObject()
                      .value(QLatin1String("text"))
                      .toString();
        return QJsonValue(QJsonValue::Undefined);
    }
    return result.value(QLatin1String("result")).toObject().value(QLatin1String("value"));
}

bool HeadlessBrowser::waitFor(const QString& expression, int timeoutMs)
{
    // Asked again after a pause that lets the page and the servers work in between.
    return QTest::qWaitFor(
        [&] {
            if (m_closed)
                return false;
            if (evaluate(QStringLiteral("!!(%1)").arg(expression)).toBool())
                return true;
            QTest::qWait(50);
            return false;
        },
        timeoutMs);
}

bool HeadlessBrowser::resize(QSize size)
{
    const QJsonObject answer = command(QStringLiteral("Emulation.setDeviceMetricsOverride"),
        { { QStringLiteral("width"), size.width() }, { QStringLiteral("height"), size.height() },
            { QStringLiteral("deviceScaleFactor"), 1 }, { QStringLiteral("mobile"), false } },
        10000);
    return answer.contains(QLatin1String("result"));
}

bool HeadlessBrowser::blockUrls(const QStringList& patterns)
{
    if (!command(QStringLiteral("Network.enable"), {}, 10000).contains(QLatin1String("result")))
        return false;
    return command(QStringLiteral("Network.setBlockedURLs"),
        { { QStringLiteral("urls"), QJsonArray::fromStringList(patterns) } }, 10000)
        .contains(QLatin1String("result"));
}

bool HeadlessBrowser::screenshot(const QString& path)
{
    const QJsonObject answer = command(QStringLiteral("Page.captureScreenshot"),
        { { QStringLiteral("format"), QStringLiteral("png") } }, 15000);
    const QByteArray png = QByteArray::fromBase64(
        answer.value(QLatin1String("result")).toObject().value(QLatin1String("data")).toString().toLatin1());
    QFile file(path);
    return !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}

} // namespace testsupport
