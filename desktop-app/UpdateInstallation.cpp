#include "desktop-app/UpdateInstallation.h"

#include "desktop-app/ZkApplication.h"
#include "desktop-app/update/UpdateArchive.h"
#include "desktop-app/update/UpdateSignature.h"
#include "service/store/SettingsStore.h"
#include "service/update/UpdateFiles.h"
#include "util/ClientVersion.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// The image's bytes are read once: the bytes that were verified are the bytes that get unpacked.
bool verifyAndUnpack(const QString& imagePath, const QString& unpackDir)
{
    QFile signatureFile(imagePath + service::UpdateFiles::signatureSuffix());
    if (!signatureFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = signatureFile.readAll();

    QFile image(imagePath);
    if (!image.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = image.size();
    if (size <= 0)
        return false;
    uchar* mapped = image.map(0, size);
    if (!mapped)
        return false;
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size);

    const qv::UpdateSignature checker;
    if (!checker.verify(data, signature))
        return false;
    if (!QDir().mkdir(unpackDir))
        return false;
    qv::UpdateArchive archive;
    if (archive.unpack(data, unpackDir))
        return true;
    QDir(unpackDir).removeRecursively();
    return false;
}

// The update script inside the unpacked image: a regular file that lies inside it.
QString updateScript(const QString& unpackDir)
{
    const QFileInfo script(unpackDir + QStringLiteral("/.updater/update.sh"));
    const QString canonical = script.canonicalFilePath();
    const QString root = QFileInfo(unpackDir).canonicalFilePath();
    if (!script.isFile() || canonical.isEmpty() || root.isEmpty()
        || !canonical.startsWith(root + QLatin1Char('/')))
        return QString();
    return script.absoluteFilePath();
}

// The version the unpacked image carries (".updater/version", the build's version text), as the
// version pattern reads it; empty when the image names none that parses.
QVersionNumber imageVersion(const QString& unpackDir)
{
    QFile file(unpackDir + QStringLiteral("/.updater/version"));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return util::clientVersionToQVersion(QString::fromUtf8(file.read(256)).trimmed());
}

bool install(
    const QString& imagePath, const QDir& userDir, const QString& installDir, const QString& workingDir)
{
    const QString unpackDir = userDir.absoluteFilePath(
        QStringLiteral("quveraClient_update_%1").arg(QDateTime::currentMSecsSinceEpoch()));
    if (!verifyAndUnpack(imagePath, unpackDir))
        return false;
    // A genuine but older image (an old download, or an old release served again) is no update:
    // the version is read from the verified content, never from the file's name.
    const QVersionNumber version = imageVersion(unpackDir);
    if (version.isNull() || version < util::clientVersionToQVersion(util::clientVersion())) {
        qWarning().noquote() << "Not installing an update image older than the running version"
                             << util::clientVersion();
        QDir(unpackDir).removeRecursively();
        return false;
    }
    const QString script = updateScript(unpackDir);
    if (script.isEmpty()) {
        QDir(unpackDir).removeRecursively();
        return false;
    }
    return QProcess::startDetached(QStringLiteral("bash"), { script, installDir, unpackDir }, workingDir);
}

} // namespace

bool installUpdate(
    const QStringList& arguments, const QDir& userDir, const QString& installDir, const QString& workingDir)
{
    if (arguments.contains(QStringLiteral("--noUpdate")))
        return false;

    const QString markerPath = userDir.absoluteFilePath(service::UpdateFiles::markerName());
    const bool hasMarker = QFileInfo::exists(markerPath);
    QString wanted;
    if (hasMarker) {
        QFile marker(markerPath);
        if (marker.open(QIODevice::ReadOnly | QIODevice::Text))
            wanted = QString::fromUtf8(marker.readAll());
    }

    const QStringList images = userDir.entryList(
        service::UpdateFiles::imagePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase);
    QString candidate;
    if (hasMarker) {
        for (const QString& image : images) {
            candidate = image;
            if (image == wanted)
                break;
        }
    } else {
        for (const QString& image : images) {
            QFile::remove(userDir.absoluteFilePath(image));
            QFile::remove(userDir.absoluteFilePath(image + service::UpdateFiles::signatureSuffix()));
        }
    }

    bool started = false;
    if (!candidate.isEmpty())
        started = install(userDir.absoluteFilePath(candidate), userDir, installDir, workingDir);
    if (hasMarker)
        QFile::remove(markerPath);
    return started;
}

bool checkAndInstallUpdate(const ZkApplication& application)
{
    Q_UNUSED(application);
    // The program lies in <installation>/bin (in the build tree: <build>/desktop-app).
    const QString installDir
        = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    return installUpdate(QCoreApplication::arguments(), service::SettingsStore::findUserDir(), installDir,
        QDir::currentPath());
}
