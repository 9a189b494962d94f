#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

namespace service {
class ConnectionService;
}

namespace util::ui {
class Callback;
}

namespace util {

// One request to the server, in one short-lived object: it watches the connection state and the
// request's age with a repeating tick (1 s, 30 ticks: about 31 s), ends once with success or
// failure ("You're offline" 9584, "Request timeout" 0, the server's failure) and then deletes
// itself. The header lives with the connection service, which it needs.
class AbstractDispatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int OfflineCode = 9584;

    explicit AbstractDispatcher(
        QSharedPointer<service::ConnectionService> connectionService, QObject* parent = nullptr);
    ~AbstractDispatcher() override;

    // Ties a view's callback to this request; connect before sending.
    void connectCallback(util::ui::Callback* callback);
    bool inProgress() const { return m_inProgress; }
    bool hasEnded() const { return m_ended; }

Q_SIGNALS:
    void requestInProgress();
    void requestDone();
    void requestSuccessful();
    void requestFailed(QString reason, int code);

protected Q_SLOTS:
    void onRequestFailed(QString reason, int code);
    void onRequestInProgress();
    void onRequestSuccessful();

protected:
    virtual void logRequestTimeout() = 0;
    // The id under which the request went out; a failure from then on reports it abandoned.
    void setSentRequestId(const QString& id) { m_sentRequestId = id; }
    service::ConnectionService* connectionService() const { return m_connectionService.data(); }
    int connectionState() const;

    QSharedPointer<service::ConnectionService> m_connectionService;

private:
    void onTick();
    void end();

    QTimer m_timer;
    QString m_sentRequestId;
    quint16 m_countdown = 30;
    bool m_inProgress = false;
    bool m_ended = false;
};

} // namespace util
