#pragma once

#include "data/roster/RosterList.h"
#include "ui/AbstractController.h"

#include <QStringList>

namespace ui {

class RosterProxyModel;

// The roster pane's controller: the sorted and filtered roster with its sort type, text filter and
// online switch (kept in the settings), re-read from the store whenever the contact service stored
// changes, and the contacts the pane shows or the filter finds subscribed for their changes.
class RosterController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/roster/RosterProxyModel.h")
    Q_PROPERTY(ui::RosterProxyModel* rosterModel READ rosterModel CONSTANT)
    Q_PROPERTY(int sortType READ sortType WRITE setSortType NOTIFY sortTypeChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool onlyOnline READ onlyOnline WRITE setOnlyOnline NOTIFY onlyOnlineChanged)

public:
    // How many names a typed filter subscribes at most.
    static constexpr int FilterSubscriptionLimit = 30;

    RosterController();
    ~RosterController() override;

    void initController() override;

    RosterProxyModel* rosterModel() const { return m_proxy; }
    int sortType() const;
    void setSortType(int sortType);
    QString filter() const;
    void setFilter(const QString& filter);
    bool onlyOnline() const { return m_onlyOnline; }
    void setOnlyOnline(bool onlyOnline);

    // The names of the rows the pane shows; they are watched for changes.
    Q_INVOKABLE void setVisibleNames(const QStringList& names);
    // Re-reads the roster from the store.
    Q_INVOKABLE void reload();

signals:
    void sortTypeChanged();
    void filterChanged();
    void onlyOnlineChanged();

private:
    RosterProxyModel* m_proxy = nullptr;
    bool m_onlyOnline = false;
};

} // namespace ui
