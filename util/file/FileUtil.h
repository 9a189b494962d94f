#pragma once

#include "util/file/FileTransferInfo.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace util {

// Static helpers for files that are sent or received: safe names, local paths, the
// preparation of files and images for transfer and the WhatsApp media rules.
class FileUtil
{
public:
    FileUtil() = delete;

    // A name that every desktop file system accepts: reserved device names get a leading
    // "_", outer white space goes, a trailing "." gets a "_", the characters < > : " / \ | ? *
    // become "_" and runs of two or more dots are removed.
    static QString sanitizeFileName(QString name);
    // The path itself when nothing exists there, else the first free "name (n).suffix" beside it.
    static QString getUniqueFileName(const QString& path);
    static QString toLocalPath(const QUrl& url);
    // A text that starts with "file://" is read as a URL; any other text comes back unchanged.
    static QString toLocalPath(const QString& text);
    // The desktop's download folder (XDG_DOWNLOAD_DIR of user-dirs.dirs, else ~/Downloads), made
    // when it is missing; empty when there is none or it cannot be made.
    static QString desktopDownloadFolder();
    // Size in bytes, -1 when the file cannot be opened.
    static qint64 getFileSize(const QString& path);
    // Whether a file of this last suffix may be opened directly with the desktop's default application.
    static bool suffixIsOnOpenWhitelist(const QString& suffix);

    // The files that a view hands over as one value (a file dialog's selectedFiles): a list of URLs,
    // or a list of URLs or URL strings; anything else, and every empty entry, is no file.
    static QList<QUrl> urlsOf(const QVariant& files);

    // (true, "") when the file may be sent into a WhatsApp conversation, else (false, reason).
    static QPair<bool, QString> isWhatsappFileAllowed(const QString& path);

    static FileTransferInfo prepareFileForTransfer(
        const QString& filePath, const QString& targetName, const QString& displayName, bool keepOriginal);
    static FileTransferInfo prepareImageForTransfer(
        const QImage& image, const QString& targetName, const QString& fileName);
    static FileTransferInfo prepareRawBytesForTransfer(const QByteArray& bytes, const QString& targetName,
        const QString& fileName, const QString& localPath);
    static void processImage(const QImage& image, FileTransferInfo& info, bool forceJpeg, bool keepOriginal);

    static QByteArray scaleAndCompressImageAsJpg(const QImage& image, int maxEdge, int quality);
    static QByteArray compressUntilTargetSizeReached(
        const QImage& image, int maxEdge, quint32 targetSize, quint8 startQuality, quint8 qualityStep);
    static QByteArray tryQuality(const QImage& image, int quality, int byteLimit);
    static QByteArray prepareThumbnailForTransfer(const QImage& image);
    static QByteArray prepareThumbnailForTransfer(const QByteArray& encodedImage);
};

} // namespace util
