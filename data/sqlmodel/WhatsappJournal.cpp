#include "data/sqlmodel/WhatsappJournal.h"

#include "data/roster/SignedInUser.h"
#include "data/whatsapp/WhatsappEntry.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlRecord>

namespace data::ui {

WhatsappJournal::WhatsappJournal(data::SignedInUser* account)
    : QSqlQueryModel(account)
    , m_account(account)
{ }

WhatsappJournal::~WhatsappJournal() = default;

QString WhatsappJournal::dayLabel(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    if (local.date() == QDate::currentDate())
        return tr("Today");
    return QLocale().toString(local.date(), QLocale::ShortFormat);
}

QVariant WhatsappJournal::data(const QModelIndex& index, int role) const
{
    if (role != WhatsappEntryProxyRole && role != TimeRole)
        return QSqlQueryModel::data(index, role);
    if (!index.isValid())
        return {};
    if (index.row() < 0 || index.row() >= rowCount())
        return QVariant::fromValue(data::WhatsappEntryQmlProxy());
    const QSqlRecord row = record(index.row());
    if (role == TimeRole)
        return dayLabel(QDateTime::fromSecsSinceEpoch(row.value(QStringLiteral("time")).toLongLong()));
    return QVariant::fromValue(data::WhatsappEntryQmlProxy(data::WhatsappEntry::fromRecord(row, m_account)));
}

QHash<int, QByteArray> WhatsappJournal::roleNames() const
{
    QHash<int, QByteArray> names = QSqlQueryModel::roleNames();
    names.insert(WhatsappEntryProxyRole, "whatsappEntryProxy");
    names.insert(TimeRole, "time");
    return names;
}

} // namespace data::ui
