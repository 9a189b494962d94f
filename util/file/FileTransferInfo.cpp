/*
 * Gives views display text for a file's size, images and type, and resets an entry.
 */
#include "util/file/FileTransferInfo.h"

#include <QFileInfo>
#include <QLocale>

namespace util {

QString FileTransferInfo::formattedFileSize() const
{
    // IEC units count in steps of 1024: 1536 bytes read "1.50 KiB" in an English locale.
    return QLocale().formattedDataSize(fileSize, 2, QLocale::DataSizeIecFormat);
}

QString FileTransferInfo::previewImageBase64() const
{
    // Base64 output is pure ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(previewImage.toBase64());
}

QString FileTransferInfo::fullPreviewImageBase64() const
{
    return QString::fromLatin1(fullPreviewImage.toBase64());
}

// The result is an icon name chosen by suffix; a suffix without an icon of its own gets
// "file_copy".
QString FileTransferInfo::fileIcon() const
{
    const QString suffix = QFileInfo(sanitizedFileName).completeSuffix();
    if (suffix == u"pdf")
        return QStringLiteral("picture_as_pdf");
    if (suffix == u"txt")
        return QStringLiteral("description");
    if (suffix == u"mp4")
        return QStringLiteral("video_library");
    return QStringLiteral("file_copy");
}

void FileTransferInfo::clear()
{
    localFilePath.clear();
    sanitizedFileName.clear();
    previewImage.clear();
    scaledAndCompressedImage.clear();
    targetName.clear();
    fileSize = 0;
    selected = false;
}

} // namespace util
