// Audio devices with a private PulseAudio server holding a few null sinks:
// - the full device rescan of the audio device service (the SIP stack lists its devices anew on its
//   own thread, the engine and Qt lists are compared, devices announced), beside the bare work: a
//   liblinphone core on this thread reloading its sound devices and listing them, plus Qt's list of
//   playback devices;
// - the time from the last change of the call list to the ringtone playing (the controller
//   collects a burst of call changes for 500 ms before it decides).
#include "WaitUntil.h"
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/ZkSoftphone.h"
#include "engine/audio/DeviceService.h"
#include "platform/AudioDeviceWatcher.h"
#include "sipstack/LinphoneSipStack.h"
#include "support/DeviceFixture.h"
#include "support/PulseServer.h"
#include "support/StoreFixture.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/main/MainFormController.h"
#include "ui/toast/ToastController.h"
#include "util/audio/QtAudioPlayer.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <linphone++/linphone.hh>
#include <memory>

namespace {

using bench::waitUntil;

// The sound server, the client's audio services on the real SIP stack, and a bare core.
struct Rig
{
    testsupport::PulseServer pulse;
    QTemporaryDir directory;
    std::unique_ptr<StoreFixture> store;
    qv::LinphoneSipStack stack;
    qv::ZkSoftphone* engine = nullptr;
    service::DeviceService* devices = nullptr;
    ui::DesktopAudioController* controller = nullptr;
    std::shared_ptr<linphone::Core> bare;
    data::DevicePtr softphone;
    bool ready = false;

    template<typename T>
    T* add(T* service)
    {
        store->registry.add(service);
        service->setRegistry(&store->registry);
        return service;
    }

    Rig()
    {
        if (!pulse.start(
                { { "builtin", "BuiltinSpeaker" }, { "usb", "UsbHeadset" }, { "dock", "DockSpeaker" } }))
            return;
        store = std::make_unique<StoreFixture>();
        store->start();
        add(new ui::ToastController)->initController();
        add(new ui::MainFormController);
        engine = add(new qv::ZkSoftphone(&stack));
        devices = add(new service::DeviceService);
        devices->setDeviceWatcher({});
        devices->init();
        controller = add(new ui::DesktopAudioController);
        controller->setSoundsDirectory(QStringLiteral(QV_SOUNDS_DIR));
        controller->initController();

        qv::SipStackConfig config;
        config.dataDirectory = directory.filePath(QStringLiteral("stack"));
        config.userAgent = QStringLiteral("bench/1");
        stack.start(config);
        if (!waitUntil([this] { return stack.state() == qv::SipStackState::Running; }))
            return;
        // The engine reported the stack ready, and the first rescan runs.
        if (!waitUntil([this] { return !devices->isRefreshing() && !devices->pjAudioDevices().isEmpty(); }))
            return;

        const QString bareDir = directory.filePath(QStringLiteral("bare"));
        QDir().mkpath(bareDir);
        QFile rc(bareDir + QStringLiteral("/rc"));
        if (!rc.open(QIODevice::WriteOnly))
            return;
        rc.write("[sip]\nsip_port=0\nsip_tcp_port=0\nsip_tls_port=0\nsave_auth_info=0\n"
                 "[video]\nautomatically_initiate=0\n");
        rc.close();
        const auto factory = linphone::Factory::get();
        factory->setDataDir(bareDir.toStdString() + "/");
        factory->setConfigDir(bareDir.toStdString() + "/");
        bare = factory->createCore(rc.fileName().toStdString(), "", nullptr);
        bare->setAudioPort(-1);
        if (bare->start() != 0)
            return;

        DeviceFixture::Spec spec
            = DeviceFixture::softphone(17, QStringLiteral("Softphone"), QString(), QString());
        spec.capabilities.clear();
        DeviceFixture::setDevices(store->account(), { spec });
        store->account()->devices()->selectDevice(spec.name);
        softphone = store->account()->devices()->selectedDevice();
        store->account()->setConnectionState(data::Account::ConnectionFastForward);
        ready
            = waitUntil([this] { return controller->ringtoneSpeaker() && controller->ringtoneIndex() > 0; });
    }

    ~Rig()
    {
        if (bare)
            bare->stop();
        stack.stop(qv::SipStack::StopMode::Silent);
        waitUntil([this] { return stack.state() == qv::SipStackState::Stopped; }, 3000);
    }
};

std::unique_ptr<Rig> theRig;

Rig& rig()
{
    if (!theRig)
        theRig = std::make_unique<Rig>();
    return *theRig;
}

void BM_Rescan_DeviceService(benchmark::State& state)
{
    Rig& r = rig();
    if (!r.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        r.devices->refreshDevices();
        if (!waitUntil([&r] { return !r.devices->isRefreshing(); })) {
            state.SkipWithError("no rescan");
            return;
        }
    }
    state.counters["engine devices"] = double(r.devices->pjAudioDevices().size());
    state.counters["qt devices"] = double(r.devices->qtAudioDevices().size());
}
BENCHMARK(BM_Rescan_DeviceService)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_Rescan_BareCoreAndQt(benchmark::State& state)
{
    Rig& r = rig();
    if (!r.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    size_t count = 0;
    for (auto _ : state) {
        r.bare->reloadSoundDevices();
        count = r.bare->getExtendedAudioDevices().size();
        count += size_t(QMediaDevices::audioOutputs().size());
        benchmark::DoNotOptimize(count);
    }
    state.counters["devices"] = double(count);
}
BENCHMARK(BM_Rescan_BareCoreAndQt)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// From the last change of the call list (a new inbound call on the selected softphone) until the
// controller rings (the measured time), and until the player reports the ringtone playing on the
// ringer ("to playing", the mean of the iterations).
void BM_CallChangeToRinging(benchmark::State& state)
{
    Rig& r = rig();
    if (!r.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    data::call::PhonecallList* calls = r.store->account()->calls();
    double playingMs = 0;
    int rounds = 0;
    for (auto _ : state) {
        auto call = data::call::PhonecallPtr::create();
        call->setState(data::call::Phonecall::Ringing);
        call->setPreferredDevice(r.softphone);
        QElapsedTimer timer;
        timer.start();
        calls->addNewCall(call);
        if (!waitUntil([&r] { return r.controller->isRinging(); })) {
            state.SkipWithError("no ringing");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!waitUntil([&r] { return r.controller->ringtonePlayer()->isPlaying(); })) {
            state.SkipWithError("no ringtone");
            return;
        }
        playingMs += double(timer.nsecsElapsed()) / 1e6;
        ++rounds;
        calls->clear();
        if (!waitUntil([&r] { return !r.controller->isRinging(); })) {
            state.SkipWithError("ringtone not stopped");
            return;
        }
    }
    state.counters["to playing ms"] = rounds ? playingMs / rounds : 0;
}
BENCHMARK(BM_CallChangeToRinging)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Without a display it runs offscreen, as the tests do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    theRig.reset();
    benchmark::Shutdown();
    return 0;
}
