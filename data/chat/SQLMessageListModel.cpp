#include "data/chat/SQLMessageListModel.h"

#include "data/chat/ChatMessage.h"
#include "data/roster/SignedInUser.h"

#include <QDateTime>
#include <QLocale>
#include <QQmlEngine>
#include <QSqlRecord>

namespace data::ui {

SQLMessageListModel::SQLMessageListModel(data::SignedInUser* account)
    : QSqlQueryModel(account)
    , m_account(account)
{
    connect(this, &QAbstractItemModel::modelReset, this, &SQLMessageListModel::updateHasMessages);
    connect(this, &QAbstractItemModel::rowsInserted, this, &SQLMessageListModel::updateHasMessages);
}

SQLMessageListModel::~SQLMessageListModel() = default;

QVariant SQLMessageListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    switch (role) {
    case TimestampRole:
        return record(index.row()).value(QStringLiteral("tmstmp"));
    case TimeRole: {
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(
            qint64(record(index.row()).value(QStringLiteral("tmstmp")).toULongLong()), Qt::LocalTime);
        if (time.date().daysTo(QDate::currentDate()) == 0)
            return tr("Today");
        return QLocale().toString(time.date(), QLocale::ShortFormat);
    }
    case ChatMessageRole: {
        if (!m_account)
            return {};
        data::ChatMessage* message = data::ChatMessage::fromRecord(record(index.row()), *m_account);
        if (!message)
            return {};
        QQmlEngine::setObjectOwnership(message, QQmlEngine::JavaScriptOwnership);
        return QVariant::fromValue(message);
    }
    default:
        return QSqlQueryModel::data(index, role);
    }
}

QHash<int, QByteArray> SQLMessageListModel::roleNames() const
{
    return { { ChatMessageRole, "chatMessage" }, { TimeRole, "time" }, { TimestampRole, "timestamp" } };
}

void SQLMessageListModel::setAutoUpdate(bool autoUpdate)
{
    if (autoUpdate == m_autoUpdate)
        return;
    m_autoUpdate = autoUpdate;
    Q_EMIT autoUpdateChanged();
}

void SQLMessageListModel::updateHasMessages()
{
    bool found = false;
    for (int row = 0; row < rowCount() && !found; ++row) {
        switch (ChatMessage::Type(record(row).value(QStringLiteral("type")).toInt())) {
        case ChatMessage::ParticipantAdded:
        case ChatMessage::ParticipantDeleted:
        case ChatMessage::JournalEntry:
            break;
        default:
            found = true;
        }
    }
    if (found == m_hasMessages)
        return;
    m_hasMessages = found;
    Q_EMIT hasMessagesChanged();
}

void SQLMessageListModel::setEmptyQuery(std::function<QSqlQuery()> emptyQuery)
{
    m_emptyQuery = std::move(emptyQuery);
}

void SQLMessageListModel::clearRows()
{
    // A default QSqlQuery would belong to Qt's default connection.
    setQuery(m_emptyQuery ? m_emptyQuery() : QSqlQuery(static_cast<QSqlResult*>(nullptr)));
}

} // namespace data::ui
