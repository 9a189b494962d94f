#include "platform/addressbook/VCardAddressBookSource.h"

#include "platform/addressbook/VCardParser.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

// A regular file (also behind a link) up to the size cap: a device or a FIFO would never end
// or would block the import.
bool isReadable(const QFileInfo& info)
{
    return info.isFile() && info.size() <= VCardAddressBookSource::MaxFileBytes;
}

bool readFile(const QString& path, QList<AddressBookCard>* cards)
{
    if (!isReadable(QFileInfo(path)))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file that grew since its size was taken is refused rather than read on.
    const QByteArray data = file.read(VCardAddressBookSource::MaxFileBytes + 1);
    if (data.size() > VCardAddressBookSource::MaxFileBytes)
        return false;
    cards->append(VCardParser::parse(data));
    return true;
}

} // namespace

VCardAddressBookSource::VCardAddressBookSource(const QString& location)
    : m_location(location)
{ }

AddressBookSource::Outcome VCardAddressBookSource::read(QList<AddressBookCard>* cards)
{
    cards->clear();
    if (m_location.isEmpty())
        return Outcome::AccessRefused;
    const QFileInfo info(m_location);
    if (!info.exists())
        return Outcome::Failed;
    if (!info.isDir())
        return readFile(info.absoluteFilePath(), cards) ? Outcome::Read : Outcome::Failed;
    QStringList files;
    QDirIterator it(info.absoluteFilePath(), { QStringLiteral("*.vcf"), QStringLiteral("*.vcard") },
        QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Other entries are passed over like files of other names.
        if (isReadable(it.fileInfo()))
            files.append(it.filePath());
    }
    std::sort(files.begin(), files.end());
    for (const QString& file : files) {
        if (!readFile(file, cards)) {
            cards->clear();
            return Outcome::Failed;
        }
    }
    return Outcome::Read;
}

} // namespace platform
