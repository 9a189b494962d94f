#pragma once

#include "util/file/FileTransferInfo.h"

#include <QAbstractListModel>
#include <QList>
#include <QUuid>

namespace data {

// Files picked or pasted for sending, in the order they came, with at most one of them selected.
// A change of selection emits no data change: the owner tells the views to read selected() again.
class FileTransferInfoListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged FINAL)

public:
    enum Roles { InfoRole = Qt::UserRole };

    explicit FileTransferInfoListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return static_cast<int>(m_infos.size()); }
    void clear();
    void addFileTransferInfo(const util::FileTransferInfo& info);
    void select(const QUuid& id);
    // Both expect a model that is not empty.
    void selectFirst();
    void selectLast();
    // Remove a row and move the selection to the row that followed it, or to the last row.
    void removeSelected();
    void removeById(const QUuid& id);
    // The selected row; without one, an empty value with a fresh id.
    util::FileTransferInfo selected() const;
    QList<util::FileTransferInfo> allFileTransferInfos() const { return m_infos; }

Q_SIGNALS:
    void sizeChanged();

private:
    void removeRow(int row);
    void selectRow(int row);

    QList<util::FileTransferInfo> m_infos;
};

} // namespace data
