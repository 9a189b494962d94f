#pragma once

#include "ui/controller/AbstractController.h"

#include <QSharedPointer>

namespace qv {
class ZkSoftphone;
}
namespace service {
class SettingsStore;
}

namespace ui {

class ToastController;

// Decides when this client registers its softphone with the PBX (only while online with the
// integrated softphone selected), tells the user when another client took the registration or
// the softphone lost its SIP connection, and offers the views the registration state, HD audio
// and the mute of the calls. Inert without the softphone engine.
class SoftphoneController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool sipRegistered READ sipRegistered NOTIFY sipConnectionStateChanged)
    Q_PROPERTY(bool thisClientRegistered READ thisClientRegistered NOTIFY sipConnectionStateChanged)
    Q_PROPERTY(bool softphoneRegistrationErrorOccured READ softphoneRegistrationErrorOccured NOTIFY
            sipConnectionStateChanged)
    Q_PROPERTY(bool hdAudio READ hdAudio WRITE setHdAudio NOTIFY hdAudioChanged)

public:
    explicit SoftphoneController(QObject* parent = nullptr);
    ~SoftphoneController() override;

    void initController() override;

    bool sipRegistered() const;
    bool thisClientRegistered() const;
    bool softphoneRegistrationErrorOccured() const;
    bool hdAudio() const;
    void setHdAudio(bool enabled);

public Q_SLOTS:
    void checkSoftphoneRegistration();
    void unregister();
    void muteAllCalls(bool mute);

Q_SIGNALS:
    void sipConnectionStateChanged(bool registered, bool thisClient);
    void hdAudioChanged();
    void configurationChanged();
    void callStartedAudio(int softphoneCallId);
    void sipDebugChanged();

private Q_SLOTS:
    void onSipConnectionChanged(bool registered, bool thisClient, bool registrationError);

private:
    bool isOnline() const;
    bool isCurrentPairedDeviceGsmOnly() const;

    QSharedPointer<qv::ZkSoftphone> m_softphone;
    QSharedPointer<ToastController> m_toastController;
    QSharedPointer<service::SettingsStore> m_settings;
};

} // namespace ui
