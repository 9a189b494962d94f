#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// Unpacks an update image, a zip archive, into a directory, refusing anything that would reach
// outside it: absolute names, ".." and "." parts, and symbolic links whose target does not lie
// inside the directory (directly or through other links). Regular files keep the owner's execute
// permission; directories and files come first, links last, so that no file is written through a
// link.
class UpdateArchive
{
public:
    // Unpacks data into directory, which exists and is empty. On false, directory may hold part of
    // the archive and errorString() tells why.
    bool unpack(const QByteArray& data, const QString& directory);
    QString errorString() const { return m_error; }

    // Whether an entry name is relative and stays inside the directory it is unpacked into.
    static bool isSafeName(const QString& name);

private:
    bool fail(const QString& message);

    QString m_error;
};

} // namespace qv
