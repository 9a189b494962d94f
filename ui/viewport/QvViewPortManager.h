#pragma once

#include "service/contact/ContactService.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

namespace ui {

// Keeps the contacts of one list view subscribed while their rows are visible: the cells report
// entering and leaving the visible area, the manager counts the reports per name, and 250 ms after
// the first report of a burst it replaces its source's subscriptions with the names in view. After
// every reconnect the names in view are sent again.
class QvViewPortManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int DebounceMs = 250;

    QvViewPortManager(
        QSharedPointer<service::ContactService> contactService, service::ContactService::Source source);
    ~QvViewPortManager() override;

    // A cell of `name` (entity or contact name) entered (outOfBounds false) or left the view.
    Q_INVOKABLE void toggleViewPort(bool outOfBounds, const QString& name);
    // Forgets all names; with startTimer the empty set is sent too.
    Q_INVOKABLE void clearViewPort(bool startTimer = false);

    // The names in view with their report counts.
    QHash<QString, int> visibleNames() const { return m_visibleNames; }
    // For tests: the debounce timer.
    QTimer* debounceTimer() { return &m_debounceTimer; }

private slots:
    void onDebounceTimerElapsed();

private:
    void armTimer();

    QHash<QString, int> m_visibleNames;
    QTimer m_debounceTimer;
    QSharedPointer<service::ContactService> m_contactService;
    service::ContactService::Source m_source;
};

} // namespace ui
