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

public:
    explicit ParticipantListModel(QObject* parent = nullptr);
    ~ParticipantListModel() override;

    void initParticipants(const QList<QSharedPointer<GroupParticipant>>& participants);
    QSharedPointer<GroupParticipant> findParticipantByParticipantName(const QString& participantName) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<QSharedPointer<GroupParticipant>> m_participants;
};

} // namespace data
