#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace testsupport {

// An X server of its own (Xvfb) on a display it picks; ends with the object, by its process id.
class XServer
{
public:
    explicit XServer(const QString& screen = QStringLiteral("1280x720x24"));
    ~XServer();

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", empty when the server did not start.
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

// Runs a tool of the X display (xdotool, xclip) with the text on its standard input; whether it
// ended well within ten seconds.
bool runXTool(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray());

// Runs a program and gives its standard output, trimmed; ok tells whether it ended well within
// timeoutMs (it is ended when it takes longer).
QString runTool(
    const QString& program, const QStringList& arguments, bool* ok = nullptr, int timeoutMs = 30000);
inline QString xdotool(const QStringList& arguments, bool* ok = nullptr, int timeoutMs = 30000)
{
    return runTool(QStringLiteral("xdotool"), arguments, ok, timeoutMs);
}

// A window's position and size as the X server has them; null when xdotool cannot tell.
QRect geometryOf(const QString& window);

} // namespace testsupport
