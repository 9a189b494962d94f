#pragma once

#include "SimulatorArea.h"

#include <QList>
#include <QString>

namespace pbxsim {

// Pairing the user's mobile telephones with the mobile application: a pairing request is answered
// with the text of a QR code and its lifetime, and the device is reported paired (its locations
// pushed again as SetLocation) once the application has used the code, which a test or the demo
// says with completePairing(). An unpair request is answered with success, then the device is
// reported unpaired. A request names the device by its name; a device the user does not have is
// refused. Every request is recorded in order.
class MobileArea : public SimulatorArea
{
public:
    struct Request
    {
        ClientMessage::MsgCase kind = ClientMessage::MSG_NOT_SET;
        QString device;
    };

    static constexpr int defaultLifetime = 300;

    QString name() const override { return QStringLiteral("mobile"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_requests.clear(); }

    // The QR code text of the next answers; empty: a text of its own, new for every request.
    void setQrCode(const QString& text) { m_qrCode = text; }
    void setLifetime(int seconds) { m_lifetime = seconds; }
    // The next pairing request is refused with this text.
    void failNextPairing(const QString& message) { m_failure = message; }
    // The mobile application uses the code this long after each answer (the demo); negative: only
    // when completePairing() is called.
    void setCompleteAfterMs(int milliseconds) { m_completeAfterMs = milliseconds; }

    // The device is paired, or not, from now on; the current locations go to every client.
    void completePairing(const QString& device) { setPaired(device, true); }
    void setPaired(const QString& device, bool paired);

    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(ClientMessage::MsgCase kind) const;

private:
    bool hasDevice(const QString& device, int connection) const;

    QList<Request> m_requests;
    QString m_qrCode;
    QString m_failure;
    int m_lifetime = defaultLifetime;
    int m_completeAfterMs = -1;
    int m_issued = 0;
};

} // namespace pbxsim
