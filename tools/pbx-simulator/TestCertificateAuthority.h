#pragma once

#include <QHostAddress>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

namespace pbxsim {

// A certificate authority for the test host names, made with openssl and kept in one
// directory so that every test program and the simulator program reuse it. It can
// trust itself system-wide (Qt reads only the system store) and name the test hosts
// in the hosts file. Everything it makes is reused when present, so a second run costs
// a few file reads.
//
// The authority may only sign names under "quvera.test", "localhost" and 127.0.0.0/8
// (a name constraint), and its private key is readable by its owner only: a key of an
// authority in the system trust store must not sign anything else. For the same reason
// the directory must belong to the user and is kept owner-only; a symbolic link or a
// directory of another user is refused.
class TestCertificateAuthority
{
public:
    explicit TestCertificateAuthority(const QString& directory = defaultDirectory());

    // $QV_TEST_PKI_DIR when set, else /tmp/quvera-test-pki.
    static QString defaultDirectory();
    // "pbx<n>.quvera.test" and 127.0.0.<n>: the host of the test that uses address n.
    static QString testHostName(int n);
    static QHostAddress testAddress(int n);

    QString directory() const { return m_directory; }
    QString caCertificatePath() const;
    // The file name of its trust anchor in the system store, unique to the directory.
    QString anchorName() const;
    QString certificatePath(const QString& hostName) const;
    QString keyPath(const QString& hostName) const;
    QString errorString() const { return m_error; }

    // Makes the authority's key and certificate unless they exist.
    bool ensureAuthority();
    // Makes a server certificate for the host name and address unless it exists; aliases are
    // further names of the same host that the certificate covers.
    bool ensureServerCertificate(
        const QString& hostName, const QHostAddress& address, const QStringList& aliases = {});
    // Copies the authority's certificate into the anchor directory, under a name of its own
    // directory, and runs the update command when the copy there differs.
    bool installTrust(const QString& anchorDirectory = QStringLiteral("/usr/local/share/ca-certificates"),
        const QStringList& updateCommand = { QStringLiteral("update-ca-certificates") });
    // The web view's browser engine does not read the system store: the trust anchors it adds
    // are those of the user's NSS database. Imports the authority there (for TLS servers only)
    // unless the database holds it already; false without certutil.
    bool installWebViewTrust(const QString& database = defaultWebViewDatabase());
    // $HOME/.pki/nssdb.
    static QString defaultWebViewDatabase();
    // Adds "<address> <host name>" to the hosts file unless the name already maps to the
    // address there. A name that maps to another address is an error, left unchanged.
    bool addHostEntry(const QString& hostName, const QHostAddress& address,
        const QString& hostsFile = QStringLiteral("/etc/hosts"));

    // All of the above for one test host and its aliases (each one named in the certificate and
    // in the hosts file), under the directory's lock: a TLS server configuration with the host's
    // certificate and key, or a null one on failure.
    QSslConfiguration prepareHost(
        const QString& hostName, const QHostAddress& address, const QStringList& aliases = {});
    // The server configuration for a host whose certificate exists.
    QSslConfiguration serverConfiguration(const QString& hostName, const QStringList& aliases = {});

private:
    // The name of the certificate's files: the host name, with a digest of the aliases when it has any.
    static QString certificateName(const QString& hostName, const QStringList& aliases);
    bool makeDirectory();
    bool runOpenssl(const QStringList& arguments);
    bool fail(const QString& message);

    QString m_directory;
    QString m_error;
};

} // namespace pbxsim
