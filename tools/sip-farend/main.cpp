// sip-farend: a SIP user agent for the softphone tests and the demo (see FarEndAgent). Reads
// commands from standard input, one per line, and writes its reports to standard output:
//   ready | registration <None|Progress|Ok|Cleared|Failed> <code>
//   call <n> <State> code=<c> dir=<in|out> remote=<uri> [x-test=[..]] [replaces=<n>] [enc=<SRTP|none>]
//        [callid=<SIP Call-ID>]
//   dtmf <n> <digit> | transfer <n> <State>
//   stats <n> sent=<packets> recv=<packets> enc=<SRTP|none> codec=<name> muted=<0|1>
//   ok <command> | error <text>
#include "FarEndAgent.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({
        { QStringLiteral("data-dir"), QStringLiteral("Directory of the core's files"),
            QStringLiteral("dir") },
        { QStringLiteral("user"), QStringLiteral("SIP user"), QStringLiteral("user") },
        { QStringLiteral("password"), QStringLiteral("SIP password"), QStringLiteral("password") },
        { QStringLiteral("registrar"), QStringLiteral("Registrar URI"), QStringLiteral("uri") },
        { QStringLiteral("proxy"), QStringLiteral("Proxy URI"), QStringLiteral("uri") },
        { QStringLiteral("play"),
            QStringLiteral("WAV file played into calls (a 660 Hz tone is written there when it is missing)"),
            QStringLiteral("file") },
        { QStringLiteral("record"), QStringLiteral("WAV file of what calls receive"),
            QStringLiteral("file") },
        { QStringLiteral("auto"), QStringLiteral("ring, answer or none"), QStringLiteral("mode"),
            QStringLiteral("ring") },
        { QStringLiteral("log"), QStringLiteral("The library's log on standard error") },
    });
    parser.process(app);

    qv::farend::FarEndAgent::Options options;
    options.dataDirectory = parser.value(QStringLiteral("data-dir"));
    options.user = parser.value(QStringLiteral("user"));
    options.password = parser.value(QStringLiteral("password"));
    options.registrar = parser.value(QStringLiteral("registrar"));
    options.proxy = parser.value(QStringLiteral("proxy"));
    options.playFile = parser.value(QStringLiteral("play"));
    options.recordFile = parser.value(QStringLiteral("record"));
    options.autoMode = parser.value(QStringLiteral("auto"));
    options.logToStderr = parser.isSet(QStringLiteral("log"));

    qv::farend::FarEndAgent agent(options);
    if (!agent.start())
        return 1;
    QObject::connect(&agent, &qv::farend::FarEndAgent::quitRequested, &app, &QCoreApplication::quit);

    QByteArray input;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // The test went away.
            QCoreApplication::quit();
            return;
        }
        input.append(buffer, n);
        qsizetype end;
        while ((end = input.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(input.left(end)).trimmed();
            input.remove(0, end + 1);
            agent.command(line);
        }
    });
    return app.exec();
}
