#include "ui/audio/QvAudioPlayer.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/recording/AudioEntry.h"
#include "engine/ZkSoftphone.h"
#include "engine/audio/DeviceService.h"
#include "service/chat/FileTransferService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/audio/DesktopAudioController.h"
#include "util/audio/QtAudioPlayer.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQvAudioPlayer, "QvAudioPlayer")

namespace ui {

QvAudioPlayer::QvAudioPlayer(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("QvAudioPlayer"));
}

QvAudioPlayer::~QvAudioPlayer() = default;

void QvAudioPlayer::initController()
{
    service::Registry* registry = getRegistry();
    m_deviceService = registry->get<service::DeviceService>();
    m_toastService = registry->get<service::ToastService>();
    if (registry->has<qv::ZkSoftphone>()) {
        m_softphone = registry->get<qv::ZkSoftphone>();
        connect(m_softphone.data(), &qv::ZkSoftphone::newCall, this, &QvAudioPlayer::stopPlaying);
    }
    m_player = new util::QtAudioPlayer(this);
    connect(account()->calls(), &data::call::PhonecallList::newPhonecall, this, &QvAudioPlayer::stopPlaying);
    const auto transfers = registry->get<service::FileTransferService>();
    connect(transfers.data(), &service::FileTransferService::doPlayAudio, this, &QvAudioPlayer::playAudio);
    // Whatever plays stops, whichever entry asked.
    connect(transfers.data(), &service::FileTransferService::doStopAudio, this, &QvAudioPlayer::stopPlaying);
    if (registry->has<DesktopAudioController>()) {
        const auto audio = registry->get<DesktopAudioController>();
        connect(audio.data(), &DesktopAudioController::callSpeakerChanged, this,
            &QvAudioPlayer::setSpeakerDevice);
        setSpeakerDevice(audio->callSpeaker());
    }
}

void QvAudioPlayer::stop()
{
    stopPlaying();
}

void QvAudioPlayer::stopPlaying()
{
    if (m_player && m_player->isPlaying())
        m_player->stop();
}

void QvAudioPlayer::setSpeakerDevice(const data::AudioDevicePtr& device)
{
    m_speaker = device;
}

void QvAudioPlayer::disconnectEntry(data::AudioEntry* entry)
{
    disconnect(m_player, nullptr, entry, nullptr);
    disconnect(entry, &data::AudioEntry::doSeek, this, nullptr);
}

void QvAudioPlayer::playAudio(data::AudioEntry* record)
{
    if (!record || !m_player)
        return;
    // A refused playback leaves the entry playable again.
    if (account()->calls()->callsCount() != 0) {
        qCWarning(lcQvAudioPlayer) << "Can't play because user has active call";
        record->setState(data::AudioEntry::Stopped);
        return;
    }
    if (record->fileUrl().isEmpty()) {
        Q_EMIT m_toastService->warning(
            lcQvAudioPlayer(), tr("Can't play recording because URL to file is not set"), QString(), 5000);
        record->setState(data::AudioEntry::Stopped);
        return;
    }
    connect(m_player, &util::BaseAudioPlayer::started, record,
        [record] { record->setState(data::AudioEntry::Playing); });
    connect(m_player, &util::BaseAudioPlayer::stopped, record, [this, record] {
        // A stop before the playback started belongs to the previous entry's playback.
        if (record->state() != data::AudioEntry::Playing)
            return;
        record->setState(data::AudioEntry::Stopped);
        disconnectEntry(record);
    });
    // The position follows the playback, and the entry's slider moves it while it plays.
    connect(m_player, &util::BaseAudioPlayer::positionChanged, record,
        [record](qint64 position) { record->setPosition(int(position)); });
    connect(m_player, &util::BaseAudioPlayer::lengthChanged, record,
        [record](qint64 length) { record->setLength(int(length)); });
    disconnect(record, &data::AudioEntry::doSeek, this, nullptr);
    connect(record, &data::AudioEntry::doSeek, this, [this, record](int position) {
        if (record->state() == data::AudioEntry::Playing)
            m_player->seek(position);
    });
    connect(m_player, &util::BaseAudioPlayer::playbackFailed, record, [this, record] {
        Q_EMIT record->playbackFailed();
        record->setState(data::AudioEntry::Stopped);
        disconnectEntry(record);
    });

    const data::Environment* environment = account()->environment();
    const data::AudioDevicePtr device = environment && environment->isDesktop()
        ? m_deviceService->findQtAudioDevice(m_speaker)
        : m_deviceService->findSpeaker();
    if (!device) {
        Q_EMIT m_toastService->warning(
            lcQvAudioPlayer(), tr("Can't play because speaker is not configured."), QString(), 5000);
        disconnectEntry(record);
        record->setState(data::AudioEntry::Stopped);
        return;
    }
    m_player->playFile(record->fileUrl(), device, false);
}

} // namespace ui
