// The client program's views at 1920x1080 and at 1280x720 (there in English and in German, whose
// texts run longest), against the PBX simulator program with its
// demo data set (loopback address 127.0.0.193), each size on an X server of its own (Xvfb) inside a
// private D-Bus session with gnome-keyring. The client's user script (layout_probe.qml) opens
// every navigation entry, every Settings page and the main popups and drawers and walks what each
// shows: no text is cut off without its whole text at hand, no control lies partly outside the
// window, cut off or covered by a sibling, and every text keeps a contrast of 3:1 to what lies
// behind it. The advanced settings are switched on and a Busylight counts as plugged in (the demo's
// stand-in vendor), so that their pages show what a user with them sees. Each walk has a user
// directory of its own; those on the smaller screen hold a window stored at 1920x1080, which starts
// fitted to the screen. QV_SCREENSHOT_DIR=<folder> keeps a screenshot of each
// view (tools/layout-shots.sh).
#include "support/ClientProcess.h"
#include "support/Sqlite3.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testsupport::ClientProcess;

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
const QString simulatorPath = QStringLiteral(QV_SIMULATOR_PATH);
const QString sourceDir = QStringLiteral(QV_SOURCE_DIR);
const QString host = QStringLiteral("pbx193.quvera.test");
const QString address = QStringLiteral("127.0.0.193");
constexpr int Ceiling = 150000;

// The probe's lines in the client's log, without their prefix, in order.
QStringList probeLines(const QByteArray& log)
{
    QStringList lines;
    static const QRegularExpression line(QStringLiteral("layout-probe: ([^\\n\"]*(?:\"[^\\n]*)?)"));
    for (auto it = line.globalMatch(QString::fromUtf8(log)); it.hasNext();) {
        QString text = it.next().captured(1).trimmed();
        // The message as the log quotes it.
        if (text.endsWith(QLatin1Char('"')) && text.count(QLatin1Char('"')) % 2 == 1)
            text.chop(1);
        lines << text;
    }
    return lines;
}

} // namespace

