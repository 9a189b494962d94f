#pragma once

#include <QJsonObject>
#include <QObject>
#include <QTimer>

namespace platform::epos {

class SennheiserConnection;

// One request to the EPOS / Sennheiser application that waits for its acknowledgement. Created
// with the connection (its parent) and the request; doSendRequest() sends it. It ends with the
// acknowledgement of its "Event" (success with return code 0), after five acknowledgements of
// other requests, when the socket closes, or when the connection's request time-out passes
// unanswered; then it deletes itself.
class SennheiserDispatcher : public QObject
{
    Q_OBJECT

public:
    // The code of a request that ended without its answer.
    static constexpr int NotAnswered = 1;

    SennheiserDispatcher(SennheiserConnection* connection, const QJsonObject& request);

Q_SIGNALS:
    void doSendRequest();
    void requestDone();
    void requestFailed(int returnCode);
    void requestSuccessful();

public Q_SLOTS:
    void onResponseReceived(const QJsonObject& response);

private:
    void fail();

    QJsonObject m_request;
    int m_remaining = 5;
    bool m_done = false;
    QTimer m_timeout;
};

} // namespace platform::epos
