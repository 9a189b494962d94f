#include "data/extensionswitch/ExtensionSwitchLogModel.h"

#include "data/account/Account.h"

#include <utility>

namespace data::ui {

ExtensionSwitchLogModel::ExtensionSwitchLogModel(data::Account* account)
    : QAbstractListModel(account)
    , m_account(account)
{
    // Before the reset, not after it: a view takes the new rows' entries while the reset ends, and
    // the entries of the old rows must not be handed out for them, nor the new ones dropped.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &ExtensionSwitchLogModel::dropEntries);
}

ExtensionSwitchLogModel::~ExtensionSwitchLogModel() = default;

void ExtensionSwitchLogModel::setQuery(QSqlQuery query)
{
    beginResetModel();
    m_query = std::move(query);
    m_atEnd = !m_query.isActive() || !m_query.isSelect();
    m_columns = m_query.record();
    m_name = m_columns.indexOf(QStringLiteral("name"));
    m_target = m_columns.indexOf(QStringLiteral("target"));
    m_state = m_columns.indexOf(QStringLiteral("state"));
    m_updated = m_columns.indexOf(QStringLiteral("updated"));
    m_source = m_columns.indexOf(QStringLiteral("source"));
    m_rows = readPage();
    endResetModel();
}

QSqlRecord ExtensionSwitchLogModel::record(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    QSqlRecord result = m_columns;
    const Row& values = m_rows.at(row);
    for (int column = 0; column < values.size(); ++column)
        result.setValue(column, values.at(column));
    return result;
}

int ExtensionSwitchLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ExtensionSwitchLogModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return m_rows.at(index.row()).value(0);
    if (role != ExtensionSwitchLogRole)
        return {};
    auto cached = m_entries.constFind(index.row());
    if (cached == m_entries.constEnd()) {
        const Row& row = m_rows.at(index.row());
        const QString source = row.value(m_source).toString();
        auto author = m_authors.constFind(source);
        if (author == m_authors.constEnd())
            author = m_authors.insert(source, data::ExtensionSwitchLogEntry::author(source, m_account));
        QSharedPointer<data::ExtensionSwitchLogEntry> entry(data::ExtensionSwitchLogEntry::fromValues(
            row.value(m_name).toString(), row.value(m_target).toString(), row.value(m_state).toBool(),
            qint64(row.value(m_updated).toULongLong()), author.value()));
        cached = m_entries.insert(index.row(), entry);
    }
    return QVariant::fromValue(cached.value().data());
}

QHash<int, QByteArray> ExtensionSwitchLogModel::roleNames() const
{
    return { { ExtensionSwitchLogRole, QByteArrayLiteral("extensionSwitchLog") } };
}

bool ExtensionSwitchLogModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void ExtensionSwitchLogModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const QList<Row> page = readPage();
    if (page.isEmpty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(page.size()) - 1);
    m_rows.append(page);
    endInsertRows();
}

QList<ExtensionSwitchLogModel::Row> ExtensionSwitchLogModel::readPage()
{
    QList<Row> page;
    if (m_atEnd)
        return page;
    page.reserve(PageSize);
    while (page.size() < PageSize) {
        if (!m_query.next()) {
            // Read through: the statement lets go of the database.
            m_atEnd = true;
            m_query.finish();
            break;
        }
        Row values(m_columns.count());
        for (int column = 0; column < values.size(); ++column)
            values[column] = m_query.value(column);
        page.append(std::move(values));
    }
    return page;
}

void ExtensionSwitchLogModel::dropEntries()
{
    // The roster may know a source by the next selection.
    m_authors.clear();
    if (m_entries.isEmpty())
        return;
    // The entries of the old rows stay alive until the views have let go of them after the reset.
    QMetaObject::invokeMethod(
        this, [old = std::exchange(m_entries, {})] { static_cast<void>(old); }, Qt::QueuedConnection);
}

} // namespace data::ui
