#pragma once

#include "data/chat/GroupParticipant.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSharedPointer>

namespace data {

// The participants of one group, one row each, unique by participant name. The rows hold the
// participants through their shared pointers only.
class ParticipantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Roles {
        ParticipantItemRole = 256,
        ParticipantFullNameRole = 257,
    };

    explicit ParticipantListModel(QObject* parent = nullptr);
    ~ParticipantListModel() override;

    // On an empty model the rows become the list (one reset); otherwise the list is merged in: new
    // names are added, rows whose names it lacks are removed, kept rows keep their objects.
    void initParticipants(const QList<GroupParticipantPtr>& participants);
    void addParticipant(const GroupParticipantPtr& participant);
    void removeParticipant(const QString& participantName);
    QList<GroupParticipantPtr> participants() const { return m_participants; }
    int count() const { return int(m_participants.size()); }
    GroupParticipantPtr findParticipantByParticipantName(const QString& participantName) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void participantAdded(QSharedPointer<data::GroupParticipant> participant);
    void participantRemoved();
    void isGuestAvailableChanged();
    void participantsInitialized();
    void countChanged();

private:
    void watch(const GroupParticipantPtr& participant);
    void rowChanged(const QString& participantName);

    QList<GroupParticipantPtr> m_participants;
    QHash<QString, GroupParticipantPtr> m_byName;
};

} // namespace data
