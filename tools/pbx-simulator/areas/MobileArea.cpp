/*
 * Answers pairing and unpairing requests for devices found in the connection's session, while the
 * pairing state itself lives in the session area. Every change ends in setPaired(), which updates
 * the session and then has the location area push the current locations. Changes that follow a
 * request run from a timer, after answer() has returned its reply.
 */
#include "areas/MobileArea.h"

#include "PbxSimulator.h"
#include "areas/LocationArea.h"
#include "areas/SessionArea.h"

#include <QTimer>

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> MobileArea::cases() const
{
    return { ClientMessage::kStartPairing, ClientMessage::kUnpair };
}

// Looks through all locations of the session, static or not, but only at entries that hold a phone
// device; the name must match exactly.
bool MobileArea::hasDevice(const QString& device, int connection) const
{
    const SessionArea* session = simulator() ? simulator()->area<SessionArea>() : nullptr;
    if (!session)
        return false;
    const qv::proto::api::CreateSessionResponse response = session->sessionFor(connection);
    for (const qv::proto::legacy::Location& location : response.user_info().locationlist().locations()) {
        for (const qv::proto::legacy::DeviceEntry& entry : location.deviceentries()) {
            if (entry.has_phonedevice() && QString::fromStdString(entry.phonedevice().name()) == device)
                return true;
        }
    }
    return false;
}

void MobileArea::setPaired(const QString& device, bool paired)
{
    if (!simulator())
        return;
    // The session must change first, because pushCurrent() reads the static locations and their
    // devices from it.
    simulator()->area<SessionArea>()->setDevicePaired(device, paired);
    if (LocationArea* locations = simulator()->area<LocationArea>())
        locations->pushCurrent();
}

QList<SimulatorArea::ServerMessage> MobileArea::answer(const ClientMessage& message, int connection)
{
    ServerMessage reply;
    reply.set_id(message.id());
    switch (message.msg_case()) {
    case ClientMessage::kStartPairing: {
        const QString device = QString::fromStdString(message.startpairing().device());
        m_requests.append(Request { message.msg_case(), device });
        // A text set by failNextPairing() wins over the device check and serves one request. The
        // request after it is judged by its device again.
        if (!m_failure.isEmpty() || !hasDevice(device, connection)) {
            const QString text = m_failure.isEmpty() ? QStringLiteral("unknown device") : m_failure;
            m_failure.clear();
            reply.mutable_failure()->set_message(text.toStdString());
            return { reply };
        }
        // Counts granted requests only and is not reset by clearRecord(), so generated texts keep
        // differing: for device "d" the first ends in "/d/1", the second in "/d/2".
        ++m_issued;
        const QString code = !m_qrCode.isEmpty()
            ? m_qrCode
            : QStringLiteral("quvera-pairing:%1/%2/%3").arg(simulator()->hostName(), device).arg(m_issued);
        qv::proto::legacy::StartPairingResponse* response = reply.mutable_startpairingresponse();
        response->set_qrcode(code.toStdString());
        response->set_lifetime(m_lifetime);
        if (m_completeAfterMs >= 0) {
            // The device is captured by value because the callback outlives this call. With the
            // simulator as context, the callback is dropped if the simulator is destroyed first.
            QTimer::singleShot(m_completeAfterMs, simulator(), [this, device] { completePairing(device); });
        }
        return { reply };
    }
    case ClientMessage::kUnpair: {
        const QString device = QString::fromStdString(message.unpair().device());
        m_requests.append(Request { message.msg_case(), device });
        if (!hasDevice(device, connection)) {
            reply.mutable_failure()->set_message("unknown device");
            return { reply };
        }
        reply.mutable_success();
        // The answer goes out first, then the device's new state.
        QTimer::singleShot(0, simulator(), [this, device] { setPaired(device, false); });
        return { reply };
    }
    default:
        return {};
    }
}

QList<MobileArea::Request> MobileArea::requests(ClientMessage::MsgCase kind) const
{
    QList<Request> result;
    for (const Request& request : m_requests) {
        if (request.kind == kind)
            result.append(request);
    }
    return result;
}

} // namespace pbxsim
