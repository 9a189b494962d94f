#pragma once

#include <QString>
#include <QStringList>

namespace service {

// The updater's files in the user directory: the downloaded images (one archive each, with its
// detached signature beside it) and the marker that names the image to install at the next start.
class UpdateFiles
{
public:
    // The marker; it holds the file name of the image to install.
    static QString markerName() { return QStringLiteral("doupdate"); }
    // Which entries of the user directory are update images: a shell wildcard, letter case ignored.
    static QStringList imagePatterns() { return { QStringLiteral("quvera*zip") }; }
    // The file name of an image's signature: the image's name with this suffix.
    static QString signatureSuffix() { return QStringLiteral(".sig"); }

    // Whether a file name is one of an update image.
    static bool isImageName(const QString& fileName);
};

} // namespace service
