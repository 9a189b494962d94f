#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace testsupport {

// Update images for the updater's tests: zip archives built entry by entry (bad entries too) and
// their detached signatures, made with openssl and the build's test key or another key.
class UpdateImage
{
public:
    enum Kind { File, Executable, Directory, Link };
    struct Entry
    {
        QString name;
        QByteArray content; // a link's target
        Kind kind = File;
    };

    // The archive of the entries, in order.
    static QByteArray zip(const QList<Entry>& entries);
    // The entries of a good image of the version (".updater/version"): its update script writes
    // "update-ran" beside the unpack directory (into the user directory), holding the script's two
    // arguments, one a line.
    static QList<Entry> scriptEntries(const QString& version = newerVersion());
    // A release newer than the build's version (the next major number), and one older than it.
    static QString newerVersion();
    static QString olderVersion();

    // The private key that the client's built-in public key belongs to.
    static QString testKeyPath();
    // Makes another Ed25519 key at path; false on failure.
    static bool makeKey(const QString& path);
    // The Ed25519 signature of data by the key at keyPath; empty on failure.
    static QByteArray sign(const QByteArray& data, const QString& keyPath = testKeyPath());
};

} // namespace testsupport
