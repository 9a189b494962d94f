#include "support/PulseServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace testsupport {

PulseServer::PulseServer() = default;

PulseServer::~PulseServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}

QString PulseServer::serverAddress() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("pulse/native"));
}

bool PulseServer::start(const QList<QPair<QString, QString>>& sinks)
{
    QFile script(m_dir.filePath(QStringLiteral("server.pa")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("load-module module-native-protocol-unix auth-anonymous=1\n");
    for (const auto& sink : sinks)
        script.write(QStringLiteral(
            "load-module module-null-sink sink_name=%1 sink_properties=device.description=%2\n")
                         .arg(sink.first, sink.second)
                         .toUtf8());
    script.close();
    QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(m_dir.path(), owner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"), QStringLiteral("-F"),
            script.fileName() });
    if (!m_server.waitForStarted(5000))
        return false;
    const QString socket = m_dir.filePath(QStringLiteral("pulse/native"));
    if (!QTest::qWaitFor(
            [&] { return QFileInfo::exists(socket) || m_server.state() == QProcess::NotRunning; }, 10000)
        || m_server.state() == QProcess::NotRunning)
        return false;
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    qputenv("PULSE_SERVER", serverAddress().toUtf8());
    bool ok = false;
    // The server answers once its modules are loaded.
    const bool answered = QTest::qWaitFor(
        [&] {
            pactl({ QStringLiteral("info") }, &ok);
            return ok;
        },
        10000);
    return answered;
}

QString PulseServer::pactl(const QStringList& arguments, bool* ok) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), serverAddress());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("pactl"), arguments);
    const bool finished = process.waitForFinished(10000);
    const bool good = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = good;
    return good ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

int PulseServer::loadModule(const QStringList& arguments)
{
    bool ok = false;
    const QString output = pactl(QStringList { QStringLiteral("load-module") } + arguments, &ok);
    return ok ? output.trimmed().toInt() : -1;
}

int PulseServer::plugSink(const QString& name, const QString& description)
{
    return loadModule({ QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + name,
        QStringLiteral("sink_properties=device.description=") + description });
}

int PulseServer::plugSource(const QString& name, const QString& description)
{
    return loadModule({ QStringLiteral("module-null-source"), QStringLiteral("source_name=") + name,
        QStringLiteral("description=") + description });
}

bool PulseServer::unplug(int module)
{
    bool ok = false;
    pactl({ QStringLiteral("unload-module"), QString::number(module) }, &ok);
    return ok;
}

int PulseServer::sinkIndex(const QString& name) const
{
    // "<index>\t<name>\t<driver>\t<format>\t<state>" per sink.
    const QStringList lines
        = pactl({ QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks") })
              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() > 1 && fields.at(1) == name)
            return fields.at(0).toInt();
    }
    return -1;
}

QStringList PulseServer::sinkInputSinks() const
{
    return streamDevices(QStringLiteral("sink"));
}

QStringList PulseServer::sourceOutputSources() const
{
    return streamDevices(QStringLiteral("source"));
}

QStringList PulseServer::streamDevices(const QString& kind) const
{
    // "Sink Input #3" blocks, each with a line "Sink: <index>" ("Source Output #4" blocks with
    // "Source: <index>").
    QHash<int, QString> names;
    const QStringList devices
        = pactl({ QStringLiteral("list"), QStringLiteral("short"), kind + QLatin1Char('s') })
              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : devices) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() > 1)
            names.insert(fields.at(0).toInt(), fields.at(1));
    }
    const bool sinks = kind == QLatin1String("sink");
    QStringList result;
    const QRegularExpression deviceLine(
        QStringLiteral("^\\s*%1:\\s*(\\d+)\\s*$").arg(sinks ? "Sink" : "Source"),
        QRegularExpression::MultilineOption);
    const QString listing = pactl(
        { QStringLiteral("list"), sinks ? QStringLiteral("sink-inputs") : QStringLiteral("source-outputs") });
    auto matches = deviceLine.globalMatch(listing);
    while (matches.hasNext())
        result << names.value(matches.next().captured(1).toInt());
    return result;
}

} // namespace testsupport
