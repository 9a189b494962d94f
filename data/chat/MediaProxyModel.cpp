/*
 * Filters a message model down to the file messages of one kind, images or other files, and by
 * file name. A new filter text or media type invalidates the proxy, which then asks
 * filterAcceptsRow() again for the source rows. Both the row filter and outside callers get their
 * message through modelIndexToChatMessage().
 */
#include "data/chat/MediaProxyModel.h"

#include "data/chat/ChatMessage.h"
#include "data/chat/SQLMessageListModel.h"

#include <memory>

namespace data::ui {

MediaProxyModel::MediaProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

MediaProxyModel::~MediaProxyModel() = default;

void MediaProxyModel::setFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidate();
    // Ascending order puts the newest first, because lessThan() ranks the larger timestamp lower.
    sort(0, Qt::AscendingOrder);
    Q_EMIT filterChanged();
}

void MediaProxyModel::setMediaType(MediaType mediaType)
{
    if (mediaType == m_mediaType)
        return;
    m_mediaType = mediaType;
    invalidate();
    Q_EMIT mediaTypeChanged();
}

// Expects an index of the source model; an index of this proxy must be mapped with mapToSource()
// first.
data::ChatMessage* MediaProxyModel::modelIndexToChatMessage(const QModelIndex& index) const
{
    if (!sourceModel())
        return nullptr;
    const QVariant value = sourceModel()->data(index, SQLMessageListModel::ChatMessageRole);
    if (!value.isValid() || value.isNull())
        return nullptr;
    if (value.canConvert<data::ChatMessage*>())
        return value.value<data::ChatMessage*>();
    return qobject_cast<data::ChatMessage*>(value.value<QObject*>());
}

bool MediaProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel())
        return false;
    // Every read builds a new message; it is ours to delete.
    const std::unique_ptr<data::ChatMessage> message(
        modelIndexToChatMessage(sourceModel()->index(sourceRow, 0, sourceParent)));
    if (!message)
        return false;
    const bool isFileRow = message->type() == data::ChatMessage::FileAsset && !message->isDeleted();
    const bool hasPreview = !message->rawPreviewImage().isEmpty();
    // The preview picture alone decides the kind: a file with one passes only in Image mode, a
    // file without one only in File mode.
    const bool kindMatches = m_mediaType == Image ? hasPreview : !hasPreview;
    if (!isFileRow || !kindMatches)
        return false;
    return m_filter.isEmpty() || message->fileName().contains(m_filter, Qt::CaseInsensitive);
}

bool MediaProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant l = sourceModel()->data(left, SQLMessageListModel::TimestampRole);
    const QVariant r = sourceModel()->data(right, SQLMessageListModel::TimestampRole);
    if (!l.isValid() || !r.isValid())
        return false;
    // Reversed on purpose: a left timestamp of 2000 against a right one of 1000 gives true, so the
    // later message comes first.
    return l.toLongLong() > r.toLongLong();
}

} // namespace data::ui
