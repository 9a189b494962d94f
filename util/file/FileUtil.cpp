/*
 * Turns files, images and raw bytes into FileTransferInfo records and checks names, paths and
 * WhatsApp limits on the way. The three prepare functions for transfers fill in name and size, try
 * to decode the content as an image and, when that works, pass it to processImage. That step makes
 * the previews and decides whether the original bytes or a new JPEG is sent, correcting size and
 * suffix to match. Content that is no image keeps its bytes and travels by its local path.
 * Functions share no changing state; what they have in common is constants and tables built once.
 */
#include "util/file/FileUtil.h"

#include "util/file/BoxBlur.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QList>
#include <QLocale>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

namespace {

// The category is built on the first call, so logging does not depend on the order in which static
// objects of different source files are initialised.
const QLoggingCategory& lcFileUtil()
{
    static const QLoggingCategory category("util.FileUtil");
    return category;
}

// Byte counts and pixel lengths, all inclusive: a PNG of exactly 2,097,152 bytes is still kept as
// it is, and an edge of exactly 2,048 pixels is not scaled.
constexpr int kPreviewTargetBytes = 25600;
constexpr int kMaxImageEdge = 2048;
constexpr qint64 kKeepPngUpTo = 2 * 1024 * 1024;
constexpr int kThumbnailEdge = 128;
constexpr int kThumbnailBytes = 1024;

// One class of media with its accepted types and its largest size in bytes. No MIME type may stand
// in two rules, because isWhatsappFileAllowed lets the first rule that contains the type decide.
// The text is only marked for translation here and is translated when it is shown.
struct WhatsappMediaRule
{
    QString kind;
    QSet<QString> mimeTypes;
    qint64 maxSize;
    // Why a larger file is refused: %1 the largest size, %2 the file's.
    const char* tooLarge;
};

// The names are those that WhatsApp lists, together with the names that the shared MIME
// database of this platform gives the same formats (AMR, Ogg Opus, 3GP).
const QList<WhatsappMediaRule> WHATSAPP_MEDIA_RULES = {
    { QStringLiteral("audio"),
        { QStringLiteral("audio/aac"), QStringLiteral("audio/amr"), QStringLiteral("audio/AMR"),
            QStringLiteral("audio/mpeg"), QStringLiteral("audio/mp4"), QStringLiteral("audio/ogg"),
            QStringLiteral("audio/x-opus+ogg") },
        16777216,
        QT_TRANSLATE_NOOP("QObject", "a WhatsApp audio file may have at most %1, this one has %2") },
    { QStringLiteral("document"),
        { QStringLiteral("text/plain"), QStringLiteral("application/pdf"),
            QStringLiteral("application/vnd.ms-powerpoint"), QStringLiteral("application/msword"),
            QStringLiteral("application/vnd.ms-excel"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet") },
        104857600, QT_TRANSLATE_NOOP("QObject", "a WhatsApp document may have at most %1, this one has %2") },
    { QStringLiteral("image"), { QStringLiteral("image/jpeg"), QStringLiteral("image/png") }, 5242880,
        QT_TRANSLATE_NOOP("QObject", "a WhatsApp image may have at most %1, this one has %2") },
    { QStringLiteral("video"),
        { QStringLiteral("video/mp4"), QStringLiteral("video/3gp"), QStringLiteral("video/3gpp") }, 16777216,
        QT_TRANSLATE_NOOP("QObject", "a WhatsApp video may have at most %1, this one has %2") },
    { QStringLiteral("sticker"), { QStringLiteral("image/webp") }, 512000,
        QT_TRANSLATE_NOOP("QObject", "a WhatsApp sticker may have at most %1, this one has %2") },
};

// Container formats that the content alone does not tell apart (a .docx is a zip archive, a
// .doc, .xls or .ppt an OLE compound file): the file's name decides among the formats that
// such a container holds.
bool isInContainer(const QMimeType& byName, const QString& container)
{
    // The name counts only when its type derives from the container: a zip archive renamed to .pdf
    // stays application/zip, while one named .docx may become a Word document.
    if (container == u"application/zip")
        return byName.inherits(container);
    if (container == u"application/x-ole-storage") {
        static const QStringList legacyOffice = { QStringLiteral("application/msword"),
            QStringLiteral("application/vnd.ms-excel"), QStringLiteral("application/vnd.ms-powerpoint") };
        // The three old Office types are accepted by name as well, so the answer does not hinge on
        // whether the MIME database declares them as children of the OLE type.
        return byName.inherits(container) || legacyOffice.contains(byName.name());
    }
    return false;
}

// The MIME type of a file by its content; for a container format, the more specific type
// that its name gives when the container holds that type.
QString mimeTypeByContent(const QFileInfo& info)
{
    const QMimeDatabase db;
    const QMimeType byContent = db.mimeTypeForFile(info, QMimeDatabase::MatchContent);
    // This lookup sees the bare name and never the content. If a.docx reads as application/zip,
    // byName is the Word type, which inherits zip, and wins; if a.docx holds plain text, the
    // content's type stands.
    const QMimeType byName = db.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    if (isInContainer(byName, byContent.name()))
        return byName.name();
    return byContent.name();
}

// Whether a file whose name ends in .heic/.heif holds content that Qt may not be able to
// send as it is: unknown content, or HEIF as the shared MIME database names it.
bool isUnsentableHeif(const QString& mimeType)
{
    // application/octet-stream is what QMimeDatabase reports when it recognises nothing.
    return mimeType == u"application/octet-stream" || mimeType == u"image/heif" || mimeType == u"image/heic";
}

QImage readImage(QImageReader& reader)
{
    // This must be set before read(). It applies the orientation stored in the file to the pixels,
    // so that a JPEG encoded from them is upright without such a tag. A failed read gives a null
    // image, which the callers test for.
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// The longer side becomes exactly edge: 4000x3000 fitted into 2048 gives 2048x1536. A smaller
// image would be enlarged, so callers check the size first.
QImage fitInto(const QImage& image, int edge)
{
    return image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

namespace util {

QString FileUtil::sanitizeFileName(QString name)
{
    // The anchors make this match a whole name or a name followed by a dot: "CON" and "CON.txt"
    // match, "CONSOLE" does not.
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM1|COM2|COM3|COM4|COM5|COM6|COM7|COM8|COM9|LPT1|LPT2|LPT3|LPT4|"
                       "LPT5|LPT6|LPT7|LPT8|"
                       "LPT9){1}(\\..*)?$"));
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"/\\\\|?*]"));
    static const QRegularExpression dotRuns(QStringLiteral("\\.{2,}"));

    if (reserved.match(name).hasMatch())
        name.prepend(u'_');
    name = name.trimmed();
    // This comes before the dot runs are removed, and with it the result cannot end in a dot: ".."
    // becomes ".._" and then "_". Separators are replaced too, so "a/b?.txt" gives "a_b_.txt" and
    // no folder part is left. An empty name stays empty.
    if (name.endsWith(u'.'))
        name.append(u'_');
    name.replace(forbidden, QStringLiteral("_"));
    name.remove(dotRuns);
    return name;
}

QString FileUtil::getUniqueFileName(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    // The name is split at its first dot, so the counter lands before the whole suffix: "a.tar.gz"
    // becomes "a (1).tar.gz". Nothing is created here; a second call before the caller creates the
    // file returns the same path.
    const QFileInfo info(path);
    const QString folder = info.path();
    const QString baseName = info.baseName();
    QString suffix = info.completeSuffix();
    if (!suffix.isEmpty())
        suffix.prepend(u'.');
    for (quint32 counter = 1;; ++counter) {
        const QString candidate
            = QStringLiteral("%1/%2 (%3)%4").arg(folder, baseName, QString::number(counter), suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString FileUtil::toLocalPath(const QUrl& url)
{
    if (url.isLocalFile())
        return QDir::toNativeSeparators(url.toLocalFile());
    return url.toString();
}

QString FileUtil::toLocalPath(const QString& text)
{
    if (text.startsWith(QStringLiteral("file://")))
        return toLocalPath(QUrl(text, QUrl::TolerantMode));
    return text;
}

QString FileUtil::desktopDownloadFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // mkpath also succeeds when the folder already exists, so an empty result means that there is
    // no usable location.
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
    return path;
}

// Opening the file makes an unreadable file count as -1 as well, which keeps it distinct from an
// empty file with size 0.
qint64 FileUtil::getFileSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    file.close();
    return size;
}

bool FileUtil::suffixIsOnOpenWhitelist(const QString& suffix)
{
    static const QStringList whitelist = {
        QStringLiteral("pdf"),
        QStringLiteral("xps"),
        QStringLiteral("doc"),
        QStringLiteral("dot"),
        QStringLiteral("wbk"),
        QStringLiteral("docx"),
        QStringLiteral("docm"),
        QStringLiteral("dotx"),
        QStringLiteral("dotm"),
        QStringLiteral("docb"),
        QStringLiteral("xls"),
        QStringLiteral("xlt"),
        QStringLiteral("xlm"),
        QStringLiteral("xlsx"),
        QStringLiteral("xlsm"),
        QStringLiteral("xltx"),
        QStringLiteral("xltm"),
        QStringLiteral("xlsb"),
        QStringLiteral("xla"),
        QStringLiteral("xlam"),
        QStringLiteral("xll"),
        QStringLiteral("xlw"),
        QStringLiteral("msg"),
        QStringLiteral("oft"),
        QStringLiteral("ost"),
        QStringLiteral("pst"),
        QStringLiteral("ppt"),
        QStringLiteral("pot"),
        QStringLiteral("pps"),
        QStringLiteral("ppa"),
        QStringLiteral("pptx"),
        QStringLiteral("pptm"),
        QStringLiteral("ppam"),
        QStringLiteral("ppsx"),
        QStringLiteral("sldx"),
        QStringLiteral("sldm"),
        QStringLiteral("ACCDB"),
        QStringLiteral("ACCDE"),
        QStringLiteral("ACCDT"),
        QStringLiteral("ACCDR"),
        QStringLiteral("one"),
        QStringLiteral("pub"),
        QStringLiteral("odt"),
        QStringLiteral("ods"),
        QStringLiteral("odp"),
        QStringLiteral("odg"),
        QStringLiteral("jpg"),
        QStringLiteral("jpeg"),
        QStringLiteral("png"),
        QStringLiteral("tif"),
        QStringLiteral("tiff"),
        QStringLiteral("bmp"),
        QStringLiteral("heic"),
        QStringLiteral("heif"),
        QStringLiteral("svg"),
        QStringLiteral("gif"),
        QStringLiteral("mp4"),
        QStringLiteral("mkv"),
        QStringLiteral("mov"),
        QStringLiteral("mp3"),
        QStringLiteral("wma"),
        QStringLiteral("aac"),
        QStringLiteral("wav"),
    };
    return whitelist.contains(suffix);
}

QList<QUrl> FileUtil::urlsOf(const QVariant& files)
{
    QList<QUrl> urls;
    if (files.metaType() == QMetaType::fromType<QList<QUrl>>()) {
        urls = files.value<QList<QUrl>>();
    } else if (files.metaType() == QMetaType::fromType<QVariantList>()
        || files.metaType() == QMetaType::fromType<QStringList>()) {
        // toList turns a string list into variants holding strings, so both list types go through
        // the same loop. Entries that are neither a URL nor a string are skipped.
        const QVariantList entries = files.toList();
        for (const QVariant& entry : entries) {
            if (entry.metaType() == QMetaType::fromType<QUrl>())
                urls << entry.toUrl();
            else if (entry.metaType() == QMetaType::fromType<QString>())
                urls << QUrl(entry.toString());
        }
    }
    urls.removeIf([](const QUrl& url) { return url.isEmpty(); });
    return urls;
}

// Type first, then size: the first rule that lists the MIME type gives the final answer, and the
// last return is reached only when no rule lists it. The type comes from the content, so renaming
// a file does not make it acceptable.
QPair<bool, QString> FileUtil::isWhatsappFileAllowed(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return { false,
            QCoreApplication::translate("QObject", "file does not exist or is not a regular file") };

    const QString mimeType = mimeTypeByContent(info);
    const qint64 size = info.size();
    for (const WhatsappMediaRule& rule : WHATSAPP_MEDIA_RULES) {
        if (!rule.mimeTypes.contains(mimeType))
            continue;
        if (size <= rule.maxSize)
            return { true, QString() };
        // The limit as it is (the limits are whole kilobytes or megabytes), the file's size to a
        // tenth of its unit, and both to the byte where that tenth does not tell them apart.
        const QLocale locale;
        QString limit = locale.formattedDataSize(rule.maxSize, 0, QLocale::DataSizeTraditionalFormat);
        QString actual = locale.formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat);
        // For a video of 16,777,217 bytes both sizes would read "16.0 MB", so the message gives
        // "16 MB (16,777,216 bytes)" and "16,777,217 bytes" instead. A 20 MB video is clear enough
        // as "16 MB" against "20.0 MB".
        if (actual == locale.formattedDataSize(rule.maxSize, 1, QLocale::DataSizeTraditionalFormat)) {
            limit = QCoreApplication::translate("QObject", "%1 (%2 bytes)")
                        .arg(limit, locale.toString(rule.maxSize));
            actual = QCoreApplication::translate("QObject", "%1 bytes").arg(locale.toString(size));
        }
        // Both values go in with one arg call, so a percent sign inside the first cannot be taken
        // for a placeholder of the second.
        return { false, QCoreApplication::translate("QObject", rule.tooLarge).arg(limit, actual) };
    }
    return { false,
        QCoreApplication::translate("QObject", "unsupported media type for WhatsApp (%1)").arg(mimeType) };
}

// Content is read from filePath, while the name and its suffix come from displayName when there is
// one. The returned record is usable at each early return: name, size and path are set, and the
// image fields stay empty.
FileTransferInfo FileUtil::prepareFileForTransfer(
    const QString& filePath, const QString& targetName, const QString& displayName, bool keepOriginal)
{
    FileTransferInfo info;
    info.localFilePath = filePath;
    info.targetName = targetName;
    info.fileSize = getFileSize(filePath);

    const QString nameSource = displayName.isEmpty() ? filePath : displayName;
    const QFileInfo nameInfo(nameSource);
    info.sanitizedFileName = sanitizeFileName(nameInfo.fileName());
    // A PDF leaves before decoding, because a Qt image plugin may be able to read it and it would
    // then be treated as a picture.
    if (nameInfo.completeSuffix() == u"pdf")
        return info;

    QImageReader reader(filePath);
    const QImage image = readImage(reader);
    if (image.isNull())
        return info;

    const QString mimeType = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchContent).name();
    const QString lastSuffix = nameInfo.suffix().toLower();
    // Both the name and the content must point to HEIF. A JPEG that is merely named .heic takes
    // the normal route through processImage.
    const bool forceJpeg = (lastSuffix == u"heic" || lastSuffix == u"heif") && isUnsentableHeif(mimeType);
    processImage(image, info, forceJpeg, keepOriginal);
    return info;
}

FileTransferInfo FileUtil::prepareImageForTransfer(
    const QImage& image, const QString& targetName, const QString& fileName)
{
    FileTransferInfo info;
    info.targetName = targetName;
    info.sanitizedFileName = sanitizeFileName(fileName);
    // A provisional value, the size of the raw pixels. With no local path, processImage replaces
    // it by the JPEG's size on either of its branches.
    info.fileSize = image.sizeInBytes();
    processImage(image, info, true, false);
    return info;
}

// Bytes that decode as an image are sent as a JPEG, and localPath is not touched. Other content is
// written to localPath, replacing a file that is there; localFilePath is set only if that file
// could be opened.
FileTransferInfo FileUtil::prepareRawBytesForTransfer(
    const QByteArray& bytes, const QString& targetName, const QString& fileName, const QString& localPath)
{
    FileTransferInfo info;
    info.targetName = targetName;
    info.sanitizedFileName = sanitizeFileName(fileName);
    info.fileSize = bytes.size();

    QBuffer buffer;
    // QBuffer accepts new data only while it is closed, so this comes before open().
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = readImage(reader);
    if (!image.isNull()) {
        processImage(image, info, true, false);
        return info;
    }
    QFile file(localPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        info.localFilePath = localPath;
    }
    return info;
}

// Fills the previews first and then settles what is sent. An info without a local path must come
// with forceJpeg set and keepOriginal unset, since there is no file to examine or to fall back on.
// keepOriginal wins over forceJpeg: no JPEG replaces the file then, though the previews are still
// made.
void FileUtil::processImage(const QImage& image, FileTransferInfo& info, bool forceJpeg, bool keepOriginal)
{
    // The cap is never above the image's own longer side, so an 800x600 image gets 800 and is not
    // enlarged.
    const int edge = qMin(qMax(image.width(), image.height()), kMaxImageEdge);
    info.fullPreviewImage = scaleAndCompressImageAsJpg(image, edge, 100);
    info.previewImage = compressUntilTargetSizeReached(image, edge, kPreviewTargetBytes, 85, 5);
    if (info.previewImage.isEmpty())
        qCWarning(lcFileUtil)
            << "Unable to create preview image smaller than 25 kb, continue without preview.";

    bool reencode = true;
    QString newSuffix;
    if (!forceJpeg) {
        QImageReader reader(info.localFilePath);
        reader.setAutoTransform(true);
        const int count = reader.imageCount();
        // Files with several images, such as animations, keep their bytes, since a JPEG would hold
        // a single frame. A count of 0 or -1 says that the number is unknown, and the file is
        // treated as one image.
        if (count != -1 && count >= 2)
            reencode = false;
        const QString mimeType
            = QMimeDatabase().mimeTypeForFile(info.localFilePath, QMimeDatabase::MatchContent).name();
        // The lower bound shuts out empty files and the -1 of a file that could not be opened. The
        // content decides, so a PNG named photo.jpg is renamed to photo.png.
        if (mimeType == u"image/png" && info.fileSize >= 1 && info.fileSize <= kKeepPngUpTo) {
            reencode = false;
            newSuffix = QStringLiteral("png");
        }
    }

    if (reencode && !keepOriginal) {
        const QByteArray jpeg = scaleAndCompressImageAsJpg(image, kMaxImageEdge, 90);
        // The comparison is with the decoded pixels, not with the file: a 2x2 image at 32 bits has
        // 16 bytes, fewer than a JPEG's headers alone. When a file on disk fails it, its own bytes
        // remain what is sent.
        if (jpeg.size() <= image.sizeInBytes()) {
            info.scaledAndCompressedImage = jpeg;
            info.fileSize = jpeg.size();
            newSuffix = QStringLiteral("jpg");
        } else if (info.localFilePath.isEmpty()) {
            // In-memory content whose JPEG would be larger than its pixels (a tiny image):
            // the JPEG is still the only content there is to send.
            info.scaledAndCompressedImage = jpeg;
            info.fileSize = jpeg.size();
        }
    }

    if (!newSuffix.isEmpty()) {
        // Only the last suffix is replaced, so "trip.2.heic" becomes "trip.2.jpg" and the name
        // agrees with the bytes sent.
        const QString baseName = QFileInfo(info.sanitizedFileName).completeBaseName();
        info.sanitizedFileName = sanitizeFileName(QStringLiteral("%1.%2").arg(baseName, newSuffix));
    }
}

QByteArray FileUtil::scaleAndCompressImageAsJpg(const QImage& image, int maxEdge, int quality)
{
    if (image.isNull())
        return {};
    if (image.width() > maxEdge || image.height() > maxEdge)
        return encodeJpeg(fitInto(image, maxEdge), quality);
    return encodeJpeg(image, quality);
}

// Lowers quality and edge together until the JPEG fits. The preview call on a large image tries
// 1024 pixels at quality 85, then 972 at 80, then 923 at 75. It gives up with an empty array once
// the quality is 0 or the edge is below 100.
QByteArray FileUtil::compressUntilTargetSizeReached(
    const QImage& image, int maxEdge, quint32 targetSize, quint8 startQuality, quint8 qualityStep)
{
    int edge = qMin(maxEdge, 1024);
    quint8 quality = startQuality;
    QByteArray result;
    for (;;) {
        if (quality == 0 || edge < 100) {
            qWarning() << "Failed to compress image within the target size of" << targetSize << "bytes";
            return {};
        }
        result = scaleAndCompressImageAsJpg(image, edge, quality);
        // startQuality should be a multiple of qualityStep: the loop tests for exactly 0, and an
        // unsigned value stepping past it would wrap to a high one.
        quality = quint8(quality - qualityStep);
        edge = int(edge * 0.95);
        if (quint32(result.size()) <= targetSize)
            return result;
    }
}

// An empty result means that the JPEG exceeds byteLimit, which lets callers walk down the
// qualities until one fits.
QByteArray FileUtil::tryQuality(const QImage& image, int quality, int byteLimit)
{
    const QByteArray bytes = encodeJpeg(image, qBound(1, quality, 100));
    return bytes.size() <= byteLimit ? bytes : QByteArray();
}

QByteArray FileUtil::prepareThumbnailForTransfer(const QImage& image)
{
    if (image.isNull()) {
        qCWarning(lcFileUtil) << "Cannot create thumbnail";
        return {};
    }
    QImage work = image;
    if (work.width() > kThumbnailEdge || work.height() > kThumbnailEdge)
        work = fitInto(work, kThumbnailEdge);

    // Tries the qualities 51, 46 and so on down to 1, eleven in all, and takes the first that
    // fits, which is the best of them. The dimensions stay as they are.
    const auto attempt = [](const QImage& img) {
        for (int quality = 51; quality > 0; quality -= 5) {
            const QByteArray bytes = tryQuality(img, quality, kThumbnailBytes);
            if (!bytes.isEmpty())
                return bytes;
        }
        return QByteArray();
    };
    QByteArray thumbnail = attempt(work);
    // Blurring removes fine detail, which JPEG spends most bytes on, so the same qualities get a
    // second chance. If that fails too, the caller receives an empty array.
    if (thumbnail.isEmpty())
        thumbnail = attempt(applyBoxBlur(work, 1));
    return thumbnail;
}

QByteArray FileUtil::prepareThumbnailForTransfer(const QByteArray& encodedImage)
{
    if (encodedImage.isEmpty()) {
        qCWarning(lcFileUtil) << "Cannot create thumbnail: input QByteArray is empty";
        return {};
    }
    QBuffer buffer;
    buffer.setData(encodedImage);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Bare bytes carry no file name, so the format has to be recognised from the content.
    reader.setDecideFormatFromContent(true);
    const QImage image = readImage(reader);
    if (image.isNull()) {
        qCWarning(lcFileUtil) << "Failed to decode image bytes:" << reader.errorString();
        return {};
    }
    return prepareThumbnailForTransfer(image);
}

} // namespace util
