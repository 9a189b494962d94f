#include "ui/chat/ChatListModel.h"

#include "data/account/Account.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "util/text/ClockTime.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace ui {

ChatListModel::ChatListModel(data::Account* account, QObject* parent)
    : QAbstractListModel(parent)
    , m_account(account)
{
    m_clock.setInterval(60 * 1000);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        if (!m_shown.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1), { TimeTextRole });
    });
    m_clock.start();
}

ChatListModel::~ChatListModel() = default;

int ChatListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ChatListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_shown.size())
        return {};
    const Row& row = m_rows.at(m_shown.at(index.row()));
    switch (role) {
    case NameRole:
        return row.name;
    case Qt::DisplayRole:
    case FullNameRole:
        return row.item->fullName();
    case RosterItemRole:
        return QVariant::fromValue(row.item.data());
    case IsGroupRole:
        return data::NameUtils::isGroupName(row.name);
    case LastMessageRole:
        return row.preview;
    case OutboundRole:
        return row.message->outbound();
    case TimeRole:
        return row.message->dateTime();
    case TimeTextRole:
        return timeText(row.message->dateTime(), QDateTime::currentDateTime());
    case UnreadRole:
        return row.unread;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatListModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { FullNameRole, "fullName" },
        { RosterItemRole, "rosterItem" },
        { IsGroupRole, "isGroup" },
        { LastMessageRole, "lastMessage" },
        { OutboundRole, "outbound" },
        { TimeRole, "time" },
        { TimeTextRole, "timeText" },
        { UnreadRole, "unread" },
    };
}

void ChatListModel::setMessages(
    const QList<data::ChatMessagePtr>& latest, const QHash<QString, QVariant>& unread)
{
    QList<Row> rows;
    rows.reserve(latest.size());
    for (const data::ChatMessagePtr& message : latest) {
        if (!message)
            continue;
        const QString name = message->participantName();
        QSharedPointer<data::RosterItem> item = m_account ? m_account->roster()->findItem(name) : nullptr;
        if (!item || item->isHidden())
            continue;
        rows.append({ name, item, message, preview(*message), unread.value(name).toInt() });
    }
    // The store orders by time already; a stable sort keeps its order among equal times. Each time
    // is converted once: a local time's conversion asks the system for its zone each time.
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        order.append({ rows.at(i).message->dateTime().toMSecsSinceEpoch(), i });
    std::stable_sort(
        order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<Row> sorted;
    sorted.reserve(rows.size());
    for (const auto& [time, index] : std::as_const(order))
        sorted.append(rows.at(index));
    rows = std::move(sorted);

    const int unreadBefore = unreadConversations();
    const qsizetype countBefore = m_shown.size();
    bool sameOrder = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameOrder && i < rows.size(); ++i)
        sameOrder = rows.at(i).name == m_rows.at(i).name;
    if (sameOrder) {
        // The same conversations in the same order: the rows change in place, so that the view
        // keeps its delegates and its position.
        m_rows = rows;
        QList<int> shown;
        for (int i = 0; i < m_rows.size(); ++i) {
            if (matches(m_rows.at(i)))
                shown.append(i);
        }
        if (shown == m_shown) {
            if (!m_shown.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1));
        } else {
            beginResetModel();
            m_shown = shown;
            endResetModel();
        }
    } else {
        beginResetModel();
        m_rows = rows;
        m_shown.clear();
        for (int i = 0; i < m_rows.size(); ++i) {
            if (matches(m_rows.at(i)))
                m_shown.append(i);
        }
        endResetModel();
    }
    if (m_shown.size() != countBefore)
        Q_EMIT countChanged();
    if (unreadConversations() != unreadBefore)
        Q_EMIT unreadConversationsChanged();
}

void ChatListModel::setFilterText(const QString& text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    applyFilter();
    Q_EMIT filterTextChanged();
}

int ChatListModel::unreadConversations() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row& row) { return row.unread > 0; }));
}

QString ChatListModel::nameAt(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return {};
    return m_rows.at(m_shown.at(row)).name;
}

int ChatListModel::rowOf(const QString& name) const
{
    for (int i = 0; i < m_shown.size(); ++i) {
        if (m_rows.at(m_shown.at(i)).name == name)
            return i;
    }
    return -1;
}

bool ChatListModel::matches(const Row& row) const
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList words = m_filterText.split(space, Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (!row.item->fullName().contains(word, Qt::CaseInsensitive)
            && !row.preview.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void ChatListModel::applyFilter()
{
    const qsizetype countBefore = m_shown.size();
    beginResetModel();
    m_shown.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        if (matches(m_rows.at(i)))
            m_shown.append(i);
    }
    endResetModel();
    if (m_shown.size() != countBefore)
        Q_EMIT countChanged();
}

QString ChatListModel::timeText(const QDateTime& when, const QDateTime& now)
{
    if (!when.isValid())
        return {};
    const QLocale locale;
    const QDateTime local = when.toLocalTime();
    const qint64 days = local.date().daysTo(now.toLocalTime().date());
    if (days <= 0)
        return util::clockTime(local.time(), locale);
    if (days < 7)
        return locale.dayName(local.date().dayOfWeek(), QLocale::ShortFormat);
    return locale.toString(local.date(), QLocale::ShortFormat);
}

QString ChatListModel::preview(const data::ChatMessage& message)
{
    QString text;
    const data::ChatMessage::Type type = message.type();
    const bool file = type == data::ChatMessage::FileAsset || type == data::ChatMessage::OfflineFileAsset
        || type == data::ChatMessage::DeletedFileAsset;
    if (message.isDeleted() || type == data::ChatMessage::DeletedMessage
        || type == data::ChatMessage::DeletedFileAsset)
        text = file ? tr("File deleted") : tr("Message deleted");
    else if (file)
        text = tr("File: %1").arg(message.fileName());
    else
        text = message.body();
    // One line: line breaks and runs of white space become single spaces.
    text = text.simplified();
    // Who joined or left a group is said in the text itself.
    if (type == data::ChatMessage::ParticipantAdded || type == data::ChatMessage::ParticipantDeleted)
        return text;
    if (message.outbound())
        return tr("You: %1").arg(text);
    if (message.isGroupMessage() && message.sender()) {
        const QString who = message.sender()->firstName().isEmpty() ? message.sender()->fullName()
                                                                    : message.sender()->firstName();
        if (!who.isEmpty())
            return QStringLiteral("%1: %2").arg(who, text);
    }
    return text;
}

} // namespace ui
