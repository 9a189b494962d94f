#include "data/queue/TeamWaitingCalls.h"

#include "cmd/queue/QueueCallEntryList.h"
#include "team.pb.h"
#include "util/SharedPointerParent.h"

#include <QSet>

namespace data::queue {

TeamWaitingCalls::TeamWaitingCalls(QObject* parent)
    : QAbstractListModel(parent)
{ }

TeamWaitingCalls::~TeamWaitingCalls() = default;

int TeamWaitingCalls::rowCount(const QModelIndex&) const
{
    return int(m_rows.size());
}

QVariant TeamWaitingCalls::data(const QModelIndex& index, int role) const
{
    if (role != WaitingCallRole || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    return QVariant::fromValue(m_rows.at(index.row()).data());
}

QHash<int, QByteArray> TeamWaitingCalls::roleNames() const
{
    return { { WaitingCallRole, "waitingCall" } };
}

void TeamWaitingCalls::updateCalls(const qv::cmd::queue::QueueCallEntryList& entries)
{
    beginResetModel();
    m_rows.clear();
    for (const qv::cmd::queue::QueueCallEntry& entry : entries.items) {
        TeamCallWaitingPtr call(new TeamCallWaiting(entry, util::qvSharedPointerHolder()));
        m_rows.append(call);
        emit newWaitingCall(call);
    }
    endResetModel();
    emit waitingCallsCountChanged();
}

void TeamWaitingCalls::updateCalls(const qv::proto::team::QueueCallEntryListEvent& event)
{
    QSet<qint64> present;
    present.reserve(m_rows.size());
    for (const TeamCallWaitingPtr& row : std::as_const(m_rows))
        present.insert(row->phonecall());
    QSet<qint64> listed;
    listed.reserve(event.call_entries_size());
    for (const qv::proto::team::QueueCallEntry& entry : event.call_entries()) {
        const qint64 phonecall = entry.phonecall();
        listed.insert(phonecall);
        if (present.contains(phonecall))
            continue;
        beginInsertRows(QModelIndex(), 0, 0);
        TeamCallWaitingPtr call(new TeamCallWaiting(entry, util::qvSharedPointerHolder()));
        m_rows.prepend(call);
        present.insert(phonecall);
        emit newWaitingCall(call);
        endInsertRows();
    }
    // Every row the event does not list is gone, whatever the counts: a call that left while
    // another arrived leaves the count as it was.
    for (int row = 0; row < m_rows.size();) {
        if (listed.contains(m_rows.at(row)->phonecall())) {
            ++row;
            continue;
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    emit waitingCallsCountChanged();
}

} // namespace data::queue
