#pragma once

#include "data/chat/FileTransfer.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

namespace data {

class SignedInUser;

// The account's running file transfers; a transfer leaves the list as soon as it has ended.
class FileTransferList : public QObject
{
    Q_OBJECT

public:
    explicit FileTransferList(data::SignedInUser* parent);
    ~FileTransferList() override;

    void addFileTransfer(QSharedPointer<FileTransfer> fileTransfer);
    QSharedPointer<FileTransfer> getFileTransferById(const QString& id) const;
    int size() const { return int(m_transfers.size()); }

Q_SIGNALS:
    void newFileTransfer(QSharedPointer<data::FileTransfer> fileTransfer);

private Q_SLOTS:
    void clear();

private:
    QList<QSharedPointer<FileTransfer>> m_transfers;
};

} // namespace data
