/*
 * Carries one request from sending to exactly one result. The doSendRequest signal both sends the
 * message and starts the time-out; an answer, a closed socket or the time-out then ends it. m_done
 * lets only the first of these count, and deleteLater() follows the result signals.
 */
#include "platform/epos/SennheiserDispatcher.h"

#include "platform/epos/SennheiserConnection.h"
#include "platform/epos/SennheiserMessages.h"

namespace platform::epos {

SennheiserDispatcher::SennheiserDispatcher(SennheiserConnection* connection, const QJsonObject& request)
    : QObject(connection)
    , m_request(request)
{
    connect(
        connection, &SennheiserConnection::responseReceived, this, &SennheiserDispatcher::onResponseReceived);
    connect(connection, &SennheiserConnection::socketDisconnected, this, &SennheiserDispatcher::fail);
    connect(this, &SennheiserDispatcher::doSendRequest, connection,
        [connection, this] { connection->sendMessage(m_request); });
    // An application that never answers does not keep the request (and the handshake) for good.
    m_timeout.setSingleShot(true);
    // Read once at creation, so a later setRequestTimeout() affects new requests only.
    m_timeout.setInterval(connection->requestTimeout());
    connect(&m_timeout, &QTimer::timeout, this, &SennheiserDispatcher::fail);
    connect(this, &SennheiserDispatcher::doSendRequest, &m_timeout, qOverload<>(&QTimer::start));
}

void SennheiserDispatcher::onResponseReceived(const QJsonObject& response)
{
    if (m_done)
        return;
    if (msgEvent(response) == msgEvent(m_request)) {
        // Set before any signal is emitted, because a slot may close the socket or send another
        // request and so lead back here.
        m_done = true;
        m_timeout.stop();
        Q_EMIT requestDone();
        const int code = msgErrorCode(response);
        if (code != 0)
            Q_EMIT requestFailed(code);
        else
            Q_EMIT requestSuccessful();
        // Deferred because this runs inside a signal of the connection, and the object must
        // outlive that call.
        deleteLater();
        return;
    }
    // Counts acknowledgements of other events down from 5: four leave 1 and the request still
    // waits, the fifth reaches 0 and fails it.
    if (--m_remaining <= 0)
        fail();
}

void SennheiserDispatcher::fail()
{
    if (m_done)
        return;
    m_done = true;
    m_timeout.stop();
    Q_EMIT requestDone();
    Q_EMIT requestFailed(NotAnswered);
    deleteLater();
}

} // namespace platform::epos
