#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace ui {

// The recently used redirect targets, most recent first, each with its redirect type.
class RedirectionHistoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { TargetRole = Qt::UserRole + 1, RedirectTypeRole };

    struct Entry
    {
        QString target;
        int redirectType = 0;
    };

    explicit RedirectionHistoryModel(QObject* parent = nullptr);
    ~RedirectionHistoryModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEntries(const QList<Entry>& entries);
    QList<Entry> entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

} // namespace ui
