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
