#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace data {
class ChatMessage;
}

namespace data::ui {

// The files of the open chat, newest first: either the images (files with a preview picture) or
// the other files, optionally narrowed to file names that contain a text (any letter case).
// Offline, shared-image and deleted files are never shown.
class MediaProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(MediaType filterMode READ mediaType WRITE setMediaType NOTIFY mediaTypeChanged)

public:
    enum MediaType { Image = 0, File = 1 };
    Q_ENUM(MediaType)

    explicit MediaProxyModel(QObject* parent = nullptr);
    ~MediaProxyModel() override;

    QString filter() const { return m_filter; }
    void setFilter(const QString& filter);
    MediaType mediaType() const { return m_mediaType; }
    void setMediaType(MediaType mediaType);

    // The chat message of a source index, owned by the caller; null when the row has none.
    data::ChatMessage* modelIndexToChatMessage(const QModelIndex& index) const;

Q_SIGNALS:
    void filterChanged();
    void mediaTypeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_filter;
    MediaType m_mediaType = Image;
};

} // namespace data::ui
