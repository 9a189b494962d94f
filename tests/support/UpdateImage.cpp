/*
 * Builds update archives in memory and signs them with the openssl command line tool. Entries,
 * from scriptEntries() or a test's own, go through zip(), and the resulting bytes through sign().
 * Failures come back as an empty array or false, so callers need to check before using a result.
 */
#include "support/UpdateImage.h"

#include "util/ClientVersion.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <sys/stat.h>

namespace testsupport {

QByteArray UpdateImage::zip(const QList<Entry>& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The inner scope destroys the archive, which writes into the buffer, before the buffer's
        // bytes are returned.
        QuaZip archive(&buffer);
        if (!archive.open(QuaZip::mdCreate))
            return {};
        for (const Entry& entry : entries) {
            QuaZipNewInfo info(entry.name);
            // File type and permissions share this word: an executable is 0100755, or 0x81ED, and
            // becomes 0x81ED0000 after the shift below.
            quint32 mode = S_IFREG | 0644;
            switch (entry.kind) {
            case File:
                break;
            case Executable:
                mode = S_IFREG | 0755;
                break;
            case Directory:
                mode = S_IFDIR | 0755;
                break;
            case Link:
                mode = S_IFLNK | 0777;
                break;
            }
            // Unix file type and mode in the high half, as zip tools of Unix write them.
            info.externalAttr = mode << 16;
            QuaZipFile file(&archive);
            if (!file.open(QIODevice::WriteOnly, info))
                return {};
            file.write(entry.content);
            file.close();
        }
        // Closing writes the zip's central directory, without which the archive is unreadable, so
        // the error is checked after it.
        archive.close();
        if (archive.getZipError() != 0)
            return {};
    }
    return buffer.data();
}

QString UpdateImage::newerVersion()
{
    const QVersionNumber running = util::clientVersionToQVersion(util::clientVersion());
    // Raising the major number alone decides the order, whatever the rest of the running version:
    // major 8 gives "9.R1_test".
    return QStringLiteral("%1.R1_test").arg(running.majorVersion() + 1);
}

QString UpdateImage::olderVersion()
{
    const QVersionNumber running = util::clientVersionToQVersion(util::clientVersion());
    return QStringLiteral("%1.R1_test").arg(running.majorVersion() - 1);
}

// The directory precedes its files for extractors that work in order. The script writes a ".part"
// file and renames it, so a test waiting for "update-ran" never sees it half written. With
// "/u/unpack" as second argument the result is "/u/update-ran".
QList<UpdateImage::Entry> UpdateImage::scriptEntries(const QString& version)
{
    return {
        { QStringLiteral(".updater/"), {}, Directory },
        { QStringLiteral(".updater/version"), version.toUtf8(), File },
        { QStringLiteral(".updater/update.sh"),
            QByteArrayLiteral("#!/bin/bash\n"
                              "printf '%s\\n%s\\n' \"$1\" \"$2\" > \"$(dirname \"$2\")/update-ran.part\"\n"
                              "mv \"$(dirname \"$2\")/update-ran.part\" \"$(dirname \"$2\")/update-ran\"\n"),
            Executable },
        { QStringLiteral("bin/quveraClient"), QByteArrayLiteral("new program"), Executable },
        { QStringLiteral("share/readme.txt"), QByteArrayLiteral("new version"), File },
    };
}

QString UpdateImage::testKeyPath()
{
    return QStringLiteral(QV_UPDATE_TEST_KEY);
}

bool UpdateImage::makeKey(const QString& path)
{
    // Blocks until openssl exits; a program that cannot start or crashes gives a negative code, so
    // it counts as failure too.
    return QProcess::execute(QStringLiteral("openssl"),
               { QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                   QStringLiteral("-out"), path })
        == 0;
}

QByteArray UpdateImage::sign(const QByteArray& data, const QString& keyPath)
{
    QTemporaryDir dir;
    QFile input(dir.filePath(QStringLiteral("image")));
    if (!dir.isValid() || !input.open(QIODevice::WriteOnly) || input.write(data) != data.size())
        return {};
    // Closing flushes the buffered bytes; otherwise openssl, a separate process, could read and
    // sign a truncated file.
    input.close();
    const QString output = dir.filePath(QStringLiteral("image.sig"));
    // Ed25519 signs the whole message, not a digest made beforehand, hence -rawin.
    if (QProcess::execute(QStringLiteral("openssl"),
            { QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-inkey"), keyPath,
                QStringLiteral("-rawin"), QStringLiteral("-in"), input.fileName(), QStringLiteral("-out"),
                output })
        != 0)
        return {};
    QFile signature(output);
    if (!signature.open(QIODevice::ReadOnly))
        return {};
    // The signature is read into memory here because the temporary directory disappears on return.
    return signature.readAll();
}

} // namespace testsupport
