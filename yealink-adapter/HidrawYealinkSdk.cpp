#include "HidrawYealinkSdk.h"

#include "HidrawHeadsets.h"

#include <QMetaObject>
#include <QThread>

namespace yealink {

HidrawYealinkSdk::HidrawYealinkSdk(const QString& standInRoot)
    : m_standInRoot(standInRoot)
{ }

HidrawYealinkSdk::~HidrawYealinkSdk()
{
    uninitialize();
}

void HidrawYealinkSdk::setAppId(const QString&) { }

bool HidrawYealinkSdk::initialize(const Callbacks& callbacks)
{
    if (m_headsets)
        return false;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("YealinkHidraw"));
    m_thread->start();
    m_headsets = new HidrawHeadsets(m_standInRoot, callbacks);
    m_headsets->moveToThread(m_thread.get());
    bool started = false;
    QMetaObject::invokeMethod(
        m_headsets, [this, &started] { started = m_headsets->start(); }, Qt::BlockingQueuedConnection);
    if (!started) {
        uninitialize();
        return false;
    }
    return true;
}

void HidrawYealinkSdk::setSoftphoneReady(bool) { }

void HidrawYealinkSdk::setStdHidEventsFromYealinkDevices(bool) { }

void HidrawYealinkSdk::registerSdkLogCallback(const LogCallback&) { }

QByteArray HidrawYealinkSdk::firmwareVersion(uint16_t)
{
    // The HID interface does not tell it.
    return QByteArray();
}

void HidrawYealinkSdk::freeDeviceInfo(const DeviceInfo&) { }

bool HidrawYealinkSdk::isRingSupported(uint16_t deviceId)
{
    return m_headsets && m_headsets->supports(deviceId, HidrawHeadsets::Ring);
}

bool HidrawYealinkSdk::isOffHookSupported(uint16_t deviceId)
{
    return m_headsets && m_headsets->supports(deviceId, HidrawHeadsets::OffHook);
}

bool HidrawYealinkSdk::isMuteSupported(uint16_t deviceId)
{
    return m_headsets && m_headsets->supports(deviceId, HidrawHeadsets::Mute);
}

bool HidrawYealinkSdk::isHoldSupported(uint16_t deviceId)
{
    return m_headsets && m_headsets->supports(deviceId, HidrawHeadsets::Hold);
}

bool HidrawYealinkSdk::isBusylightSupported(uint16_t)
{
    return false;
}

int32_t HidrawYealinkSdk::setRing(uint16_t deviceId, bool on)
{
    return m_headsets ? m_headsets->set(deviceId, HidrawHeadsets::Ring, on) : HidrawHeadsets::noSuchHeadset;
}

int32_t HidrawYealinkSdk::setOffHook(uint16_t deviceId, bool on)
{
    return m_headsets ? m_headsets->set(deviceId, HidrawHeadsets::OffHook, on)
                      : HidrawHeadsets::noSuchHeadset;
}

int32_t HidrawYealinkSdk::setMute(uint16_t deviceId, bool on)
{
    return m_headsets ? m_headsets->set(deviceId, HidrawHeadsets::Mute, on) : HidrawHeadsets::noSuchHeadset;
}

int32_t HidrawYealinkSdk::setHold(uint16_t deviceId, bool on)
{
    return m_headsets ? m_headsets->set(deviceId, HidrawHeadsets::Hold, on) : HidrawHeadsets::noSuchHeadset;
}

int32_t HidrawYealinkSdk::setBusylightStatus(uint16_t, int)
{
    return HidrawHeadsets::notSupported;
}

int32_t HidrawYealinkSdk::setMediaAudioStatus(uint16_t, bool)
{
    return HidrawHeadsets::notSupported;
}

int32_t HidrawYealinkSdk::setCurrentTalkContact(uint16_t, const QByteArray&, const QByteArray&)
{
    return HidrawHeadsets::notSupported;
}

bool HidrawYealinkSdk::uninitialize()
{
    if (!m_headsets)
        return false;
    HidrawHeadsets* headsets = m_headsets;
    // Closed and gone on their own thread; no callback comes afterwards.
    QMetaObject::invokeMethod(
        headsets,
        [headsets] {
            headsets->stop();
            delete headsets;
        },
        Qt::BlockingQueuedConnection);
    m_headsets = nullptr;
    m_thread->quit();
    m_thread->wait();
    m_thread.reset();
    return true;
}

} // namespace yealink
