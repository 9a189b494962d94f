#pragma once

#include "data/toast/Toast.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

namespace ui {

// The shown toasts in the order in which they were added, one role "toast" (256) holding a
// data::ui::ToastQmlProxy. The rows' shared pointers own the toasts.
class ToastModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { ToastRole = Qt::UserRole };

    explicit ToastModel(QObject* parent = nullptr);
    ~ToastModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Inserts at index, or appends when index is negative or past the end.
    void addToast(const QSharedPointer<data::ui::Toast>& toast, int index = -1);
    // Ignores a row outside the list.
    void removeToast(int row);
    void clear();
    QList<QSharedPointer<data::ui::Toast>> getToasts() const { return m_toasts; }
    // The toast of a row without going through a variant; null outside the list.
    data::ui::Toast* toastAt(int row) const
    {
        return row >= 0 && row < m_toasts.size() ? m_toasts.at(row).data() : nullptr;
    }

private:
    QList<QSharedPointer<data::ui::Toast>> m_toasts;
};

} // namespace ui
