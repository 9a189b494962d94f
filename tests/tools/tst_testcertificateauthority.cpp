/*
 * Runs a certificate authority class through its whole life against real files: host-file entries,
 * server certificates, name and directory checks, and trust installed into anchor directories and
 * an NSS database. Everything is written below one temporary directory, so no system file or trust
 * store changes. Results are judged from outside where possible, by reading files back, by Qt's
 * certificate parser and by the openssl and certutil programs. Several tests repeat a call to show
 * that the second run changes nothing.
 */
#include "TestCertificateAuthority.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using pbxsim::TestCertificateAuthority;

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one give the same
// result.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces earlier content. The file closes when the function returns, which flushes it, so the
// caller can read it back at once.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// openssl's verdict on a certificate under the authority alone.
bool opensslVerifies(const QString& caFile, const QString& certificate)
{
    QProcess process;
    process.start(QStringLiteral("openssl"),
        { QStringLiteral("verify"), QStringLiteral("-CAfile"), caFile, certificate });
    // A program that cannot start or runs longer than 30 seconds counts as a refusal, just like a
    // nonzero exit code.
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

} // namespace

// Qt Test runs the private slots as tests in the order of declaration. A slot ending in _data is
// no test itself but supplies the rows for the slot of the same name, which then runs once per
// row.
class TestTestCertificateAuthority : public QObject
{
    Q_OBJECT

private:
    // One directory serves all tests of a run and is deleted with this object. Tests that must not
    // affect each other take different names in it; those using "pki" share one authority,
    // whichever of them runs first.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void testHostNames()
    {
        QCOMPARE(TestCertificateAuthority::testHostName(7), QStringLiteral("pbx7.quvera.test"));
        QCOMPARE(TestCertificateAuthority::testAddress(7), QHostAddress(QStringLiteral("127.0.0.7")));
    }

    void addHostEntry_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("after");