class TestLayoutCheck : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString userDir(const QString& name) const { return m_dir.filePath(QStringLiteral("user-") + name); }

    // A user directory signed in to the simulator, with the Busylight in use without asking first
    // and the given settings stored (SQL value rows).
    bool signIn(const QString& name, const QString& settings = QString()) const
    {
        if (QProcess::execute(QStringLiteral("bash"),
                { sourceDir + QStringLiteral("/scripts/store-credentials.sh"), userDir(name), host,
                    QStringLiteral("alice"), QStringLiteral("quvera-test"), QStringLiteral("secret") })
            != 0)
            return false;
        bool stored = false;
        testsupport::sqlite3(userDir(name) + QStringLiteral("/client.db"),
            QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES ('headset~10171', 'auto')%1;")
                .arg(settings.isEmpty() ? QString() : QStringLiteral(", ") + settings),
            &stored);
        return stored;
    }

    // The sysfs tree of a udev test bed of umockdev's (umockdev-wrapper with UMOCKDEV_DIR) with one
    // USB device of Kuando's (vendor 0x27bb), as the kernel lists it; its folder, empty on failure.
    QString busylightTestbed() const
    {
        const QString bed = m_dir.filePath(QStringLiteral("usb-testbed"));
        const QString device = bed + QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1");
        const QString devices = bed + QStringLiteral("/sys/bus/usb/devices");
        if (!QDir().mkpath(device) || !QDir().mkpath(devices))
            return {};
        const QList<QPair<QString, QByteArray>> files {
            { QStringLiteral("uevent"), "DEVTYPE=usb_device\nPRODUCT=27bb/3bcd/100\n" },
            { QStringLiteral("idVendor"), "27bb\n" },
            { QStringLiteral("idProduct"), "3bcd\n" },
            { QStringLiteral("manufacturer"), "Plenom A/S\n" },
            { QStringLiteral("product"), "Kuando BUSYLIGHT\n" },
        };
        for (const auto& [name, content] : files) {
            QFile file(device + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return {};
        }
        QFile::remove(device + QStringLiteral("/subsystem"));
        QFile::remove(devices + QStringLiteral("/1-1"));
        if (!QFile::link(QStringLiteral("../../../../../bus/usb"), device + QStringLiteral("/subsystem"))
            || !QFile::link(QStringLiteral("../../../devices/pci0000:00/0000:00:14.0/usb1/1-1"),
                devices + QStringLiteral("/1-1")))
            return {};
        return bed;
    }

    // A window stored larger than the screen: it starts fitted to the screen.
    static QString storedFullHdWindow()
    {
        return QStringLiteral("('mainForm~xPosition', '0'), ('mainForm~yPosition', '0'), "
                              "('mainForm~width', '1920'), ('mainForm~height', '1080')");
    }

    // The walk on the smaller screen: the window starts inside it and the views show without faults.
    void checkHd(const QString& name)
    {
        const QStringList lines = walk(QStringLiteral("1280x720"), name);
        const QString window = lines.filter(QRegularExpression(QStringLiteral("^window "))).value(0);
        const QStringList geometry = window.split(QLatin1Char(' '));
        QVERIFY2(geometry.size() == 8, qPrintable(lines.join(QLatin1Char('\n'))));
        const int x = geometry.at(1).toInt();
        const int y = geometry.at(2).toInt();
        const int width = geometry.at(3).toInt();
        const int height = geometry.at(4).toInt();
        QVERIFY2(x >= 0 && y >= 0 && x + width <= 1280 && y + height <= 720, qPrintable(window));
        QVERIFY2(failures(lines).isEmpty(), qPrintable(failures(lines).join(QLatin1Char('\n'))));
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^walked "))).size() >= 30,
            qPrintable(lines.join(QLatin1Char('\n'))));
    }

    QString probe(const QString& shots, const QString& name)
    {
        QFile source(sourceDir + QStringLiteral("/tests/desktop-app/layout_probe.qml"));
        if (!source.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(source.readAll());
        text.replace(QStringLiteral("@SHOTS@"), shots);
        text.replace(QStringLiteral("@NAME@"), name);
        const QString path = m_dir.filePath(QStringLiteral("layout_probe.qml"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
            return {};
        return path;
    }

    // Runs the client of that user directory on a screen of that size until its probe ends; the
    // probe's lines.
    QStringList walk(const QString& size, const QString& name)
    {
        // A simulator of its own for each size: what the walk changes at the PBX (a telephone
        // paired, a call) does not carry over.
        ClientProcess simulator(simulatorPath,
            { QStringLiteral("--address"), address, QStringLiteral("--host"), host, QStringLiteral("--user"),
                QStringLiteral("alice"), QStringLiteral("--password"), QStringLiteral("secret") });
        if (!simulator.waitFor("Serving instance", Ceiling))
            return {
                QStringLiteral("(no simulator: %1)").arg(QString::fromUtf8(simulator.output().right(3000)))
            };
        testsupport::XServer server(size + QStringLiteral("x24"));
        if (server.display().isEmpty())
            return { QStringLiteral("(no X server)") };
        qputenv("DISPLAY", server.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // A Busylight plugged in: the client runs on a udev test bed that holds one.
        const QString bed = busylightTestbed();
        if (bed.isEmpty())
            return { QStringLiteral("(no udev test bed)") };
        qputenv("UMOCKDEV_DIR", bed.toLocal8Bit());
        const QString kept = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!kept.isEmpty())
            QDir().mkpath(kept);
        const QString script = probe(kept, name);
        if (script.isEmpty())
            return { QStringLiteral("(no probe)") };
        ClientProcess client(QStringLiteral("umockdev-wrapper"),
            { clientPath, QStringLiteral("--userDir"), userDir(name), QStringLiteral("--script"), script });
        QDeadlineTimer deadline(Ceiling);
        const auto ended = [&client] { return client.output().contains("layout-probe: done"); };
        // A client that does not come online within a minute and a half does not walk at all.
        QDeadlineTimer online(Ceiling * 3 / 5);
        while (!ended() && !deadline.hasExpired() && client.process().state() != QProcess::NotRunning
            && (!online.hasExpired() || client.output().contains("layout-probe: window"))) {
            client.collect(100);
            simulator.collect(0);
        }
        QStringList lines = probeLines(client.output());
        if (!kept.isEmpty()) {
            QFile log(kept + QStringLiteral("/client-%1.log").arg(name));
            if (log.open(QIODevice::WriteOnly))
                log.write(client.output());
        }
        if (!ended())
            lines << QStringLiteral("(the probe did not end: %1)")
                         .arg(QString::fromUtf8(client.output().right(3000)));
        client.quit();
        return lines;
    }

    // The faults of the walk, and the views it could not open.
    static QStringList failures(const QStringList& lines)
    {
        QStringList found;
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("fault ")) || line.startsWith(QLatin1String("stuck at "))
                || line.startsWith(QLatin1String("error at ")) || line.startsWith(QLatin1Char('(')))
                found << line;
        }
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
    }

    void viewsAtFullHd()
    {
        QVERIFY(signIn(QStringLiteral("1920x1080")));
        const QStringList lines = walk(QStringLiteral("1920x1080"), QStringLiteral("1920x1080"));
        QVERIFY2(failures(lines).isEmpty(), qPrintable(failures(lines).join(QLatin1Char('\n'))));
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^walked "))).size() >= 30,
            qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // A window stored at 1920x1080 starts inside the smaller screen.
    void viewsAtHd()
    {
        QVERIFY(signIn(QStringLiteral("1280x720"), storedFullHdWindow()));
        checkHd(QStringLiteral("1280x720"));
    }

    // German, whose words run longest, on the smaller screen only.
    void viewsAtHdInGerman()
    {
        const QString name = QStringLiteral("1280x720-de");
        QVERIFY(signIn(name, storedFullHdWindow() + QStringLiteral(", ('language~suffix', 'de')")));
        checkHd(name);
    }
};

QTEST_GUILESS_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
