#include "data/recording/Recordings.h"

#include "cmd/monitor/RecordEntry.h"
#include "data/recording/Record.h"

namespace data::recording {

Recordings::Recordings(const QString& id, QObject* parent)
    : QAbstractListModel(parent)
    , m_id(id)
{ }

Recordings::~Recordings() = default;

int Recordings::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant Recordings::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size() || role != RecordRole)
        return {};
    return QVariant::fromValue(m_records.at(index.row()));
}

QHash<int, QByteArray> Recordings::roleNames() const
{
    return { { RecordRole, QByteArrayLiteral("record") } };
}

void Recordings::clear()
{
    if (m_records.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_records.size()) - 1);
    qDeleteAll(std::exchange(m_records, {}));
    endRemoveRows();
}

void Recordings::onCommand(const qv::cmd::monitor::RecordEntry& entry)
{
    clear();
    if (entry.items.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(entry.items.size()) - 1);
    for (const qv::cmd::monitor::Record& item : entry.items) {
        auto* record = new Record(m_id, item, this);
        m_records.append(record);
        Q_EMIT recordAdded(record);
    }
    endInsertRows();
}

Record* Recordings::findRecord(const QString& description) const
{
    for (Record* record : m_records) {
        if (record->description() == description)
            return record;
    }
    return nullptr;
}

} // namespace data::recording
