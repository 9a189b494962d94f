#pragma once

#include "ui/controller/AbstractController.h"

#include <QSet>
#include <QString>
#include <QTimer>

namespace ui {

// Locks the interface while requests that their sender marked as blocking are on their way to the
// server: lockUi() for each such request, unlockUi() once none is pending. A request also stops
// being pending when its dispatcher gives up on it (time-out or failure), when the account's data
// is cleared and when the connection leaves the states in which answers may still come.
class UIRequestController : public ui::AbstractController
{
    Q_OBJECT

public:
    static constexpr int UnlockDelayMs = 10;

    explicit UIRequestController(QObject* parent = nullptr);
    ~UIRequestController() override;

    void initController() override;

    QSet<QString> pendingRequests() const { return m_pending; }

Q_SIGNALS:
    void lockUi();
    void unlockUi();

private Q_SLOTS:
    void sendingRequest(const QString& id);
    void receivedResponse(const QString& id);
    void onConnectionStateChanged();
    void clear();

private:
    QSet<QString> m_pending;
    QTimer m_unlockTimer;
};

} // namespace ui
