#include "TestCertificateAuthority.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>

#include <unistd.h>

namespace pbxsim {

Q_LOGGING_CATEGORY(lcCa, "pbxsim.TestCertificateAuthority")

namespace {

const QString caName = QStringLiteral("quvera-test-ca");

// Anything the authority signs must lie inside these names.
const QString nameConstraints = QStringLiteral(
    "nameConstraints=permitted;DNS:quvera.test,permitted;DNS:localhost,permitted;IP:127.0.0.0/255.0.0.0");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool replaceFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::rename(from, to);
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority(const QString& directory)
    : m_directory(directory)
{ }

QString TestCertificateAuthority::defaultDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("QV_TEST_PKI_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral("/tmp/quvera-test-pki") : fromEnvironment;
}

QString TestCertificateAuthority::testHostName(int n)
{
    return QStringLiteral("pbx%1.quvera.test").arg(n);
}

QHostAddress TestCertificateAuthority::testAddress(int n)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(n));
}

QString TestCertificateAuthority::anchorName() const
{
    // One anchor per authority directory: two authorities on one machine keep their own.
    const QByteArray directory = QFileInfo(m_directory).absoluteFilePath().toUtf8();
    const QByteArray digest
        = QCryptographicHash::hash(directory, QCryptographicHash::Sha256).toHex().left(12);
    return caName + QLatin1Char('-') + QString::fromLatin1(digest) + QStringLiteral(".crt");
}

QString TestCertificateAuthority::caCertificatePath() const
{
    return m_directory + QStringLiteral("/ca.crt");
}

QString TestCertificateAuthority::certificatePath(const QString& hostName) const
{
    return m_directory + QLatin1Char('/') + hostName + QStringLiteral(".crt");
}

QString TestCertificateAuthority::keyPath(const QString& hostName) const
{
    return m_directory + QLatin1Char('/') + hostName + QStringLiteral(".key");
}

bool TestCertificateAuthority::fail(const QString& message)
{
    m_error = message;
    qCWarning(lcCa).noquote() << message;
    return false;
}

bool TestCertificateAuthority::makeDirectory()
{
    if (!QDir().mkpath(m_directory))
        return fail(QStringLiteral("Could not create %1").arg(m_directory));
    // What lies in the directory ends up in the system trust store: a directory that
    // someone else made or can reach (a fixed name under /tmp) is not used.
    const QFileInfo info(m_directory);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::geteuid())
        return fail(QStringLiteral("%1 is not a directory of this user").arg(m_directory));
    QFile::setPermissions(m_directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool TestCertificateAuthority::runOpenssl(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        return fail(QStringLiteral("openssl %1 failed: %2 %3")
                        .arg(arguments.value(0), process.errorString(),
                            QString::fromLocal8Bit(process.readAll()).trimmed()));
    }
    return true;
}

bool TestCertificateAuthority::ensureAuthority()
{
    const QString keyFile = m_directory + QStringLiteral("/ca.key");
    if (!makeDirectory())
        return false;
    if (QFile::exists(keyFile) && QFile::exists(caCertificatePath()))
        return true;
    qCInfo(lcCa).noquote() << "Creating the test certificate authority in" << m_directory;
    // Written under temporary names and renamed, so that a reader never sees half a pair.
    const QString keyTemp = keyFile + QStringLiteral(".new");
    const QString certTemp = caCertificatePath() + QStringLiteral(".new");
    if (!runOpenssl({ QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new"),
            QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-keyout"), keyTemp, QStringLiteral("-out"), certTemp, QStringLiteral("-days"),
            QStringLiteral("3650"), QStringLiteral("-subj"), QStringLiteral("/CN=Quvera Test CA"),
            QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
            QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"),
            QStringLiteral("-addext"), nameConstraints })) {
        return false;
    }
    QFile::setPermissions(keyTemp, QFile::ReadOwner | QFile::WriteOwner);
    if (!replaceFile(keyTemp, keyFile) || !replaceFile(certTemp, caCertificatePath()))
        return fail(QStringLiteral("Could not store the authority in %1").arg(m_directory));
    return true;
}

