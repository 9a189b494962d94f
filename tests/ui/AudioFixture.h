#pragma once

#include "FakeSipStack.h"
#include "data/Account.h"
#include "data/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/ZkSoftphone.h"
#include "engine/audio/DeviceService.h"
#include "message.pb.h"
#include "platform/AudioDeviceWatcher.h"
#include "support/DeviceFixture.h"
#include "support/StoreFixture.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/main/MainFormController.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"
#include "util/ui/Callback.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// The shared part of the audio tests: the settings and the toasts on a temporary user directory,
// and the main window controller. One per test program (the settings store locks the directory).
class AudioStore
{
public:
    AudioStore()
    {
        store.start();
        toasts = add(new ui::ToastController);
        toasts->initController();
        mainForm = add(new ui::MainFormController);
    }

    template<typename T>
    T* add(T* service)
    {
        store.registry.add(service);
        service->setRegistry(&store.registry);
        return service;
    }

    data::Account* account() const { return store.account(); }

    StoreFixture store;
    ui::ToastController* toasts = nullptr;
    ui::MainFormController* mainForm = nullptr;
};

// The audio services of one test as the client wires them: a softphone engine on a fake SIP
// stack, the audio device service and the desktop audio controller, with short timers. The device
// watcher is the given one (none by default). They replace those of the test before, whose
// connections to the account it cuts, and start from empty settings and a signed-out account.
class AudioFixture
{
public:
    explicit AudioFixture(AudioStore& shared, std::unique_ptr<platform::AudioDeviceWatcher> watcher = {})
        : shared(shared)
    {
        // The services of the test before go here, with their timers.
        engine = shared.add(new qv::ZkSoftphone(&stack));
        devices = shared.add(new service::DeviceService);
        controller = shared.add(new ui::DesktopAudioController);

        data::Account* user = account();
        user->setConnectionState(data::Account::ConnectionInitial);
        DeviceFixture::clearDevices(user);
        user->calls()->clear();
        user->calls()->setCallWaitingEnabled(false);
        user->environment()->setIsRdpMode(false);
        shared.store.settings->deleteAny(QStringLiteral("client~"));
        shared.store.settings->deleteAny(QStringLiteral("audio~"));
        shared.toasts->toasts()->clear();

        devices->setDeviceWatcher(std::move(watcher));
        devices->setRefreshDebounceInterval(100);
        devices->setRequestSender([this](qv::proto::message::ClientMessage& message) {
            sentPreferredDevices << QString::fromStdString(message.setpreferreddevicerequest().name());
        });
        devices->init();
        controller->setSoundsDirectory(sounds.path());
        controller->setTimerIntervals(100, 50, 50, 50);
    }

    ~AudioFixture()
    {
        controller->stopTestingRingtone();
        devices->stop();
        data::Account* user = account();
        for (QObject* source :
            std::initializer_list<QObject*> { user, user->devices(), user->calls(), user->environment() }) {
            source->disconnect(controller);
            source->disconnect(devices);
        }
        engine->disconnect(devices);
    }

    // Starts the controller (after the test stored what it is to restore).
    void startController() { controller->initController(); }

    data::Account* account() const { return shared.account(); }
    service::SettingsStore* settings() const { return shared.store.settings; }

    // The SIP stack comes up with these devices, as the engine reports it ready.
    void stackReady(const QList<qv::SipAudioDevice>& plugged)
    {
        stack.setPluggedDevices(plugged);
        Q_EMIT engine->pjSipReady();
    }

    // The devices change and the system tells so: the rescan follows.
    void replug(const QList<qv::SipAudioDevice>& plugged)
    {
        stack.setPluggedDevices(plugged);
        devices->refreshDevices();
    }

    // Waits until a rescan that runs has ended and the queued list changes are handled.
    bool rescanEnded()
    {
        const bool ended = QTest::qWaitFor([this] { return !devices->isRefreshing(); }, 5000);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return ended;
    }

    // Selects a telephony device of the given type.
    data::DevicePtr selectDevice(const QString& type, const QString& id = QStringLiteral("17"),
        const QString& name = QStringLiteral("Softphone"))
    {
        DeviceFixture::Spec spec = DeviceFixture::desk(id.toInt(), name);
        spec.type = type;
        DeviceFixture::setDevices(account(), { spec });
        account()->devices()->selectDevice(name);
        return account()->devices()->selectedDevice();
    }

    QStringList toastTexts() const
    {
        QStringList result;
        for (const QSharedPointer<data::ui::Toast>& toast : shared.toasts->toasts()->getToasts())
            result << toast->getMessage();
        return result;
    }

    static qv::SipAudioDevice sipDevice(const QString& name, bool record, bool play)
    {
        return { QStringLiteral("PulseAudio: ") + name, name, QStringLiteral("PulseAudio"), record, play };
    }

    AudioStore& shared;
    qv::test::FakeSipStack stack;
    QTemporaryDir sounds;
    qv::ZkSoftphone* engine = nullptr;
    service::DeviceService* devices = nullptr;
    ui::DesktopAudioController* controller = nullptr;
    QStringList sentPreferredDevices;
};
