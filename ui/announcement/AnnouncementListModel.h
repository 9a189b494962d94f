#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

namespace ui {

// The announcements of the last fetch, in feed order, for the announcements panel. An item is
// marked new when the user had not seen it when the panel last opened.
class AnnouncementListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        TextRole,
        DateRole,
        IsNewRole,
    };
    Q_ENUM(Role)

    struct Item
    {
        QString id;
        QString title;
        QString text;
        QDateTime date;
    };

    explicit AnnouncementListModel(QObject* parent = nullptr);
    ~AnnouncementListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(const QList<Item>& items, const QSet<QString>& seen);
    // Marks the items that are not in seen as new, the others as seen.
    void markNew(const QSet<QString>& seen);
    QStringList ids() const;

private:
    QList<Item> m_items;
    QList<bool> m_new;
};

} // namespace ui
