#include "data/chat/FileTransfer.h"

#include "data/roster/RosterUser.h"

namespace data {

FileTransfer::FileTransfer(const QSharedPointer<data::RosterUser>& participant, QObject* parent)
    : QObject(parent)
    , m_participant(participant)
{ }

FileTransfer::~FileTransfer() = default;

void FileTransfer::setState(const FileTransferState& state)
{
    m_state = state;
    Q_EMIT stateChanged();
}

void FileTransfer::setFileName(const QString& fileName)
{
    m_fileName = fileName;
    Q_EMIT fileNameChanged();
}

void FileTransfer::setErrorText(const QString& errorText)
{
    m_errorText = errorText;
    Q_EMIT errorTextChanged();
}

} // namespace data
