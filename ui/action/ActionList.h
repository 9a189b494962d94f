#pragma once

#include "data/action/Action.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QUuid>

namespace ui {

// The user's actions in the order they were added, and the questions asked of the whole set: the
// favourite, the second action, the actions that match a call event, how many are enabled.
class ActionList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged FINAL)
    Q_PROPERTY(int enabledSize READ enabledSize NOTIFY sizeChanged FINAL)

public:
    // UserActionRole is the action again, under a name that a menu entry can take as a required
    // property: a button's own "action" and "display" are properties of the control.
    enum Roles { ActionRole = Qt::UserRole, TimestampRole, DisplayRole, UserActionRole };

    explicit ActionList(QObject* parent = nullptr);
    ~ActionList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return int(m_actions.size()); }
    int enabledSize() const;
    QList<data::ActionPtr> actions() const { return m_actions; }

    // Appends the action; the first action of an empty list becomes the favourite unless
    // keepFavourite (a list read back keeps the marks it was saved with).
    void addAction(const data::ActionPtr& action, bool keepFavourite);
    void removeActionById(const QUuid& id);
    data::ActionPtr findActionById(const QUuid& id) const;
    data::ActionPtr action(const QUuid& id) const { return findActionById(id); }
    void clear();

    // One member per action, named by its id in braces, holding its record.
    QJsonObject listToJson() const;

    // The first enabled action marked favourite, else the first enabled action, else none.
    data::ActionPtr favoriteAction() const;
    // With exactly two enabled actions, the one that is not the favourite; else none.
    data::ActionPtr secondAction() const;
    QList<data::ActionPtr> findEnabledOnRingingActionsByModes(
        bool internal, bool external, bool team, int direction) const;
    QList<data::ActionPtr> findEnabledActionsByAutoModeAndByCallStateMode(
        bool internal, bool external, bool team, int event, int direction) const;

Q_SIGNALS:
    void sizeChanged();

private:
    QList<data::ActionPtr> m_actions;
};

} // namespace ui
