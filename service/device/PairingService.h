#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QString>

#include <functional>

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;

// The pairing of the user's mobile telephones with the mobile application at the PBX: a pairing
// request answers with the QR code the application reads and how long it stays valid; an
// unpairing request releases a device. The outcome of a pairing shows in the next change of the
// device list, not here.
class PairingService : public AbstractService
{
    Q_OBJECT

public:
    using CodeReceived = std::function<void(const QString& qrCode, int lifeTime)>;

    explicit PairingService(QObject* parent = nullptr);
    ~PairingService() override;

    void init() override;

    // Asks for a pairing code of the device; received gets it unless context is gone by then.
    // callback (when given) follows the request as a view's callback does.
    void startPairing(
        const QString& device, util::ui::Callback* callback, QObject* context, CodeReceived received);
    // Releases the device's pairing; a refusal is logged.
    void unpair(const QString& device);

private:
    QSharedPointer<ConnectionService> m_connection;
};

} // namespace service
