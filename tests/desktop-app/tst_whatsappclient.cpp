// The client program's WhatsApp views as a user works them, against the PBX simulator program with
// its demo data set (loopback address 127.0.0.246) on an X server of its own (Xvfb, 1920x1080),
// inside a private D-Bus session with gnome-keyring. The client's user script
// (whatsapp_probe.qml) drives the views and writes what they show to the client's log; the
// simulator's log shows what reached the PBX, and client.db (read with sqlite3) what was stored:
// the conversations the simulator pushed listed in the history's WhatsApp tab and in the Sales
// team's pane (shown again when the team view opens again), a text, a file (a multipart upload)
// and a templated message sent to their conversation, screenshots of the pane with the photo's
// preview and of the template popup at 1280x720 and 1920x1080, and an unhandled conversation
// opened: recorded as its annotation, stored, and still handled after a restart of the client,
// whose second opening asks for no mark.
#include "support/ClientProcess.h"
#include "support/Sqlite3.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using testsupport::ClientProcess;
using testsupport::sqlite3;

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
const QString simulatorPath = QStringLiteral(QV_SIMULATOR_PATH);
const QString sourceDir = QStringLiteral(QV_SOURCE_DIR);
const QString host = QStringLiteral("pbx246.quvera.test");
const QString address = QStringLiteral("127.0.0.246");
const QString mia = QStringLiteral("+436641234567");
constexpr int Ceiling = 120000;

// The probe's lines in the client's log, without their prefix, in order.
QStringList probeLines(const QByteArray& log)
{
    QStringList lines;
    static const QRegularExpression line(QStringLiteral("whatsapp-probe: ([^\\n\"]*)"));
    for (auto it = line.globalMatch(QString::fromUtf8(log)); it.hasNext();)
        lines << it.next().captured(1).trimmed();
    return lines;
}

// The records that the simulator received annotation requests for, in order.
QStringList annotatedRecords(const QByteArray& log)
{
    QStringList records;
    static const QRegularExpression request(
        QStringLiteral("updateJournalAnnotationRequest \\{\\s*annotation \\{\\s*record: \"([^\"]+)\""));
    for (auto it = request.globalMatch(QString::fromUtf8(log)); it.hasNext();)
        records << it.next().captured(1);
    return records;
}

} // namespace

class TestWhatsappClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testsupport::XServer> m_server;
    QTemporaryDir m_dir;

    QString userDir() const { return m_dir.filePath(QStringLiteral("user")); }

    // The probe with the run's placeholders filled in, as a file for --script.
    QString probe(const QString& phase, const QString& shots, const QString& file)
    {
        QFile source(sourceDir + QStringLiteral("/tests/desktop-app/whatsapp_probe.qml"));
        if (!source.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(source.readAll());
        text.replace(QStringLiteral("@PHASE@"), phase)
            .replace(QStringLiteral("@SHOTS@"), shots)
            .replace(QStringLiteral("@FILE@"), file);
        const QString path = m_dir.filePath(QStringLiteral("probe-%1.qml").arg(phase));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
            return {};
        return path;
    }

    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = sqlite3(userDir() + QStringLiteral("/client.db"), sql, &ok);
        return ok ? rows : QStringList { QStringLiteral("<unreadable>") };
    }

    // Starts the client with the probe of the phase.
    std::unique_ptr<ClientProcess> startClient(
        const QString& phase, const QString& shots, const QString& file)
    {
        const QString script = probe(phase, shots, file);
        if (script.isEmpty())
            return {};
        return std::make_unique<ClientProcess>(clientPath,
            QStringList { QStringLiteral("--userDir"), userDir(), QStringLiteral("--script"), script });
    }

    // Waits until the condition holds, taking in the logs of both programs meanwhile, so that
    // neither ever waits for its pipe.
    static bool waitFor(
        ClientProcess& client, ClientProcess& simulator, const std::function<bool()>& condition)
    {
        QDeadlineTimer deadline(3 * Ceiling);
        while (!condition()) {
            if (deadline.hasExpired() || client.process().state() == QProcess::NotRunning)
                return condition();
            client.collect(100);
            simulator.collect(0);
        }
        return true;
    }

    // Waits for the end of the client's probe; its lines. The client's log goes to the screenshots'
    // folder when one is kept.
    static QStringList probeEnded(ClientProcess& client, ClientProcess& simulator, const QString& phase)
    {
        waitFor(client, simulator, [&client] {
            return client.output().contains("whatsapp-probe: done")
                || client.output().contains("whatsapp-probe: stuck at");
        });
        const QString kept = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!kept.isEmpty()) {
            QFile log(kept + QStringLiteral("/whatsapp-client-%1.log").arg(phase));
            if (log.open(QIODevice::WriteOnly))
                log.write(client.output());
        }
        QStringList lines = probeLines(client.output());
        if (client.process().state() == QProcess::NotRunning)
            lines << QStringLiteral("(the client ended: %1)")
                         .arg(QString::fromUtf8(client.output().right(3000)));
        return lines;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        m_server = std::make_unique<testsupport::XServer>(QStringLiteral("1920x1080x24"));
        QVERIFY(!m_server->display().isEmpty());
        qputenv("DISPLAY", m_server->display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    void cleanupTestCase() { m_server.reset(); }

    void conversationsThroughTheViews()
    {
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { sourceDir + QStringLiteral("/scripts/store-credentials.sh"), userDir(), host,
                         QStringLiteral("alice"), QStringLiteral("quvera-test"), QStringLiteral("secret") }),
            0);
        // For a person to look at: QV_SCREENSHOT_DIR=<folder> keeps the screenshots.
        const QString kept = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        const QString shots = kept.isEmpty() ? m_dir.filePath(QStringLiteral("shots")) : kept;
        QVERIFY(QDir().mkpath(shots));
        const QString note = m_dir.filePath(QStringLiteral("delivery-note.pdf"));
        {
            QFile out(note);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("%PDF-1.4\n% delivery note 4711\n");
        }

        ClientProcess simulator(simulatorPath,
            { QStringLiteral("--address"), address, QStringLiteral("--host"), host, QStringLiteral("--user"),
                QStringLiteral("alice"), QStringLiteral("--password"), QStringLiteral("secret") });
        QVERIFY2(simulator.waitFor("Serving instance", Ceiling), simulator.output().right(5000).constData());

        // The first run.
        std::unique_ptr<ClientProcess> client = startClient(QStringLiteral("first"), shots, note);
        QVERIFY(client);
        const QStringList lines = probeEnded(*client, simulator, QStringLiteral("first"));
        QVERIFY2(lines.contains(QStringLiteral("done")), qPrintable(lines.join(QLatin1Char('\n'))));
        // The stored conversations, with the name each customer sent last.
        QVERIFY2(lines.contains(QStringLiteral("conversations Anna Berger, Jonas Keller, Mia Huber")),
            qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.contains(QStringLiteral("unhandled Mia Huber true")));
        QVERIFY(lines.contains(QStringLiteral("preview 160x120")));
        QVERIFY(lines.contains(QStringLiteral("sent text")));
        QVERIFY(lines.contains(QStringLiteral("sent file")));
        // A private entry of the user's proposed for its name, with its only number.
        QVERIFY2(lines.contains(QStringLiteral("proposed Dr. Sommer (dentist) (Work, +49 30 7776655)")),
            qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.contains(QStringLiteral("proposal taken +49 30 7776655")));
        // The bold values of the template's preview.
        QVERIFY2(
            lines.filter(
                     QRegularExpression(QStringLiteral("^filled Hello <b>Ms Berger</b>,<br>.*<b>4711</b>")))
                    .size()
                == 1,
            qPrintable(lines.join(QLatin1Char('\n'))));
        // The roster's team is the team to write as; its pane shows the pushed conversation, again
        // when the team view opens again.
        QVERIFY(lines.contains(QStringLiteral("selected team queues/queue-1")));
        QVERIFY(lines.contains(QStringLiteral("template team queues/queue-1")));
        QVERIFY(lines.contains(QStringLiteral("team conversations Anna Berger, Jonas Keller")));
        QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^team pane Anna Berger"))).size() == 1);
        QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^team pane again Anna Berger"))).size() == 1);
        for (const char* name : { "whatsapp-pane-1280x720", "whatsapp-pane-1920x1080",
                 "whatsapp-template-1280x720", "whatsapp-template-1920x1080" }) {
            const QString path = shots + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
            QVERIFY2(lines.contains(QStringLiteral("shot ") + path), name);
            const QImage image(path);
            QVERIFY2(!image.isNull(), name);
            QCOMPARE(image.width(),
                QString::fromLatin1(name)
                    .section(QLatin1Char('-'), -1)
                    .section(QLatin1Char('x'), 0, 0)
                    .toInt());
        }

        // What reached the PBX: the text, the file's asset and its multipart upload, the templated
        // message, each to its conversation.
        const QString pbx = QString::fromUtf8(simulator.output());
        const auto received
            = [&pbx](const QString& pattern) { return QRegularExpression(pattern).match(pbx).hasMatch(); };
        const QString anna = QStringLiteral("\"queues/queue-1/whatsapp/tel-004915112345678");
        QVERIFY(
            received(QStringLiteral("sendMessageRequest \\{\\s*target: %1\"\\s*textMessage \\{\\s*message: "
                                    "\"We will send a new box today.\"")
                         .arg(anna)));
        QVERIFY(received(QStringLiteral("createAssetRequest \\{\\s*parent: %1/assets\"\\s*fileAsset \\{\\s*"
                                        "display_name: \"delivery-note.pdf\"")
                             .arg(anna)));
        QVERIFY(received(QStringLiteral("Received upload \\S+ \\d+ bytes")));
        QVERIFY(received(
            QStringLiteral("sendTemplatedMessageRequest \\{\\s*target: %1\"\\s*template_id: \"tpl-1\"")
                .arg(anna)));
        // Mia Huber's entries: recorded as handled by the PBX and stored so.
        const QString opened = lines.filter(QRegularExpression(QStringLiteral("^opened "))).value(0).mid(7);
        QVERIFY(!opened.isEmpty());
        const QStringList records = annotatedRecords(simulator.output());
        QVERIFY2(records.contains(opened), qPrintable(records.join(QLatin1Char(' '))));
        // The pane, at the end of the conversation, marks the rest of it.
        const QString unhandled
            = QStringLiteral("SELECT count(*) FROM whatsapp WHERE number = '%1' AND handled <= 0;").arg(mia);
        QVERIFY(waitFor(
            *client, simulator, [&] { return db(unhandled) == QStringList { QStringLiteral("0") }; }));
        const QStringList handled = db(
            QStringLiteral("SELECT name, handled FROM whatsapp WHERE number = '%1' ORDER BY name;").arg(mia));
        QCOMPARE(handled.size(), 2);
        // Each of her entries is recorded as handled at the PBX.
        QVERIFY(waitFor(*client, simulator, [&] {
            const QStringList marked = annotatedRecords(simulator.output());
            return std::all_of(handled.cbegin(), handled.cend(), [&marked](const QString& row) {
                return marked.contains(row.section(QLatin1Char('|'), 0, 0));
            });
        }));
        QCOMPARE(client->quit(), 0);
        client.reset();

        // The second run on the same user directory.
        simulator.collect(0);
        const qsizetype marksBefore = annotatedRecords(simulator.output()).size();
        client = startClient(QStringLiteral("again"), shots, note);
        QVERIFY(client);
        const QStringList again = probeEnded(*client, simulator, QStringLiteral("again"));
        QVERIFY2(again.contains(QStringLiteral("done")), client->output().right(8000).constData());
        QVERIFY2(
            again.filter(QRegularExpression(QStringLiteral("^listed events/event-\\d+ handled true$"))).size()
                == 1,
            qPrintable(again.join(QLatin1Char('\n'))));
        QVERIFY(again.contains(QStringLiteral("badge false")));
        QVERIFY2(again.contains(QStringLiteral("marks done_all, done_all")),
            qPrintable(again.join(QLatin1Char('\n'))));
        // The text behind the marks reached the PBX; no mark went out before it.
        QVERIFY(waitFor(*client, simulator, [&simulator] {
            return simulator.output().contains("message: \"Thank you, the invoice is corrected.\"");
        }));
        QCOMPARE(annotatedRecords(simulator.output()).size(), marksBefore);
        QCOMPARE(client->quit(), 0);
        // Her entries are still handled (at the time the PBX recorded, which its annotation events
        // may have brought since); the text sent behind the marks came back as one more.
        QStringList names;
        for (const QString& row : handled)
            names << QLatin1Char('\'') + row.section(QLatin1Char('|'), 0, 0) + QLatin1Char('\'');
        QCOMPARE(db(QStringLiteral("SELECT count(*) FROM whatsapp WHERE name IN (%1) AND handled > 0;")
                         .arg(names.join(QLatin1Char(',')))),
            QStringList { QString::number(handled.size()) });
    }
};

QTEST_GUILESS_MAIN(TestWhatsappClient)
#include "tst_whatsappclient.moc"
