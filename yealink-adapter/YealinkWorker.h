#pragma once

#include "YealinkSdk.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(LOG)
Q_DECLARE_LOGGING_CATEGORY(LOG_SDK)

// Owns the headset SDK on a thread of its own: initialises it, turns its device and button
// callbacks into signals (digits typed on a headset collect in one dial buffer until the hook
// button dials them or 1000 ms pass without a digit) and applies the state the client asks for.
// The SDK may call back on any thread: each callback is queued to the worker's thread, and none
// reaches a worker that is gone. Lives on its own thread from before init() until it is deleted;
// UnInitializeYealinkApi() is called once that thread has ended.
class YealinkWorker : public QObject
{
    Q_OBJECT

public:
    // sdk: the headset SDK; null when this computer has none (init() then fails).
    explicit YealinkWorker(std::unique_ptr<yealink::YealinkSdk> sdk);
    ~YealinkWorker() override;

    // Uninitialises the SDK once; later calls, and calls before init() succeeded, do nothing.
    void UnInitializeYealinkApi();
    bool sdkInitialized() const { return m_initialized->load(); }

    // "OffHook(1)", "KeyPound(25)"; "Unknown" past the table.
    static QString convert(int input);
    // "0" to "9", "*", "#" for the keypad's inputs, otherwise empty.
    static QString convertKeyToDigit(int input);

    // The dial buffer's wait for the next digit (1000 ms).
    void setDialTimeout(int ms) { m_dialTimeoutMs = ms; }

public Q_SLOTS:
    void init();
    void onSetState(quint16 deviceID, bool bRing, bool bOffHook, bool bMute, bool bHold);
    void onSetMediaAudioStatus(quint16 deviceId, bool bValue);
    void onSetCurrentTalkContact(quint16 deviceID, const QString& name, const QString& number);
    void onDialingTimeout();

Q_SIGNALS:
    void deviceAttached(quint16 deviceID, const QString& deviceName);
    void deviceDetached(quint16 deviceID);
    void offHookPressed(quint16 deviceID, bool buttonInData);
    void flashPressed(quint16 deviceID, bool buttonInData);
    void mutePressed(quint16 deviceID, bool buttonInData);
    void rejectPressed(quint16 deviceID, bool buttonInData);
    void dial(quint16 deviceID, const QString& number);
    void initFailed();

private:
    class Relay;

    void setBusylightStatus(quint16 deviceID, int status);
    void callbackDeviceAttachedFunc(const yealink::DeviceInfo& info);
    void callbackDeviceRemovedFunc(quint16 deviceID);
    void callbackButtonInDataTranslatedFunc(quint16 deviceID, int input, bool buttonInData);

    std::unique_ptr<yealink::YealinkSdk> m_sdk;
    // Shared with the SDK's log callback, which may outlive a call into the worker.
    std::shared_ptr<std::atomic_bool> m_initialized;
    std::shared_ptr<Relay> m_relay;
    QString m_dialBuffer;
    QPointer<QTimer> m_dialTimer;
    int m_dialTimeoutMs = 1000;
};
