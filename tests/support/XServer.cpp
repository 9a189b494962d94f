/*
 * Ties an Xvfb process to the life of an object and runs command-line tools in processes of their
 * own. The constructor blocks until the server has reported its display or the wait ends, and the
 * destructor blocks until the process is gone or its waits run out. The tool functions set no
 * environment, so a tool inherits DISPLAY from the calling program, not from an XServer object.
 */
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QRegularExpression>

namespace testsupport {

XServer::XServer(const QString& screen)
{
    // The server writes the display number it took to the descriptor given (its stdout).
    m_process.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            screen, QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    QDeadlineTimer deadline(30000);
    // The number may arrive in pieces: "1" and then "2\n" must give ":12", so bytes are gathered
    // until the newline. A server that dies ends the wait early.
    QByteArray number;
    while (!number.contains('\n') && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(200);
        number += m_process.readAllStandardOutput();
    }
    // Without the newline the number may be cut short, so the display stays empty.
    if (number.contains('\n'))
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

XServer::~XServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool runXTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    // xclip stays behind as the selection's owner: its output must not hold the call.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return false;
    if (!input.isEmpty())
        process.write(input);
    // Ends the tool's input once the pending text is written; a tool that reads to the end would
    // otherwise wait on.
    process.closeWriteChannel();
    // The exit code means something only after a normal exit. A tool still running here is killed
    // when process is destroyed.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

QString runTool(const QString& program, const QStringList& arguments, bool* ok, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // What was printed before a timeout is still returned, so a caller that needs whole output
    // must look at ok.
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QRect geometryOf(const QString& window)
{
    const QString shell = xdotool({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window });
    QHash<QString, int> values;
    // The anchors keep out the tool's other lines, such as SCREEN=0; a position may be negative.
    static const QRegularExpression line(
        QStringLiteral("^(X|Y|WIDTH|HEIGHT)=(-?\\d+)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(shell); it.hasNext();) {
        const auto match = it.next();
        values.insert(match.captured(1), match.captured(2).toInt());
    }
    // A failed tool leaves fewer than four values, and a partial rectangle is not passed on.
    if (values.size() != 4)
        return QRect();
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
        values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

} // namespace testsupport
