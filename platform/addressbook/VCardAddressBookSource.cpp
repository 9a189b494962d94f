#include "platform/addressbook/VCardAddressBookSource.h"

#include "platform/addressbook/VCardParser.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

bool readFile(const QString& path, QList<AddressBookCard>* cards)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    cards->append(VCardParser::parse(file.readAll()));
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
    while (it.hasNext())
        files.append(it.next());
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