        const QByteArray entry = "127.0.0.7 pbx7.quvera.test\n";
        QTest::newRow("empty file") << QByteArray() << true << entry;
        QTest::newRow("last line without newline")
            << QByteArray("127.0.0.1 localhost") << true << "127.0.0.1 localhost\n" + entry;
        // A tab separates as well as a blank does, and further aliases after the name do not
        // matter: the line counts as present and stays as it is.
        QTest::newRow("present among aliases") << QByteArray("127.0.0.7\tpbx7.quvera.test other\n") << true
                                               << QByteArray("127.0.0.7\tpbx7.quvera.test other\n");
        // Host names compare without regard to case, so no second entry is added.
        QTest::newRow("present in other case") << QByteArray("127.0.0.7 PBX7.Quvera.Test\n") << true
                                               << QByteArray("127.0.0.7 PBX7.Quvera.Test\n");
        QTest::newRow("only in a comment") << QByteArray("# 127.0.0.7 pbx7.quvera.test\n") << true
                                           << "# 127.0.0.7 pbx7.quvera.test\n" + entry;
        // The sought name is the tail of this one, so a plain substring search would wrongly find
        // it; whole names must match.
        QTest::newRow("longer name") << QByteArray("127.0.0.9 xpbx7.quvera.test\n") << true
                                     << "127.0.0.9 xpbx7.quvera.test\n" + entry;
        // The name already belongs to another address. The call must fail and leave the file
        // untouched rather than add a conflicting line.
        QTest::newRow("other address") << QByteArray("127.0.0.8 pbx7.quvera.test\n") << false
                                       << QByteArray("127.0.0.8 pbx7.quvera.test\n");
    }

    void addHostEntry()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, ok);
        QFETCH(QByteArray, after);

        // The row's tag is part of the file name, so each row starts from its own file.
        const QString hosts = m_dir.filePath(QStringLiteral("hosts-") + QTest::currentDataTag());
        writeFile(hosts, before);
        TestCertificateAuthority authority(m_dir.filePath(QStringLiteral("unused")));
        // The expected warning must be announced before the call that emits it; if it never comes,
        // the test fails.
        if (!ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already names 127.0.0.8"));
        QCOMPARE(
            authority.addHostEntry(QStringLiteral("pbx7.quvera.test"), QHostAddress("127.0.0.7"), hosts), ok);
        QCOMPARE(readFile(hosts), after);
        if (!ok)
            return;
        // A second run changes nothing.
        QVERIFY(authority.addHostEntry(QStringLiteral("pbx7.quvera.test"), QHostAddress("127.0.0.7"), hosts));
        QCOMPARE(readFile(hosts), after);
    }

    void serverCertificate()
    {
        TestCertificateAuthority authority(m_dir.filePath(QStringLiteral("pki")));
        const QString host = QStringLiteral("pbx7.quvera.test");
        QVERIFY2(authority.ensureServerCertificate(host, QHostAddress("127.0.0.7")),
            qPrintable(authority.errorString()));

        const QList<QSslCertificate> chain = QSslCertificate::fromPath(authority.certificatePath(host));
        // The file holds the server certificate alone, without the authority's certificate
        // appended.
        QCOMPARE(chain.size(), 1);
        const auto names = chain.first().subjectAlternativeNames();
        QVERIFY(names.values(QSsl::DnsEntry).contains(host));
        QVERIFY(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.7")));
        QVERIFY(opensslVerifies(authority.caCertificatePath(), authority.certificatePath(host)));
        QVERIFY(!authority.serverConfiguration(host).isNull());

        // Private keys and their directory are the owner's only: no group or other bits.
        const QFile::Permissions groupAndOther = QFile::Permissions(0x0077);
        QCOMPARE(QFile::permissions(authority.keyPath(host)) & groupAndOther, QFile::Permissions());
        QCOMPARE(QFile::permissions(authority.directory() + QStringLiteral("/ca.key")) & groupAndOther,
            QFile::Permissions());
        QCOMPARE(QFile::permissions(authority.directory()) & groupAndOther, QFile::Permissions());
        // A missing file reports no permissions and would pass the masked comparison, so this
        // shows that the key exists and its owner can read it.
        QVERIFY(QFile::permissions(authority.keyPath(host)) & QFile::ReadOwner);

        // Made once, then reused.
        const QByteArray certificate = readFile(authority.certificatePath(host));
        const QByteArray ca = readFile(authority.caCertificatePath());
        QVERIFY(authority.ensureServerCertificate(host, QHostAddress("127.0.0.7")));
        QVERIFY(authority.ensureAuthority());
        QCOMPARE(readFile(authority.certificatePath(host)), certificate);
        QCOMPARE(readFile(authority.caCertificatePath()), ca);
    }

    void authorityOnlyVouchesForTestNames()
    {
        TestCertificateAuthority authority(m_dir.filePath(QStringLiteral("pki")));
        QVERIFY(authority.ensureAuthority());
        // A certificate for a public name, signed with the authority's key all the same.
        const QString key = m_dir.filePath(QStringLiteral("outside.key"));
        const QString certificate = m_dir.filePath(QStringLiteral("outside.crt"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
            { "req", "-x509", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", key, "-out", certificate, "-subj", "/CN=www.example.com", "-CA",
                authority.caCertificatePath(), "-CAkey", authority.directory() + "/ca.key", "-addext",
                "subjectAltName=DNS:www.example.com" });
        QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
        // A refusal here is meaningful because the run above has shown that openssl starts and
        // that the certificate was made.
        QVERIFY(!opensslVerifies(authority.caCertificatePath(), certificate));
    }

    void rejectsHostNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("empty") << "";
        // Used in a file name, this would lead out of the authority's directory.
        QTest::newRow("path") << "../../etc/evil";
        QTest::newRow("blank") << "pbx 7.quvera.test";
        // On a command line this would read as an option instead of a name.
        QTest::newRow("leading dash") << "-subj";
        QTest::newRow("empty label") << "pbx7..quvera.test";
        // In openssl's subjectAltName syntax a comma starts a new entry, so this text after "DNS:"
        // would mean two names, the second a public one.
        QTest::newRow("comma") << "a,DNS:www.example.com";
    }

    void rejectsHostNames()
    {
        QFETCH(QString, host);
        TestCertificateAuthority authority(m_dir.filePath(QStringLiteral("pki-names")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not a host name: "));
        QVERIFY(!authority.ensureServerCertificate(host, QHostAddress("127.0.0.7")));
        QVERIFY(!QFile::exists(authority.certificatePath(host)));
    }

    void refusesForeignDirectories_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbolic link") << "link";
        QTest::newRow("other owner") << "owner";
        QTest::newRow("a file") << "file";
    }

    void refusesForeignDirectories()
    {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath(QStringLiteral("foreign-") + kind);
        if (kind == "link") {
            QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("target"))));
            // The target is a proper directory made by the same user, so only the link itself can
            // be the reason for refusal.
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("target")), path));
        } else if (kind == "owner") {
            QVERIFY(QDir().mkpath(path));
            if (::geteuid() != 0)
                QSKIP("needs root to give the directory away");
            // Past the check above the process runs as user 0, so any other owner makes the
            // directory foreign.
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        } else {
            writeFile(path, "not a directory");
        }
        TestCertificateAuthority authority(path);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("is not a directory of this user|Could not create"));
        QVERIFY(!authority.ensureAuthority());
        // For the link row this path resolves through the link, so it also shows that nothing was
        // written into the target.
        QVERIFY(!QFile::exists(authority.caCertificatePath()));
    }

    void installTrust()
    {
        TestCertificateAuthority authority(m_dir.filePath(QStringLiteral("pki")));
        const QString anchors = m_dir.filePath(QStringLiteral("anchors"));
        const QString anchor = anchors + QLatin1Char('/') + authority.anchorName();
        // The programs true and false stand in for the system's update command: they only succeed
        // or fail and touch nothing.
        QVERIFY(authority.installTrust(anchors, { QStringLiteral("true") }));
        QCOMPARE(readFile(anchor), readFile(authority.caCertificatePath()));
        // Already trusted: the update command does not run again (it would fail here).
        QVERIFY(authority.installTrust(anchors, { QStringLiteral("false") }));

        // Another authority gets an anchor of its own and leaves the first one alone, so two
        // simulators with their own directories do not break each other; a failing update leaves
        // no anchor of its own behind.
        TestCertificateAuthority other(m_dir.filePath(QStringLiteral("pki-other")));
        const QString otherAnchor = anchors + QLatin1Char('/') + other.anchorName();
        QVERIFY(otherAnchor != anchor);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^false failed"));
        QVERIFY(!other.installTrust(anchors, { QStringLiteral("false") }));
        QVERIFY(!QFile::exists(otherAnchor));
        // The retry depends on the cleanup: an anchor left by the failed run would look already
        // trusted, and the update command would never run again.
        QVERIFY(other.installTrust(anchors, { QStringLiteral("true") }));
        QCOMPARE(readFile(otherAnchor), readFile(other.caCertificatePath()));
        QCOMPARE(readFile(anchor), readFile(authority.caCertificatePath()));
    }

    // The web view's NSS database: made when missing, the authority added for TLS servers once,
    // and a new authority of the same directory replaces the old one under the same name.
    void installWebViewTrust()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("certutil")).isEmpty())
            QSKIP("certutil is not installed (libnss3-tools)");
        TestCertificateAuthority authority(m_dir.filePath(QStringLiteral("pki-web")));
        const QString database = m_dir.filePath(QStringLiteral("nssdb"));
        // Returns the trust flags of every database entry whose line starts with the anchor name.
        // certutil prints the name, padding, then the flags, so cutting the name and trimming
        // leaves "C,,". A duplicate entry would show up as a second list item.
        const auto listed = [&authority, &database] {
            QProcess certutil;
            certutil.start(QStringLiteral("certutil"),
                { QStringLiteral("-L"), QStringLiteral("-d"), QStringLiteral("sql:") + database });
            certutil.waitForFinished(30000);
            QStringList trusted;
            for (const QByteArray& line : certutil.readAllStandardOutput().split('\n')) {
                if (line.startsWith(authority.anchorName().toUtf8()))
                    trusted.append(QString::fromUtf8(line.mid(authority.anchorName().size()).trimmed()));
            }
            return trusted;
        };
        QVERIFY2(authority.installWebViewTrust(database), qPrintable(authority.errorString()));
        // The three comma-separated fields are for TLS, email and code signing. "C" in the first
        // alone trusts the authority to issue server certificates and nothing else.
        QCOMPARE(listed(), QStringList { QStringLiteral("C,,") });
        const QByteArray before = readFile(database + QStringLiteral("/cert9.db"));
        QVERIFY(authority.installWebViewTrust(database));
        // Equal bytes show that the second call did not rewrite the database. The "sql:" format
        // keeps its certificates in cert9.db.
        QCOMPARE(readFile(database + QStringLiteral("/cert9.db")), before);

        // With certificate and key both gone, the next call has to create a new authority in the
        // same directory.
        QFile::remove(authority.caCertificatePath());
        QFile::remove(authority.directory() + QStringLiteral("/ca.key"));
        QVERIFY(authority.installWebViewTrust(database));
        QCOMPARE(listed(), QStringList { QStringLiteral("C,,") });
        // The listing looks the same for the old and the new authority, so the stored certificate
        // is exported as PEM and compared with the one on disk.
        QProcess certutil;
        certutil.start(QStringLiteral("certutil"),
            { QStringLiteral("-L"), QStringLiteral("-d"), QStringLiteral("sql:") + database,
                QStringLiteral("-n"), authority.anchorName(), QStringLiteral("-a") });
        certutil.waitForFinished(30000);
        QCOMPARE(QSslCertificate::fromData(certutil.readAllStandardOutput()).value(0),
            QSslCertificate::fromPath(authority.caCertificatePath()).value(0));
    }
};

// Creates a QCoreApplication without any GUI, so the tests run without a display. The moc include
// that follows is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestTestCertificateAuthority)
#include "tst_testcertificateauthority.moc"
