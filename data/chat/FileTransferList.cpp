/*
 * Keeps shared references to file transfers and drops each one when its stateChanged signal
 * reports an end state. addFileTransfer() stores the transfer, watches its state and then
 * announces it with newFileTransfer. When the account emits clearData, the whole list is emptied.
 */
#include "data/chat/FileTransferList.h"

#include "data/roster/SignedInUser.h"

namespace data {

FileTransferList::FileTransferList(data::SignedInUser* parent)
    : QObject(parent)
{
    if (parent)
        connect(parent, &data::SignedInUser::clearData, this, &FileTransferList::clear);
}

FileTransferList::~FileTransferList() = default;

void FileTransferList::addFileTransfer(QSharedPointer<FileTransfer> fileTransfer)
{
    if (!fileTransfer)
        return;
    m_transfers.append(fileTransfer);
    FileTransfer* raw = fileTransfer.data();
    // The lambda captures the raw pointer: a shared pointer held by the transfer's own connection
    // would keep the transfer alive for as long as that connection exists.
    connect(raw, &FileTransfer::stateChanged, this, [this, raw] {
        switch (raw->state()) {
        case FileTransfer::Aborted:
        case FileTransfer::Error:
        case FileTransfer::Finished:
            for (qsizetype i = 0; i < m_transfers.size(); ++i) {
                if (m_transfers.at(i).data() == raw) {
                    // The list may hold the last reference: the object lives until the signal returns.
                    const QSharedPointer<FileTransfer> keep = m_transfers.takeAt(i);
                    disconnect(raw, nullptr, this, nullptr);
                    QMetaObject::invokeMethod(
                        this, [keep] {}, Qt::QueuedConnection);
                    break;
                }
            }
            break;
        default:
            break;
        }
    });
    Q_EMIT newFileTransfer(fileTransfer);
}

QSharedPointer<FileTransfer> FileTransferList::getFileTransferById(const QString& id) const
{
    for (const QSharedPointer<FileTransfer>& transfer : m_transfers) {
        if (transfer->id() == id)
            return transfer;
    }
    // Null for an unknown id, which includes a transfer that ended while it was in the list.
    return {};
}

void FileTransferList::clear()
{
    m_transfers.clear();
}

} // namespace data
