#include "data/chat/ParticipantListModel.h"

#include "data/chat/GroupParticipant.h"

namespace data {

ParticipantListModel::ParticipantListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

ParticipantListModel::~ParticipantListModel() = default;

void ParticipantListModel::initParticipants(const QList<QSharedPointer<GroupParticipant>>& participants)
{
    beginResetModel();
    m_participants = participants;
    endResetModel();
    for (const QSharedPointer<GroupParticipant>& participant : participants)
        emit participantAdded(participant);
}

QSharedPointer<GroupParticipant> ParticipantListModel::findParticipantByParticipantName(
    const QString& participantName) const
{
    for (const QSharedPointer<GroupParticipant>& participant : m_participants) {
        if (participant->participantName() == participantName)
            return participant;
    }
    return {};
}

void ParticipantListModel::addParticipant(const QSharedPointer<GroupParticipant>& participant)
{
    if (!participant)
        return;
    const int row = int(m_participants.size());
    beginInsertRows(QModelIndex(), row, row);
    m_participants.append(participant);
    endInsertRows();
    emit participantAdded(participant);
}

void ParticipantListModel::removeParticipant(const QString& participantName)
{
    for (int row = 0; row < m_participants.size(); ++row) {
        if (m_participants.at(row)->participantName() == participantName) {
            beginRemoveRows(QModelIndex(), row, row);
            m_participants.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

int ParticipantListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_participants.size());
}

QVariant ParticipantListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_participants.size() || role != Qt::DisplayRole)
        return {};
    return m_participants.at(index.row())->participantName();
}

} // namespace data
