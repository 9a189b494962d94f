#pragma once

#include "ui/controller/AbstractController.h"

#include <QMetaObject>
#include <QSharedPointer>
#include <QString>

namespace service {
class PairingService;
}

namespace util::ui {
class Callback;
}

namespace ui {

// Pairs one of the user's mobile telephones with the mobile application: asks the PBX for a QR code
// (shown by the pairing view until its lifetime runs out) and reports the pairing done when the next
// change of the device list shows that device paired. It also unpairs a device. The QR code reaches
// the views only as a PNG data image made or checked here (qrImage), never as the PBX's text.
class PairDeviceController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString qrCode READ qrCode NOTIFY qrCodeChanged)
    Q_PROPERTY(QString qrImage READ qrImage NOTIFY qrCodeChanged)
    Q_PROPERTY(int lifeTime READ lifeTime NOTIFY lifeTimeChanged)

public:
    static constexpr int defaultLifeTime = 300;

    explicit PairDeviceController(QObject* parent = nullptr);
    ~PairDeviceController() override;

    void initController() override;

    QString qrCode() const { return m_qrCode; }
    QString qrImage() const { return m_qrImage; }
    int lifeTime() const { return m_lifeTime; }
    // The device whose pairing outcome the next change of the device list decides; empty when none.
    QString pendingDevice() const { return m_pendingDevice; }

Q_SIGNALS:
    void qrCodeChanged();
    void lifeTimeChanged();
    void pairingDone();

public Q_SLOTS:
    void startPairing(const QString& device, util::ui::Callback* callback);
    void unpairDevice(const QString& device);
    void unpairCurrentPairedDevice();

private Q_SLOTS:
    void onDevicesChanged();

private:
    void onCodeReceived(const QString& qrCode, int lifeTime);

    QSharedPointer<service::PairingService> m_pairing;
    QList<QMetaObject::Connection> m_deviceConnections;
    QString m_qrCode;
    QString m_qrImage;
    QString m_pendingDevice;
    int m_lifeTime = defaultLifeTime;
};

} // namespace ui
