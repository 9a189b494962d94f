#include "data/journal/PhonecallChain.h"

#include "cmd/phonecall/PhonecallRecordList.h"

namespace data {

PhonecallChain::PhonecallChain(QObject* parent)
    : QAbstractListModel(parent)
{ }

PhonecallChain::~PhonecallChain() = default;

int PhonecallChain::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant PhonecallChain::data(const QModelIndex& index, int role) const
{
    if (role != PhonecallRecordRole || !index.isValid() || index.row() >= m_records.size())
        return {};
    return QVariant::fromValue(m_records.at(index.row()));
}

QHash<int, QByteArray> PhonecallChain::roleNames() const
{
    return { { PhonecallRecordRole, QByteArrayLiteral("phonecallRecord") } };
}

void PhonecallChain::setChainId(const QString& chainId)
{
    if (m_chainId == chainId)
        return;
    clear();
    m_chainId = chainId;
}

void PhonecallChain::setRecordId(qint64 recordId)
{
    if (m_recordId == recordId)
        return;
    clear();
    m_recordId = recordId;
}

void PhonecallChain::clear()
{
    if (m_records.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_records.size()) - 1);
    qDeleteAll(m_records);
    m_records.clear();
    endRemoveRows();
}

void PhonecallChain::onCommand(const qv::cmd::phonecall::PhonecallRecordList& list, const QString& userName)
{
    clear();
    if (!list.items.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(list.items.size()) - 1);
        for (const qv::cmd::phonecall::PhonecallRecord& record : list.items)
            m_records.append(new PhonecallRecord(record, record.srcUserName() == userName, this));
        endInsertRows();
    }
    Q_EMIT myPhonecallRecordChanged();
}

PhonecallRecord* PhonecallChain::myPhonecallRecord() const
{
    for (PhonecallRecord* record : m_records) {
        if (record->id() == m_recordId)
            return record;
    }
    return nullptr;
}

} // namespace data
