#pragma once

#include "data/queue/TeamCallWaiting.h"

#include <QAbstractListModel>
#include <QList>

namespace qv::cmd::queue {
class QueueCallEntryList;
}
namespace qv::proto::team {
class QueueCallEntryListEvent;
}

namespace data::queue {

// The calls waiting in one team's queue. The legacy queue state replaces the whole list; the
// protobuf event is merged: listed calls stay as they are (with their running waiting time), new
// ones go on top, and every row the event no longer lists goes. A call lives as long as a shared
// pointer holds it, so a view or the pickup may keep one past its row.
class TeamWaitingCalls : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int waitingCallsCount READ waitingCallsCount NOTIFY waitingCallsCountChanged FINAL)

public:
    enum Roles { WaitingCallRole = Qt::UserRole };

    explicit TeamWaitingCalls(QObject* parent = nullptr);
    ~TeamWaitingCalls() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int waitingCallsCount() const { return int(m_rows.size()); }
    TeamCallWaitingPtr at(int row) const { return m_rows.value(row); }

    void updateCalls(const qv::cmd::queue::QueueCallEntryList& entries);
    void updateCalls(const qv::proto::team::QueueCallEntryListEvent& event);

signals:
    void newWaitingCall(QSharedPointer<data::queue::TeamCallWaiting> waitingCall);
    void waitingCallsCountChanged();

private:
    QList<TeamCallWaitingPtr> m_rows;
};

} // namespace data::queue
