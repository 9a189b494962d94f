/*
 * Runs kamailio as a child process on a test host's address and collects the marked lines of its
 * log as reports. Starting prepares the host's certificate, fills two configuration templates,
 * launches kamailio and blocks until it reports READY; a failure on the way leaves its reason in
 * the error string. Incoming output is cut into lines, those without the mark are dropped, and the
 * rest go to the list that the waits read. Password and fallback user are copied into the
 * configuration at the start, so a later change has no effect on a running server.
 */
#include "SipRegistrar.h"

#include "TestCertificateAuthority.h"

#include <QFile>

namespace qv::test {

namespace {

// A template that cannot be opened comes back empty, which start() then reports as a configuration
// that was not written.
QString readTemplate(const QString& name)
{
    QFile file(QStringLiteral(QV_SIP_REGISTRAR_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Zero bytes written still count as success; a failed open or a write result of -1 does not.
bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

} // namespace

SipRegistrar::SipRegistrar(int hostNumber, QObject* parent)
    : QObject(parent)
    , m_hostNumber(hostNumber)
    , m_hostName(pbxsim::TestCertificateAuthority::testHostName(hostNumber))
    , m_address(pbxsim::TestCertificateAuthority::testAddress(hostNumber))
{
    // The -E option sends the log to standard error, so both channels are merged for readOutput()
    // to see the reports.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &SipRegistrar::readOutput);
}

SipRegistrar::~SipRegistrar()
{
    stop();
}

QString SipRegistrar::registrarUri() const
{
    return QStringLiteral("sip:") + m_hostName;
}

QString SipRegistrar::proxyUri() const
{
    return QStringLiteral("sip:%1;transport=tls").arg(m_hostName);
}

QString SipRegistrar::userUri(const QString& user) const
{
    return QStringLiteral("sip:%1@%2").arg(user, m_hostName);
}

bool SipRegistrar::start(int timeoutMs)
{
    // A second call while kamailio runs changes nothing and does not wait for READY again.
    if (isRunning())
        return true;
    pbxsim::TestCertificateAuthority authority;
    // The host is prepared before its key and certificate paths go into the TLS configuration
    // below.
    if (authority.prepareHost(m_hostName, m_address).isNull()) {
        m_error = QStringLiteral("Test host not prepared: ") + authority.errorString();
        return false;
    }
    if (!m_runDirectory.isValid()) {
        m_error = QStringLiteral("No run directory");
        return false;
    }
    const QString tlsConfig = m_runDirectory.filePath(QStringLiteral("tls.cfg"));
    const QString config = m_runDirectory.filePath(QStringLiteral("kamailio.cfg"));
    QString tls = readTemplate(QStringLiteral("tls.cfg.in"));
    tls.replace(QLatin1String("@KEY@"), authority.keyPath(m_hostName));
    tls.replace(QLatin1String("@CERTIFICATE@"), authority.certificatePath(m_hostName));
    QString kamailio = readTemplate(QStringLiteral("kamailio.cfg.in"));
    kamailio.replace(QLatin1String("@ADDRESS@"), m_address.toString());
    kamailio.replace(QLatin1String("@HOST@"), m_hostName);
    kamailio.replace(QLatin1String("@TLS_CFG@"), tlsConfig);
    kamailio.replace(QLatin1String("@PASSWORD@"), m_password);
    kamailio.replace(QLatin1String("@FALLBACK_USER@"), m_fallbackUser);
    if (tls.isEmpty() || kamailio.isEmpty() || !writeFile(tlsConfig, tls) || !writeFile(config, kamailio)) {
        m_error = QStringLiteral("Configuration not written");
        return false;
    }

    // A half line left from an earlier run would otherwise be joined to the first output of this
    // one.
    m_lines.clear();
    m_buffer.clear();
    // -DD: stay in the foreground (so the fixture owns the process); -E: log to standard error.
    m_process.start(QStringLiteral("kamailio"),
        { QStringLiteral("-f"), config, QStringLiteral("-P"),
            m_runDirectory.filePath(QStringLiteral("kamailio.pid")), QStringLiteral("-Y"),
            m_runDirectory.path(), QStringLiteral("-DD"), QStringLiteral("-E") });
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("kamailio did not start: ") + m_process.errorString();
        return false;
    }
    // A started process does not serve yet, so the READY report decides. If kamailio exits before
    // it, the finished signal ends the wait without sitting out the timeout.
    if (!waitForLine(QRegularExpression(QStringLiteral("^READY$")), timeoutMs).hasMatch()) {
        m_error = QStringLiteral("kamailio did not come up");
        stop();
        return false;
    }
    return true;
}

void SipRegistrar::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM to kamailio's main process, which ends its workers.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void SipRegistrar::readOutput()
{
    m_buffer += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_buffer.left(end));
        m_buffer.remove(0, end + 1);
        // Text before the mark is cut off with it: in "log: QVSIP READY" the mark is at 5, so the
        // report starts at 11 and reads "READY".
        const qsizetype mark = line.indexOf(QLatin1String("QVSIP "));
        if (mark < 0)
            continue;
        QString report = line.mid(mark + 6);
        // Bodies come base64-encoded (one log line each); the report shows them decoded, their
        // line breaks written as "\\r\\n".
        static const QRegularExpression body(QStringLiteral("body=\\[([A-Za-z0-9+/=]*)\\]"));
        const QRegularExpressionMatch match = body.match(report);
        if (match.hasMatch()) {
            const QString decoded = QString::fromUtf8(QByteArray::fromBase64(match.captured(1).toLatin1()))
                                        .replace(QLatin1String("\r"), QLatin1String("\\r"))
                                        .replace(QLatin1String("\n"), QLatin1String("\\n"));
            // Replacing by position touches the captured text alone, so "body=[YQ==] x" becomes
            // "body=[a] x".
            report.replace(match.capturedStart(1), match.capturedLength(1), decoded);
        }
        m_lines.append(report);
    }
}

QRegularExpressionMatch SipRegistrar::waitForLine(const QRegularExpression& pattern, int timeoutMs)
{
    const bool running = m_process.state() != QProcess::NotRunning;
    return m_lines.waitFor(pattern, running ? timeoutMs : 0, &m_process, &QProcess::finished);
}

} // namespace qv::test
