#pragma once

#include "ReportLines.h"

#include <QHostAddress>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace qv::test {

// kamailio as SIP registrar and proxy for one test host (pbx<n>.quvera.test on 127.0.0.<n>): UDP
// and TCP on port 5060, TLS on 5061 with a certificate of the test authority naming the host.
// Every user's password is password() ("secret"); the user "overload" gets 503 with
// Retry-After: 120; an INVITE to "moved-<user>" gets 302 to <user> of the same host; with a
// fallback user, an INVITE to a user who is not registered goes to that user instead. The fixture
// starts kamailio as its child and ends it by its process id.
//
// What kamailio sees is reported in lines that the fixture collects, e.g.
//   REGISTER user=1001 proto=tls ua=[...] contact=[...] expires=[300] authuser=[1001] authorization=[...]
//   REGISTER-CHALLENGE user=1001 proto=tls authorization=[]
//   REGISTER-503 user=overload proto=tls
//   REQUEST method=INVITE from=1001 to=2001 ruri=2001 proto=tls ua=[...] refer-to=[...] offhook=[...]
//           body=[v=0\r\n...]
//   REPLY status=200 method=INVITE proto=tls body=[...]
//   FALLBACK ruri=sip:... user=farend
//   NOT-FOUND ruri=sip:...
class SipRegistrar : public QObject
{
    Q_OBJECT

public:
    explicit SipRegistrar(int hostNumber, QObject* parent = nullptr);
    ~SipRegistrar() override;

    // Prepares the host (certificate, trust, hosts entry), writes the configuration and starts
    // kamailio; true once it serves.
    bool start(int timeoutMs = 20000);
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    QString errorString() const { return m_error; }

    QString hostName() const { return m_hostName; }
    QHostAddress address() const { return m_address; }
    QString password() const { return m_password; }
    // Before start(): the password of every user (default "secret").
    void setPassword(const QString& password) { m_password = password; }
    // Before start(): the registered user that takes the INVITEs to users who are not registered
    // (default none: they get 404).
    void setFallbackUser(const QString& user) { m_fallbackUser = user; }
    // "sip:<host>", "sip:<host>;transport=tls", "sip:<user>@<host>"
    QString registrarUri() const;
    QString proxyUri() const;
    QString userUri(const QString& user) const;

    // The report lines, without the "QVSIP " mark.
    ReportLines& lines() { return m_lines; }
    // Waits for the next report line that matches (see ReportLines::waitFor).
    QRegularExpressionMatch waitForLine(const QRegularExpression& pattern, int timeoutMs = 10000);

private:
    void readOutput();

    int m_hostNumber;
    QString m_hostName;
    QHostAddress m_address;
    QString m_password = QStringLiteral("secret");
    QString m_fallbackUser;
    QTemporaryDir m_runDirectory;
    QProcess m_process;
    QByteArray m_buffer;
    ReportLines m_lines;
    QString m_error;
};

} // namespace qv::test
