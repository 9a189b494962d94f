#pragma once

#include "ui/assign/AssignUser.h"

#include <QSortFilterProxyModel>

namespace ui {

// The users of the pick list whose full name holds the filter text (any letter case), in the
// list's order.
class AssignUserListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit AssignUserListProxyModel(QObject* parent = nullptr);
    ~AssignUserListProxyModel() override;

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);

    // Ticks or unticks the users shown.
    Q_INVOKABLE void selectAll(bool checked);
    // Whether every user shown is ticked (true when none is shown).
    Q_INVOKABLE bool checkAllSelected() const;
    Q_INVOKABLE ui::AssignUserQmlProxy toProxy(const QVariant& value) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QList<AssignUserPtr> shownUsers() const;

    QString m_filterText;
};

} // namespace ui
