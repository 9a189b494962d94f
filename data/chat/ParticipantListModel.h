#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

namespace data {

class GroupParticipant;

// The members of one group conversation.
// Minimal until the chat subsystem lands: it holds the rows and finds one by participant name.
class ParticipantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/chat/GroupParticipant.h")

public:
    explicit ParticipantListModel(QObject* parent = nullptr);
    ~ParticipantListModel() override;

    void initParticipants(const QList<QSharedPointer<GroupParticipant>>& participants);
    QSharedPointer<GroupParticipant> findParticipantByParticipantName(const QString& participantName) const;
    void addParticipant(const QSharedPointer<GroupParticipant>& participant);
    void removeParticipant(const QString& participantName);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void participantAdded(QSharedPointer<data::GroupParticipant> participant);

private:
    QList<QSharedPointer<GroupParticipant>> m_participants;
};

} // namespace data
