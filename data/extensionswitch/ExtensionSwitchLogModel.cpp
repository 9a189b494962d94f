#include "data/extensionswitch/ExtensionSwitchLogModel.h"

#include "data/account/Account.h"

#include <QSqlRecord>

#include <utility>

namespace data::ui {

ExtensionSwitchLogModel::ExtensionSwitchLogModel(data::Account* account)
    : QSqlQueryModel(account)
    , m_account(account)
{
    // Before the reset, not after it: a view takes the new rows' entries while the reset ends, and
    // the entries of the old rows must not be handed out for them, nor the new ones dropped.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &ExtensionSwitchLogModel::dropEntries);
}

ExtensionSwitchLogModel::~ExtensionSwitchLogModel() = default;

QVariant ExtensionSwitchLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    if (role != ExtensionSwitchLogRole)
        return QSqlQueryModel::data(index, role);
    auto cached = m_entries.constFind(index.row());
    if (cached == m_entries.constEnd()) {
        QSqlRecord row = record(index.row());
        QSharedPointer<data::ExtensionSwitchLogEntry> entry(
            data::ExtensionSwitchLogEntry::fromRecord(row, m_account));
        if (!entry)
            return {};
        cached = m_entries.insert(index.row(), entry);
    }
    return QVariant::fromValue(cached.value().data());
}

QHash<int, QByteArray> ExtensionSwitchLogModel::roleNames() const
{
    return { { ExtensionSwitchLogRole, QByteArrayLiteral("extensionSwitchLog") } };
}

void ExtensionSwitchLogModel::dropEntries()
{
    if (m_entries.isEmpty())
        return;
    // The entries of the old rows stay alive until the views have let go of them after the reset.
    QMetaObject::invokeMethod(
        this, [old = std::exchange(m_entries, {})] { static_cast<void>(old); }, Qt::QueuedConnection);
}

} // namespace data::ui
