#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QUuid>

namespace util {

// One file to be sent into a chat or a WhatsApp conversation: where its bytes come from,
// the name it is sent under and the small images that travel with it.
struct FileTransferInfo
{
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString localFilePath MEMBER localFilePath)
    Q_PROPERTY(QString sanitizedFileName MEMBER sanitizedFileName)
    Q_PROPERTY(qint64 fileSize MEMBER fileSize)
    Q_PROPERTY(QByteArray previewImage MEMBER previewImage)
    Q_PROPERTY(QByteArray scaledAndCompressedImage MEMBER scaledAndCompressedImage)
    Q_PROPERTY(QString targetName MEMBER targetName)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QUuid id = QUuid::createUuid();
    QString localFilePath; // empty for in-memory content
    QString sanitizedFileName; // the name the file is sent under
    qint64 fileSize = 0; // bytes that will be sent; -1 when the file cannot be opened
    QByteArray previewImage; // JPEG of at most 25,600 bytes, or empty
    QByteArray scaledAndCompressedImage; // JPEG sent in place of the file's bytes, or empty
    QByteArray fullPreviewImage; // JPEG at quality 100, at most 2,048 pixels
    QString targetName; // resource name of the receiving conversation
    bool selected = false;

    // Helpers for the views.
    Q_INVOKABLE QString formattedFileSize() const;
    Q_INVOKABLE QString previewImageBase64() const;
    Q_INVOKABLE QString fullPreviewImageBase64() const;
    Q_INVOKABLE bool hasPreviewImage() const { return !previewImage.isEmpty(); }
    Q_INVOKABLE bool hasFullPreviewImage() const { return !fullPreviewImage.isEmpty(); }
    Q_INVOKABLE QString fileIcon() const;
    Q_INVOKABLE void clear();
};

} // namespace util

Q_DECLARE_METATYPE(util::FileTransferInfo)
