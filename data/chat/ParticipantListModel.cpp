#include "data/chat/ParticipantListModel.h"

#include "data/roster/Guest.h"

#include <QSet>

namespace data {

ParticipantListModel::ParticipantListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

ParticipantListModel::~ParticipantListModel() = default;

// A participant's media flags or its guest's client state show in its row. The name is captured
// now, so a participant whose row has gone finds nothing.
void ParticipantListModel::watch(const GroupParticipantPtr& participant)
{
    const QString name = participant->participantName();
    connect(participant.data(), &GroupParticipant::mediaAvailableChanged, this,
        [this, name] { rowChanged(name); });
    if (auto guest = participant->contact().objectCast<Guest>())
        connect(guest.data(), &Guest::clientStateChanged, this, [this, name] { rowChanged(name); });
}

void ParticipantListModel::rowChanged(const QString& participantName)
{
    for (int row = 0; row < m_participants.size(); ++row) {
        if (m_participants.at(row)->participantName() == participantName) {
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, {});
            return;
        }
    }
}

void ParticipantListModel::initParticipants(const QList<GroupParticipantPtr>& participants)
{
    if (m_participants.isEmpty()) {
        beginResetModel();
        for (const GroupParticipantPtr& participant : participants) {
            if (!participant || m_byName.contains(participant->participantName()))
                continue;
            m_participants.append(participant);
            m_byName.insert(participant->participantName(), participant);
            watch(participant);
        }
        endResetModel();
        emit participantsInitialized();
        emit countChanged();
        return;
    }

    bool changed = false;
    QSet<QString> given;
    for (const GroupParticipantPtr& participant : participants) {
        if (!participant)
            continue;
        given.insert(participant->participantName());
        if (!m_byName.contains(participant->participantName())) {
            addParticipant(participant);
            changed = true;
        }
    }
    QStringList gone;
    for (const GroupParticipantPtr& participant : std::as_const(m_participants)) {
        if (!given.contains(participant->participantName()))
            gone.append(participant->participantName());
    }
    for (const QString& name : std::as_const(gone))
        removeParticipant(name);
    if (changed || !gone.isEmpty())
        emit countChanged();
}

void ParticipantListModel::addParticipant(const GroupParticipantPtr& participant)
{
    if (!participant || m_byName.contains(participant->participantName()))
        return;
    watch(participant);
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_participants.append(participant);
    m_byName.insert(participant->participantName(), participant);
    endInsertRows();
    emit participantAdded(participant);
    emit countChanged();
}

void ParticipantListModel::removeParticipant(const QString& participantName)
{
    for (int row = 0; row < m_participants.size(); ++row) {
        if (m_participants.at(row)->participantName() != participantName)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        const GroupParticipantPtr gone = m_participants.takeAt(row);
        m_byName.remove(participantName);
        endRemoveRows();
        disconnect(gone.data(), nullptr, this, nullptr);
        if (gone->contact())
            disconnect(gone->contact().data(), nullptr, this, nullptr);
        emit participantRemoved();
        emit countChanged();
        return;
    }
}

GroupParticipantPtr ParticipantListModel::findParticipantByParticipantName(
    const QString& participantName) const
{
    return m_byName.value(participantName);
}

int ParticipantListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ParticipantListModel::data(const QModelIndex& index, int role) const
{
    // Only the two roles of the views have values; the display role stays empty, as views and
    // model checkers expect of a role the model does not serve.
    if (role != ParticipantItemRole && role != ParticipantFullNameRole)
        return {};
    const int row = index.row();
    if (row < 0 || row >= count() || !m_participants.at(row))
        return QVariant::fromValue(GroupParticipantQmlProxy());
    const GroupParticipantPtr& participant = m_participants.at(row);
    if (role == ParticipantFullNameRole)
        return participant->contact() ? participant->contact()->fullName() : QString();
    return QVariant::fromValue(GroupParticipantQmlProxy(participant));
}

QHash<int, QByteArray> ParticipantListModel::roleNames() const
{
    return {
        { ParticipantItemRole, "participantItem" },
        { ParticipantFullNameRole, "participantFullName" },
    };
}

} // namespace data
