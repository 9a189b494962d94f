#include "ui/call/SoftphoneController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/ZkSoftphone.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/toast/ToastController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSoftphoneController, "controller.SoftPhoneController")

namespace ui {

namespace {

const QString connectionLostTag = QStringLiteral("SipConnectionLost");
const QString unregisteredToast = QStringLiteral("qvComponents/SoftphoneUnregisteredToast.qml");

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

SoftphoneController::SoftphoneController(QObject* parent)
    : AbstractController(parent)
{ }

SoftphoneController::~SoftphoneController() = default;

void SoftphoneController::initController()
{
    service::Registry* registry = getRegistry();
    if (!registry->has<qv::ZkSoftphone>())
        return;
    m_softphone = registry->get<qv::ZkSoftphone>();
    m_toastController = registry->get<ToastController>();
    m_settings = registry->get<service::SettingsStore>();
    data::Account* user = account();
    connect(user->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &SoftphoneController::checkSoftphoneRegistration);
    connect(m_softphone.data(), &qv::ZkSoftphone::registerStateChanged, this,
        &SoftphoneController::onSipConnectionChanged);
    data::call::PhonecallList* calls = user->calls();
    connect(calls, &data::call::PhonecallList::doMute, this, [this] { muteAllCalls(true); });
    connect(calls, &data::call::PhonecallList::doUnmute, this, [this] { muteAllCalls(false); });
    // A new call leaves the mute as the user set it: unmuting here would open the microphone of the
    // call that the user muted. The mute falls back once the last call has gone (the call list).
}

bool SoftphoneController::sipRegistered() const
{
    return m_softphone && m_softphone->isRegistered();
}

bool SoftphoneController::thisClientRegistered() const
{
    return m_softphone && m_softphone->thisClientRegistered();
}

bool SoftphoneController::softphoneRegistrationErrorOccured() const
{
    return m_softphone && m_softphone->registrationErrorOccured();
}

bool SoftphoneController::hdAudio() const
{
    return m_softphone && m_softphone->hdAudio();
}

void SoftphoneController::setHdAudio(bool enabled)
{
    if (!m_softphone || enabled == m_softphone->hdAudio())
        return;
    m_settings->setBool(QStringLiteral("zksoftphone~HdAudio"), enabled);
    m_softphone->setHdAudio(enabled);
    Q_EMIT hdAudioChanged();
}

void SoftphoneController::unregister()
{
    qCDebug(lcSoftphoneController) << "SoftphoneController::unregister()";
    if (m_softphone)
        m_softphone->registerSoftphone(false);
}

void SoftphoneController::muteAllCalls(bool mute)
{
    if (!m_softphone)
        return;
    m_softphone->mute(mute);
    account()->calls()->setMuted(mute);
}

bool SoftphoneController::isOnline() const
{
    switch (account()->connectionStateValue()) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionLoss:
        return true;
    default:
        return false;
    }
}

bool SoftphoneController::isCurrentPairedDeviceGsmOnly() const
{
    const data::DeviceList* devices = account()->devices();
    for (int i = 0; i < devices->size(); ++i) {
        if (devices->at(i)->isCurrentPairedDevice())
            return devices->at(i)->gsmOnly();
    }
    return false;
}

void SoftphoneController::checkSoftphoneRegistration()
{
    data::Environment* environment = account()->environment();
    if (!m_softphone || environment->featureFlagRegisterless())
        return;
    if (!isOnline()) {
        qCDebug(lcSoftphoneController) << "Will not register softphone, client is not fully online";
        m_softphone->registerSoftphone(false);
        return;
    }
    const data::DevicePtr selected = account()->devices()->selectedDevice();
    if (!selected) {
        qCDebug(lcSoftphoneController) << "Will not register softphone because no valid device is selected";
        m_softphone->registerSoftphone(false);
        return;
    }
    const bool softphone = selected->isSoftphone();
    const bool mobilePreferred = selected->isIntegratedExternalPhone();
    const bool gsmOnly = isCurrentPairedDeviceGsmOnly();
    const bool rdp = environment->isRdpMode();
    const bool android = environment->isAndroidApp();
    if (!softphone || mobilePreferred || gsmOnly || rdp || android) {
        m_toastController->removeByTag(connectionLostTag);
        qCDebug(lcSoftphoneController).noquote().nospace()
            << "Will not register softphone, condition not met. Selected Device is Softphone:"
            << boolText(softphone) << ", Mobile as preferred:" << boolText(mobilePreferred)
            << ", GSM Only: " << boolText(gsmOnly) << ", RDP Mode: " << boolText(rdp)
            << ", isAndroidApp: " << boolText(android);
        m_softphone->registerSoftphone(false);
        return;
    }
    // Registered again: after the unregistration when one starts, at once otherwise.
    auto* guard = new QObject;
    const auto registerAgain = [this, guard] {
        guard->deleteLater();
        m_softphone->registerSoftphone(true);
    };
    connect(m_softphone.data(), &qv::ZkSoftphone::registerStateChanged, guard, registerAgain);
    if (!m_softphone->registerSoftphone(false))
        registerAgain();
}

void SoftphoneController::onSipConnectionChanged(bool registered, bool thisClient, bool registrationError)
{
    const data::DevicePtr selected = account()->devices()->selectedDevice();
    const bool softphoneSelected = selected && selected->isIntegratedSoftphone();
    const bool gsmOnly = isCurrentPairedDeviceGsmOnly();
    qCInfo(lcSoftphoneController).noquote().nospace()
        << "SIP register state changed, isRegistered: " << boolText(registered)
        << ", thisClient: " << boolText(thisClient) << ", registrationError: " << boolText(registrationError)
        << ", softphoneSelected: " << boolText(softphoneSelected) << ", gsmOnly: " << boolText(gsmOnly);
    if (softphoneSelected && isOnline() && !gsmOnly) {
        if (registered && !thisClient) {
            m_toastController->addCustomToast(lcSoftphoneController(), data::ui::Toast::Error,
                tr("Another client has registered the SIP connection"), -1, unregisteredToast,
                connectionLostTag);
        }
        if ((!registered && thisClient) || registrationError) {
            m_toastController->addCustomToast(lcSoftphoneController(), data::ui::Toast::Error,
                tr("Softphone has no SIP connection"), -1, unregisteredToast, connectionLostTag);
        }
    }
    if (!softphoneSelected || (registered && thisClient) || gsmOnly)
        m_toastController->removeByTag(connectionLostTag);
    if (!account()->environment()->isRdpMode())
        Q_EMIT sipConnectionStateChanged(registered, thisClient);
}

} // namespace ui
