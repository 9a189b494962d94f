#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebSocket>

namespace testsupport {

// Debian's chromium without a screen, with two fake cameras and with every media permission
// granted, showing one page of the test's choice and driven through its DevTools protocol on
// loopback. Every wait spins the event loop, so servers in the test's own thread keep answering.
class HeadlessBrowser : public QObject
{
public:
    // The browser's program, empty when it is not installed.
    static QString executable();

    explicit HeadlessBrowser(QSize windowSize = QSize(1280, 720));
    ~HeadlessBrowser() override;

    // Starts the browser on the page and connects to it; false (see errorString()) when either
    // fails within the time.
    bool open(const QUrl& url, int timeoutMs = 30000);
    // Connects to a page that another program shows (a web view with remote debugging on that
    // port): the first page whose address matches; false when none shows up within the time.
    bool attach(int devToolsPort, const QRegularExpression& address, int timeoutMs = 30000);
    // The address of the page it is connected to.
    QString pageUrl() const { return m_pageUrl; }
    // The value of a JavaScript expression in the page (a promise is awaited); an invalid value
    // when it throws or no answer comes.
    QJsonValue evaluate(const QString& expression, int timeoutMs = 10000);
    // Waits until the expression is true in the page.
    bool waitFor(const QString& expression, int timeoutMs);
    // A PNG of the page as it shows now.
    bool screenshot(const QString& path);
    // Requests of the page for addresses that match one of the patterns ("*" for any text) fail
    // from now on, as when the file is missing.
    bool blockUrls(const QStringList& patterns);
    // Lays the page out for another window size.
    bool resize(QSize size);
    // The page closed itself (window.close()) or the browser ended.
    bool pageClosed() const { return m_closed; }
    QString errorString() const { return m_error; }
    // What the browser wrote to its standard error.
    QByteArray output() const { return m_output; }

private:
    QJsonObject command(const QString& method, const QJsonObject& params, int timeoutMs);
    QString pageSocketUrl(const QUrl& page, int devToolsPort);
    QString pageSocketUrl(const QRegularExpression& address, int devToolsPort);
    bool connectTo(const QString& socketUrl, int timeoutMs);

    QSize m_windowSize;
    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_socket;
    QHash<int, QJsonObject> m_answers;
    QByteArray m_output;
    QString m_error;
    QString m_pageUrl;
    int m_nextId = 1;
    bool m_closed = false;
};

} // namespace testsupport