bool TestCertificateAuthority::ensureServerCertificate(
    const QString& hostName, const QHostAddress& address, const QStringList& aliases)
{
    // The host names become part of a file name and of openssl's arguments.
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    const QStringList names = QStringList(aliases) << hostName;
    for (const QString& name : names) {
        if (!validName.match(name).hasMatch() || name.contains(QStringLiteral("..")))
            return fail(QStringLiteral("Not a host name: %1").arg(name));
    }
    const QString fileName = certificateName(hostName, aliases);
    if (address.isNull())
        return fail(QStringLiteral("No address for %1").arg(hostName));
    if (!ensureAuthority())
        return false;
    if (QFile::exists(certificatePath(fileName)) && QFile::exists(keyPath(fileName)))
        return true;
    qCInfo(lcCa).noquote() << "Creating a server certificate for" << hostName << address.toString();
    const QString keyTemp = keyPath(fileName) + QStringLiteral(".new");
    const QString certTemp = certificatePath(fileName) + QStringLiteral(".new");
    QString altNames = QStringLiteral("subjectAltName=DNS:%1,IP:%2").arg(hostName, address.toString());
    for (const QString& alias : aliases)
        altNames += QStringLiteral(",DNS:") + alias;
    if (!runOpenssl({ QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new"),
            QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-keyout"), keyTemp, QStringLiteral("-out"), certTemp, QStringLiteral("-days"),
            QStringLiteral("825"), QStringLiteral("-subj"), QStringLiteral("/CN=") + hostName,
            QStringLiteral("-CA"), caCertificatePath(), QStringLiteral("-CAkey"),
            m_directory + QStringLiteral("/ca.key"), QStringLiteral("-addext"), altNames,
            QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:FALSE"),
            QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,digitalSignature"),
            QStringLiteral("-addext"), QStringLiteral("extendedKeyUsage=serverAuth") })) {
        return false;
    }
    QFile::setPermissions(keyTemp, QFile::ReadOwner | QFile::WriteOwner);
    if (!replaceFile(keyTemp, keyPath(fileName)) || !replaceFile(certTemp, certificatePath(fileName)))
        return fail(QStringLiteral("Could not store the certificate of %1").arg(hostName));
    return true;
}

bool TestCertificateAuthority::installTrust(const QString& anchorDirectory, const QStringList& updateCommand)
{
    if (!ensureAuthority())
        return false;
    const QByteArray certificate = readAll(caCertificatePath());
    const QString anchor = anchorDirectory + QLatin1Char('/') + anchorName();
    if (!certificate.isEmpty() && readAll(anchor) == certificate)
        return true;
    if (!QDir().mkpath(anchorDirectory))
        return fail(QStringLiteral("Could not create %1").arg(anchorDirectory));
    QFile file(anchor);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(certificate) != certificate.size())
        return fail(QStringLiteral("Could not write %1: %2").arg(anchor, file.errorString()));
    file.close();
    qCInfo(lcCa).noquote() << "Installed the test certificate authority as" << anchor;
    if (updateCommand.isEmpty())
        return true;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(updateCommand.first(), updateCommand.mid(1));
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        // Leave no anchor behind that the store does not hold: the next run tries again.
        QFile::remove(anchor);
        return fail(QStringLiteral("%1 failed: %2 %3")
                        .arg(updateCommand.first(), process.errorString(),
                            QString::fromLocal8Bit(process.readAll()).trimmed()));
    }
    return true;
}

QString TestCertificateAuthority::defaultWebViewDatabase()
{
    return QDir::homePath() + QStringLiteral("/.pki/nssdb");
}

bool TestCertificateAuthority::installWebViewTrust(const QString& database)
{
    if (!ensureAuthority())
        return false;
    const QString certutil = QStandardPaths::findExecutable(QStringLiteral("certutil"));
    if (certutil.isEmpty())
        return fail(
            QStringLiteral("certutil is not installed: the web view does not trust the test authority"));
    // Every simulator start passes here: a stamp of the last import spares the two certutil runs
    // while neither the authority nor the database changed since.
    const QString stamp = m_directory + QStringLiteral("/.webview-trust");
    const QFileInfo stampInfo(stamp);
    if (stampInfo.exists() && readAll(stamp) == database.toUtf8()
        && stampInfo.lastModified() >= QFileInfo(caCertificatePath()).lastModified()
        && stampInfo.lastModified() >= QFileInfo(database + QStringLiteral("/cert9.db")).lastModified())
        return true;
    const auto stamped = [&stamp, &database] {
        QFile file(stamp);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(database.toUtf8()) >= 0;
    };
    const QString target = QStringLiteral("sql:") + database;
    QByteArray output;
    const auto run = [&certutil, &output](const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(certutil, arguments);
        const bool done = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
        output = process.readAll();
        return done;
    };
    if (!QFileInfo::exists(database + QStringLiteral("/cert9.db"))) {
        if (!QDir().mkpath(database)
            || !run(
                { QStringLiteral("-N"), QStringLiteral("-d"), target, QStringLiteral("--empty-password") }))
            return fail(QStringLiteral("Could not create the NSS database %1: %2")
                            .arg(database, QString::fromLocal8Bit(output)));
    }
    const QList<QSslCertificate> own = QSslCertificate::fromPath(caCertificatePath());
    if (run({ QStringLiteral("-L"), QStringLiteral("-d"), target, QStringLiteral("-n"), anchorName(),
            QStringLiteral("-a") })
        && !own.isEmpty() && QSslCertificate::fromData(output).value(0) == own.first()) {
        stamped();
        return true;
    }
    // Under its name lies an earlier authority of the same directory, or nothing.
    run({ QStringLiteral("-D"), QStringLiteral("-d"), target, QStringLiteral("-n"), anchorName() });
    if (!run({ QStringLiteral("-A"), QStringLiteral("-d"), target, QStringLiteral("-n"), anchorName(),
            QStringLiteral("-t"), QStringLiteral("C,,"), QStringLiteral("-i"), caCertificatePath() }))
        return fail(QStringLiteral("certutil could not add the test authority to %1: %2")
                        .arg(database, QString::fromLocal8Bit(output).trimmed()));
    qCInfo(lcCa).noquote() << "The web view trusts the test certificate authority through" << database;
    stamped();
    return true;
}

