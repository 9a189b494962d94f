/*
 * Reads a zip image from memory and recreates its tree below one directory, in three passes. The
 * first walks the entries, checks each name, makes folders and writes regular files, while links
 * are only collected in a list. The second makes the collected links after checking where each one
 * points, and the third asks the file system where each link really ends. The first failure goes
 * through fail() and stops the work, leaving whatever was already written in place.
 */
#include "desktop-app/update/UpdateArchive.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <unistd.h>

namespace qv {

namespace {

// A symbolic link held back until the files are written: its absolute place below the root, and
// the entry's content as raw bytes, which is the link's target.
struct Link
{
    QString path;
    QByteArray target;
};

// Both paths must be canonical or cleaned, as this only compares text. The added slash keeps
// siblings out: with root /a/new, /a/new/x is inside and /a/newer is not.
bool isInside(const QString& canonicalPath, const QString& canonicalRoot)
{
    return canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace

bool UpdateArchive::isSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    // Empty parts are skipped, so "lib/" and "lib//x" pass, while "lib/../x" is refused even
    // though it would stay inside.
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString& part : parts) {
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    }
    return true;
}

// Returns false so that a caller can store the message and leave in one statement. Success does
// not clear the message, so it has meaning only after a false result.
bool UpdateArchive::fail(const QString& message)
{
    m_error = message;
    return false;
}

bool UpdateArchive::unpack(const QByteArray& data, const QString& directory)
{
    // The root is resolved first because the later checks compare it with canonical paths; a root
    // reached through a link would match none of them. A directory that does not exist gives an
    // empty string.
    const QString root = QFileInfo(directory).canonicalFilePath();
    if (root.isEmpty())
        return fail(QStringLiteral("no directory %1").arg(directory));

    QBuffer buffer;
    buffer.setData(data);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(QStringLiteral("not a zip archive (%1)").arg(zip.getZipError()));

    QList<Link> links;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return fail(QStringLiteral("unreadable entry (%1)").arg(zip.getZipError()));
        if (!isSafeName(info.name))
            return fail(QStringLiteral("entry outside the directory: %1").arg(info.name));
        const QString path = root + QLatin1Char('/') + QDir::cleanPath(info.name);

        if (info.name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return fail(QStringLiteral("cannot make %1").arg(info.name));
            continue;
        }

        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1 (%2)").arg(info.name).arg(entry.getZipError()));
        const QByteArray content = entry.readAll();
        entry.close();
        // Asked after close(), since the entry's checksum is compared only when it is closed.
        if (entry.getZipError() != UNZ_OK)
            return fail(QStringLiteral("damaged entry %1 (%2)").arg(info.name).arg(entry.getZipError()));

        // Every folder is made while there are no links yet, so none is made through one.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return fail(QStringLiteral("cannot make the folder of %1").arg(info.name));
        if (info.isSymbolicLink()) {
            links.append({ path, content });
            continue;
        }
        QFile file(path);
        // NewOnly refuses a path that exists, so a second entry that cleans to the same path ends
        // the unpacking instead of overwriting the first.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(content) != content.size()) {
            return fail(QStringLiteral("cannot write %1: %2").arg(info.name, file.errorString()));
        }
        file.close();
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup
            | QFileDevice::ReadOther;
        // Of the archive's mode only the owner's execute bit counts: 0700 becomes 0755, and 0640
        // becomes 0644.
        if (info.getPermissions().testFlag(QFileDevice::ExeOwner))
            permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup
                | QFileDevice::ExeOther;
        if (!file.setPermissions(permissions))
            return fail(QStringLiteral("cannot set the permissions of %1").arg(info.name));
    }
    // The loop ends alike after the last entry and on a read error; only the error code tells them
    // apart.
    if (zip.getZipError() != UNZ_OK)
        return fail(QStringLiteral("damaged archive (%1)").arg(zip.getZipError()));
    zip.close();

    // Links last: nothing above was written through one.
    for (const Link& link : links) {
        const QString target = QString::fromUtf8(link.target);
        if (target.isEmpty() || target.startsWith(QLatin1Char('/')) || link.target.contains('\0'))
            return fail(QStringLiteral("link leaves the directory: %1").arg(link.path));
        // Resolved as text, before the link exists: with root /a/new, a link in /a/new/lib to
        // ../bin/x gives /a/new/bin/x and passes, while ../../x gives /a/x and is refused.
        const QString resolved
            = QDir::cleanPath(QFileInfo(link.path).absolutePath() + QLatin1Char('/') + target);
        if (!isInside(resolved, root))
            return fail(QStringLiteral("link leaves the directory: %1").arg(link.path));
        // The folder may lie behind a link made before: the link goes where that folder really is.
        const QString folder = QFileInfo(QFileInfo(link.path).absolutePath()).canonicalFilePath();
        if (folder.isEmpty() || !isInside(folder, root))
            return fail(QStringLiteral("link leaves the directory: %1").arg(link.path));
        if (::symlink(link.target.constData(), QFile::encodeName(link.path).constData()) != 0)
            return fail(QStringLiteral("cannot make the link %1").arg(link.path));
    }
    // A target may pass through other links: where each link finally leads counts.
    for (const Link& link : links) {
        // Empty for a link that dangles or runs in a circle, so such a link fails the whole
        // unpacking too.
        const QString canonical = QFileInfo(link.path).canonicalFilePath();
        if (canonical.isEmpty() || !isInside(canonical, root))
            return fail(QStringLiteral("link leaves the directory: %1").arg(link.path));
    }
    return true;
}

} // namespace qv