bool TestCertificateAuthority::addHostEntry(
    const QString& hostName, const QHostAddress& address, const QString& hostsFile)
{
    QFile file(hostsFile);
    QByteArray content;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Could not read %1: %2").arg(hostsFile, file.errorString()));
        content = file.readAll();
        file.close();
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QByteArray& rawLine : content.split('\n')) {
        const int comment = rawLine.indexOf('#');
        const QString line = QString::fromUtf8(comment < 0 ? rawLine : rawLine.left(comment)).trimmed();
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        if (fields.size() < 2 || !fields.mid(1).contains(hostName, Qt::CaseInsensitive))
            continue;
        if (QHostAddress(fields.first()) == address)
            return true;
        return fail(QStringLiteral("%1 already names %2 in %3, not %4")
                        .arg(hostName, fields.first(), hostsFile, address.toString()));
    }
    QByteArray entry = address.toString().toUtf8() + ' ' + hostName.toUtf8() + '\n';
    if (!content.isEmpty() && !content.endsWith('\n'))
        entry.prepend('\n');
    // One append of the whole line: the file is written in place, as a bind-mounted
    // hosts file cannot be replaced.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(entry) != entry.size())
        return fail(QStringLiteral("Could not write %1: %2").arg(hostsFile, file.errorString()));
    qCInfo(lcCa).noquote() << "Added" << hostName << address.toString() << "to" << hostsFile;
    return true;
}

QSslConfiguration TestCertificateAuthority::serverConfiguration(
    const QString& hostName, const QStringList& aliases)
{
    const QString fileName = certificateName(hostName, aliases);
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificatePath(fileName));
    const QSslKey key(readAll(keyPath(fileName)), QSsl::Ec, QSsl::Pem);
    if (chain.isEmpty() || key.isNull()) {
        fail(QStringLiteral("Could not load the certificate or key of %1").arg(hostName));
        return {};
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QString TestCertificateAuthority::certificateName(const QString& hostName, const QStringList& aliases)
{
    if (aliases.isEmpty())
        return hostName;
    const QByteArray digest
        = QCryptographicHash::hash(aliases.join(QLatin1Char(',')).toUtf8(), QCryptographicHash::Sha256)
              .toHex();
    return hostName + QLatin1Char('-') + QString::fromLatin1(digest.left(8));
}

QSslConfiguration TestCertificateAuthority::prepareHost(
    const QString& hostName, const QHostAddress& address, const QStringList& aliases)
{
    if (!makeDirectory())
        return {};
    // Test programs run in parallel and share the directory, the trust store and the
    // hosts file.
    QLockFile lock(m_directory + QStringLiteral("/.lock"));
    lock.setStaleLockTime(5 * 60 * 1000);
    if (!lock.tryLock(5 * 60 * 1000)) {
        fail(QStringLiteral("Could not lock %1").arg(m_directory));
        return {};
    }
    if (!ensureServerCertificate(hostName, address, aliases) || !installTrust()
        || !addHostEntry(hostName, address))
        return {};
    // Only the door intercom's live view needs it, in the web view: a machine without certutil
    // still runs everything else.
    if (!installWebViewTrust())
        qCWarning(lcCa).noquote() << m_error;
    for (const QString& alias : aliases) {
        if (!addHostEntry(alias, address))
            return {};
    }
    return serverConfiguration(hostName, aliases);
}

} // namespace pbxsim
