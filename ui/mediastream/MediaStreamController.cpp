#include "ui/mediastream/MediaStreamController.h"

#include "base.pb.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Group.h"
#include "data/roster/AvatarCache.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "message.pb.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/RosterStore.h"
#include "service/store/registry/Registry.h"
#include "service/video/VidoraService.h"
#include "ui/chat/ChatController.h"
#include "ui/main/MainFormController.h"
#include "ui/video/VideoFormController.h"
#include "util/phone/NumberInfo.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUuid>

namespace ui::mediastream {

Q_LOGGING_CATEGORY(lcMediaStreams, "controller.MediaStreamController")

using data::MediaStreamPtr;
using data::call::PhonecallPtr;
using data::ui::MediaStream;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;
using qv::proto::webrtcview::ClientToVidora;

MediaStreamController::MediaStreamController(QObject* parent)
    : AbstractController(parent)
    , m_mediaName(QStringLiteral("^(.+\\/media)\\/media-\\d+$"))
{
    setObjectName(QStringLiteral("MediaStreamController"));
    connect(this, &MediaStreamController::cameraPreviewChanged, this, [this] {
        account()->environment()->setSendingVideo(!m_cameraPreview.isNull());
    });
}

MediaStreamController::~MediaStreamController() = default;

void MediaStreamController::initController()
{
    service::Registry* registry = getRegistry();
    m_connection = registry->get<service::ConnectionService>();
    m_phonecalls = registry->get<service::PhonecallService>();
    m_vidora = registry->get<service::VidoraService>();
    m_mainForm = registry->get<ui::MainFormController>();
    m_videoForm = registry->get<ui::VideoFormController>();

    qv::proto::ServerMessageListener& listener = m_connection->messageListener;
    listener.addListener<qv::proto::rtc::CandidateEvent>(ServerMessage::kCandidateEvent, this);
    listener.addListener<qv::proto::rtc::AnswerEvent>(ServerMessage::kAnswerEvent, this);
    listener.addListener<qv::proto::rtc::OfferEvent>(ServerMessage::kOfferEvent, this);
    listener.addListener<qv::proto::rtc::MediaConnectedEvent>(ServerMessage::kMediaConnectedEvent, this);
    listener.addListener<qv::proto::rtc::MediaDisconnectedEvent>(ServerMessage::kMediaDisconnectedEvent, this);
    listener.addListener<qv::proto::rtc::TalkingEvent>(ServerMessage::kTalkingEvent, this);

    data::Account* account = this->account();
    connect(account->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
        &MediaStreamController::onNewPhonecallInitialized);
    connect(this, &MediaStreamController::streamAdded, m_phonecalls.data(), &service::PhonecallService::onStreamAdded);
    connect(this, &MediaStreamController::streamRemoved, m_phonecalls.data(),
        &service::PhonecallService::onStreamRemoved);
    connect(m_vidora.data(), &service::VidoraService::viewMessageReceived, this,
        &MediaStreamController::onVidoraMessageReceived);
    connect(m_vidora.data(), &service::VidoraService::vidoraReady, this, &MediaStreamController::onVidoraReady);
    connect(m_vidora.data(), &service::VidoraService::stopView, this, &MediaStreamController::onStopView);
    connect(account->roster(), &data::roster::RosterList::groupAdded, this,
        [this](const QSharedPointer<data::RosterItem>& item) {
            if (const auto group = item.objectCast<data::Group>())
                connect(group.data(), &data::Group::doHangupMediaStream, this,
                    &MediaStreamController::onHangupMediaStream, Qt::UniqueConnection);
        });
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        switch (this->account()->connectionState().value()) {
        case data::Account::ConnectionDisconnected:
        case data::Account::ConnectionFailed:
        case data::Account::ConnectionFailedRateLimit:
        case data::Account::ConnectionLoss:
            onDisconnect();
            break;
        default:
            break;
        }
    });
    m_vidora->publishObject(QStringLiteral("MediaStreamController"), this);
    m_vidora->allowPageSignal(this, "lockToLandscape()");
    m_vidora->allowPageSignal(this, "lockToPortrait()");
}

void MediaStreamController::stop()
{
    const QList<MediaStreamPtr> streams = m_streams;
    for (const MediaStreamPtr& stream : streams)
        cleanupMediaContext(stream->anyMediaName(), MediaStream::None, false);
    AbstractController::stop();
}

// ---- names

QString MediaStreamController::identifierForPhonecall(const PhonecallPtr& call) const
{
    if (!call)
        return QString();
    if (call->isGroupCall()) {
        if (const auto group = call->participant().objectCast<data::Group>())
            return QStringLiteral("%1/media").arg(group->name());
    }
    return QStringLiteral("phonecalls/phonecall-%1/media").arg(call->id());
}

QString MediaStreamController::identifierForMediaName(const QString& name) const
{
    return m_mediaName.match(name).captured(1);
}

QString MediaStreamController::participantUriForPhonecall(const PhonecallPtr& call) const
{
    if (call && call->isGroupCall()) {
        if (const auto group = call->participant().objectCast<data::Group>()) {
            if (getRegistry()->has<service::store::RosterStore>()) {
                const QString participant = getRegistry()->get<service::store::RosterStore>()->participantName(
                    group->name(), account()->name());
                if (!participant.isEmpty())
                    return participant;
            }
        }
    }
    return account()->name();
}

// ---- the list

MediaStreamPtr MediaStreamController::findStreamByMediaName(const QString& name) const
{
    for (const MediaStreamPtr& stream : m_streams) {
        if (stream->mediaName() == name || stream->participantMediaName() == name)
            return stream;
    }
    return {};
}

QList<MediaStreamPtr> MediaStreamController::findStreamsByParent(const QString& parent) const
{
    QList<MediaStreamPtr> found;
    for (const MediaStreamPtr& stream : m_streams) {
        if (stream->parentId() == parent)
            found.append(stream);
    }
    return found;
}

void MediaStreamController::addMediaStream(const MediaStreamPtr& stream)
{
    if (findStreamByMediaName(stream->anyMediaName())) {
        qCWarning(lcMediaStreams) << "stream with name" << stream->anyMediaName() << "already added";
        return;
    }
    m_streams.append(stream);
    qCDebug(lcMediaStreams).nospace() << "Added MediaStream " << m_streams.size() << ": " << stream->anyMediaName()
                                      << " " << stream->type();
    Q_EMIT streamAdded(stream);
}

void MediaStreamController::removeMediaStream(const QString& name)
{
    for (qsizetype i = 0; i < m_streams.size(); ++i) {
        const MediaStreamPtr stream = m_streams.at(i);
        if (stream->mediaName() != name && stream->participantMediaName() != name)
            continue;
        m_streams.removeAt(i);
        qCDebug(lcMediaStreams) << "Removed MediaStream" << stream->anyMediaName() << ": " << stream->type();
        disconnect(stream.data(), nullptr, this, nullptr);
        Q_EMIT streamRemoved(stream);
        return;
    }
}

data::ui::MediaStream* MediaStreamController::mediaStreamByName(const QString& mediaName) const
{
    return findStreamByMediaName(mediaName).data();
}

bool MediaStreamController::contains(const QString& participantName) const
{
    for (const MediaStreamPtr& stream : m_streams) {
        if (data::NameUtils::mediaNameToGroupName(stream->anyMediaName()) == participantName)
            return true;
    }
    return false;
}

// ---- the page

void MediaStreamController::sendToPage(const ClientToVidora& message)
{
    m_vidora->send(message);
}

QByteArray MediaStreamController::defaultAvatar() const
{
    return data::AvatarCache::findAvatar(QStringLiteral("dark-person-icon"));
}

void MediaStreamController::sendAddMedia(const MediaStreamPtr& stream)
{
    ClientToVidora message;
    qv::proto::webrtcview::AddMedia* add = message.mutable_addmedia();
    add->set_display_name(stream->participantDisplayName().toStdString());
    QByteArray avatar = stream->participantAvatar();
    if (avatar.isEmpty())
        avatar = defaultAvatar();
    add->mutable_avatar()->set_value(avatar.toStdString());
    *add->mutable_media() = stream->originalMedia();
    sendToPage(message);
}

void MediaStreamController::sendAudioParticipant(const QSharedPointer<data::Contact>& contact)
{
    ClientToVidora message;
    qv::proto::webrtcview::AddMedia* add = message.mutable_addmedia();
    QByteArray avatar = contact->avatar();
    if (avatar.isEmpty())
        avatar = defaultAvatar();
    add->mutable_avatar()->set_value(avatar.toStdString());
    add->set_display_name(contact->fullName().toStdString());
    add->mutable_media()->set_name(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
    add->mutable_media()->set_participant(contact->name().toStdString());
    add->mutable_media()->mutable_asteriskaudio();
    sendToPage(message);
}

void MediaStreamController::onVidoraMessageReceived(const qv::proto::webrtcview::VidoraToClient& msg)
{
    using qv::proto::webrtcview::VidoraToClient;
    ClientMessage message;
    switch (msg.msg_case()) {
    case VidoraToClient::kAnswerEvent:
        *message.mutable_answerevent() = msg.answerevent();
        break;
    case VidoraToClient::kOfferEvent:
        *message.mutable_offerevent() = msg.offerevent();
        break;
    case VidoraToClient::kCandidateEvent:
        *message.mutable_candidateevent() = msg.candidateevent();
        break;
    default:
        return;
    }
    m_connection->sendEvent(message);
}

void MediaStreamController::onVidoraReady()
{
    qCDebug(lcMediaStreams) << "MediaStreamController::onVidoraReady";
    const PhonecallPtr call = account()->calls()->activeCall(QString());
    if (!call)
        return;
    const QList<MediaStreamPtr> streams = findStreamsByParent(identifierForPhonecall(call));
    if (!call->isGroupCall()) {
        sendAudioParticipant(account()->sharedUser());
        if (call->participant())
            sendAudioParticipant(call->participant());
    }
    for (const MediaStreamPtr& stream : streams) {
        if (stream->type() == MediaStream::PublishCamera || stream->type() == MediaStream::PublishScreen)
            startRequestMedia(stream);
        else if (stream->type() == MediaStream::AsteriskAudio || stream->type() == MediaStream::PublishAudio)
            sendAddMedia(stream);
    }
}

void MediaStreamController::onStopView()
{
    if (m_screenPreview)
        sendDeleteMediaRequest(m_screenPreview->mediaName());
    if (m_cameraPreview)
        sendDeleteMediaRequest(m_cameraPreview->mediaName());
    const PhonecallPtr call = account()->calls()->activeCall(QString());
    if (!call)
        return;
    for (const MediaStreamPtr& stream : findStreamsByParent(identifierForPhonecall(call))) {
        if (stream->isSubscriberStream())
            sendDeleteMediaRequest(stream->mediaName());
    }
}

// ---- requests to the server

void MediaStreamController::addIceServers(
    const MediaStreamPtr& stream, const qv::proto::rtc::CreateMediaResponse& response) const
{
    for (const qv::proto::rtc::IceServer& server : response.iceservers()) {
        stream->addIceServer(QString::fromStdString(server.url()),
            server.has_username() ? QString::fromStdString(server.username().value()) : QString(),
            server.has_credential() ? QString::fromStdString(server.credential().value()) : QString());
    }
}

void MediaStreamController::sendMedia(StreamType type)
{
    data::Account* account = this->account();
    if (!account->environment()->videoAvailable())
        return;
    qCDebug(lcMediaStreams) << "Entering sendVideo function";
    if (account->calls()->callsCount() != 1) {
        qCWarning(lcMediaStreams) << "One active phonecall is necessary to start video";
        return;
    }
    const PhonecallPtr call = account->calls()->activeCall(QString());
    if (!call)
        return;
    if (!call->internal() || !call->isBusy())
        qCWarning(lcMediaStreams) << "Active call has wrong state";
    const QString parent = identifierForPhonecall(call);
    const QString participant = participantUriForPhonecall(call);
    ClientMessage message;
    qv::proto::rtc::CreateMediaRequest* request = message.mutable_createmediarequest();
    request->set_parent(parent.toStdString());
    request->mutable_media()->set_participant(participant.toStdString());
    if (type == MediaStream::PublishScreen) {
        request->mutable_media()->mutable_publishscreen();
    } else if (type == MediaStream::PublishCamera) {
        request->mutable_media()->mutable_publishcamera();
    } else {
        qCWarning(lcMediaStreams) << "Only Screen or camera can be sent. Submitted type was" << type;
        return;
    }
    auto* dispatcher = new service::ServerMessageDispatcher(m_connection);
    QPointer<MediaStreamController> self(this);
    QWeakPointer<data::call::Phonecall> weakCall = call;
    dispatcher->messageListener.addListener<qv::proto::rtc::CreateMediaResponse>(ServerMessage::kCreateMediaResponse,
        [self, parent, participant, type, weakCall](const qv::proto::rtc::CreateMediaResponse& response) {
            if (!self)
                return;
            if (!weakCall.toStrongRef()) {
                qCWarning(lcMediaStreams) << "Related phonecall has already ended";
                return;
            }
            if (!response.has_media()) {
                qCWarning(lcMediaStreams) << "CreateMediaResponse is missing a media element.";
                return;
            }
            const MediaStreamPtr stream = MediaStream::publisherStream(response.media(), parent,
                QString::fromStdString(response.media().name()), participant, type, self->account());
            self->addIceServers(stream, response);
            self->addMediaStream(stream);
            self->sendAddMedia(stream);
            if (type == MediaStream::PublishCamera)
                self->setCameraPreview(stream);
            else
                self->m_screenPreview = stream;
        });
    dispatcher->sendMessage(message);
}

void MediaStreamController::setCameraPreview(const MediaStreamPtr& stream)
{
    m_cameraPreview = stream;
    Q_EMIT cameraPreviewChanged();
}

void MediaStreamController::startRequestMedia(const MediaStreamPtr& stream)
{
    if (!account()->environment()->videoAvailable())
        return;
    if (stream->isSubscriberStream() || stream->requestingMedia() || stream->type() == MediaStream::AsteriskAudio
        || stream->type() == MediaStream::PublishAudio) {
        qCWarning(lcMediaStreams).nospace() << "Cannot request media for " << stream->anyMediaName()
                                            << ". Type is not requestable or a request is already in progress.";
        return;
    }
    stream->setRequestingMedia(true);
    ClientMessage message;
    qv::proto::rtc::CreateMediaRequest* request = message.mutable_createmediarequest();
    request->set_parent(stream->parentId().toStdString());
    request->mutable_media()->mutable_subscribevideo()->set_publisher(stream->participantMediaName().toStdString());
    QString participant = account()->name();
    if (data::NameUtils::isParticipantName(stream->participantName())) {
        participant = data::NameUtils::createParticipantName(
            data::NameUtils::participantToGroupName(stream->participantName()), account()->name());
    }
    request->mutable_media()->set_participant(participant.toStdString());

    auto* dispatcher = new service::ServerMessageDispatcher(m_connection);
    QPointer<MediaStreamController> self(this);
    QWeakPointer<MediaStream> weak = stream;
    dispatcher->messageListener.addListener<qv::proto::rtc::CreateMediaResponse>(ServerMessage::kCreateMediaResponse,
        [self, weak](const qv::proto::rtc::CreateMediaResponse& response) {
            const MediaStreamPtr stream = weak.toStrongRef();
            if (!self || !stream)
                return;
            if (!stream->toSubscriberStream(QString::fromStdString(response.media().name())))
                return;
            self->addIceServers(stream, response);
            ClientToVidora message;
            qv::proto::webrtcview::AddMedia* add = message.mutable_addmedia();
            *add->mutable_media() = response.media();
            *add->mutable_publishermedia() = stream->originalMedia();
            add->set_display_name(stream->participantDisplayName().toStdString());
            self->sendToPage(message);
            qCDebug(lcMediaStreams).nospace() << "Requesting Media for publisher-mediaName "
                                              << stream->participantMediaName() << " using own media "
                                              << stream->mediaName();
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(ServerMessage::kFailure,
        [weak](const qv::proto::base::Failure& failure) {
            const MediaStreamPtr stream = weak.toStrongRef();
            if (!stream)
                return;
            qCWarning(lcMediaStreams) << "Create media request failed" << QString::fromStdString(failure.message());
            stream->setRequestingMedia(false);
        });
    // A request that times out or cannot be sent may be asked again.
    connect(dispatcher, &QObject::destroyed, this, [weak] {
        if (const MediaStreamPtr stream = weak.toStrongRef(); stream && !stream->isSubscriberStream())
            stream->setRequestingMedia(false);
    });
    dispatcher->sendMessage(message);
}

void MediaStreamController::sendDeleteMediaRequest(const QString& name)
{
    qCDebug(lcMediaStreams) << "Sending DeleteMediaRequest for " << name;
    ClientMessage message;
    message.mutable_deletemediarequest()->set_name(name.toStdString());
    auto* dispatcher = new service::ServerMessageDispatcher(m_connection);
    dispatcher->messageListener.addListener<qv::proto::rtc::DeleteMediaResponse>(ServerMessage::kDeleteMediaResponse,
        [name](const qv::proto::rtc::DeleteMediaResponse&) {
            qCDebug(lcMediaStreams) << "Sucessfully deleted media " << name;
        });
    dispatcher->sendMessage(message);
}

void MediaStreamController::sendOffer(MediaStreamPtr context, const QString& sdp)
{
    if (!context)
        return;
    qCDebug(lcMediaStreams) << "Send offer for media " << context->mediaName();
    ClientMessage message;
    message.mutable_offerevent()->set_media(context->mediaName().toStdString());
    message.mutable_offerevent()->set_sdp(sdp.toStdString());
    m_connection->sendEvent(message);
}

void MediaStreamController::sendAnswer(MediaStreamPtr context, const QString& sdp)
{
    if (!context)
        return;
    qCDebug(lcMediaStreams) << "Send answer for media " << context->mediaName();
    ClientMessage message;
    message.mutable_answerevent()->set_media(context->mediaName().toStdString());
    message.mutable_answerevent()->set_sdp(sdp.toStdString());
    m_connection->sendEvent(message);
}

// ---- events of the server

void MediaStreamController::onMessage(const qv::proto::rtc::OfferEvent& event)
{
    if (!findStreamByMediaName(QString::fromStdString(event.media()))) {
        qCWarning(lcMediaStreams) << "No MediaContext available for offer with media"
                                  << QString::fromStdString(event.media());
        return;
    }
    ClientToVidora message;
    *message.mutable_offerevent() = event;
    sendToPage(message);
}

void MediaStreamController::onMessage(const qv::proto::rtc::AnswerEvent& event)
{
    if (!findStreamByMediaName(QString::fromStdString(event.media()))) {
        qCWarning(lcMediaStreams) << "No MediaContext available for answer with media"
                                  << QString::fromStdString(event.media());
        return;
    }
    ClientToVidora message;
    *message.mutable_answerevent() = event;
    sendToPage(message);
}

void MediaStreamController::onMessage(const qv::proto::rtc::CandidateEvent& event)
{
    if (!findStreamByMediaName(QString::fromStdString(event.media()))) {
        qCWarning(lcMediaStreams) << "No MediaContext available for candidate with media "
                                  << QString::fromStdString(event.media());
        return;
    }
    ClientToVidora message;
    *message.mutable_candidateevent() = event;
    sendToPage(message);
}

void MediaStreamController::onMessage(const qv::proto::rtc::TalkingEvent& event)
{
    ClientToVidora message;
    *message.mutable_talkingevent() = event;
    sendToPage(message);
}

void MediaStreamController::onMessage(const qv::proto::rtc::MediaConnectedEvent& event)
{
    qCDebug(lcMediaStreams) << "Processing MediaConnectedEvent";
    data::Account* account = this->account();
    QString ownParticipant;
    QString callParent;
    if (account->calls()->callsCount() > 0) {
        const PhonecallPtr call = account->calls()->activeCall(QString());
        ownParticipant = participantUriForPhonecall(call);
        callParent = identifierForPhonecall(call);
    }
    for (const qv::proto::rtc::Media& media : event.medias()) {
        const QString name = QString::fromStdString(media.name());
        const QString participant = QString::fromStdString(media.participant());
        QString displayName;
        StreamType type = MediaStream::None;
        switch (media.type_case()) {
        case qv::proto::rtc::Media::kPublishCamera:
            type = MediaStream::PublishCamera;
            break;
        case qv::proto::rtc::Media::kPublishScreen:
            type = MediaStream::PublishScreen;
            break;
        case qv::proto::rtc::Media::kPublishAudio:
            type = MediaStream::PublishAudio;
            break;
        case qv::proto::rtc::Media::kAsteriskAudio:
            type = MediaStream::AsteriskAudio;
            displayName = util::formatNumber(QString::fromStdString(media.asteriskaudio().display_name()))
                              .displayFormatted();
            break;
        default:
            qCDebug(lcMediaStreams) << "Ignoring MediaConnected Event of type " << int(media.type_case());
            continue;
        }
        const QString parent = identifierForMediaName(name);
        if (parent.isEmpty()) {
            qCDebug(lcMediaStreams).nospace() << "Can't parse group media identifier from media name: " << name
                                              << ". Ignoring this MediaConnectedEvent";
            continue;
        }
        if (!ownParticipant.isEmpty() && participant == ownParticipant) {
            if (!findStreamByMediaName(name)) {
                const MediaStreamPtr stream = MediaStream::publisherStream(media, parent, name, participant, type, account);
                addMediaStream(stream);
                if (account->environment()->sendingVideo())
                    stopCamera();
                sendAddMedia(stream);
            }
            continue;
        }
        if (findStreamByMediaName(name)) {
            qCWarning(lcMediaStreams) << "stream with name" << name << "already added";
            continue;
        }
        const MediaStreamPtr stream
            = MediaStream::remoteStream(media, parent, name, participant, displayName, type, account);
        addMediaStream(stream);
        if (parent != callParent || callParent.isEmpty())
            continue;
        if (type == MediaStream::PublishCamera || type == MediaStream::PublishScreen) {
            startRequestMedia(stream);
            if (type == MediaStream::PublishScreen && m_screenPreview) {
                qCDebug(lcMediaStreams) << "Stop screenshare as someone else started a screenshare session";
                stopScreen();
            }
            Q_EMIT m_videoForm->showVidora();
        } else if (m_vidora->wsStarted()) {
            sendAddMedia(stream);
        }
    }
}

void MediaStreamController::onMessage(const qv::proto::rtc::MediaDisconnectedEvent& event)
{
    for (const std::string& name : event.names())
        cleanupMediaContext(QString::fromStdString(name), MediaStream::None, true);
}

void MediaStreamController::cleanupMediaContext(const QString& name, StreamType filter, bool remoteInitiated)
{
    const MediaStreamPtr stream = findStreamByMediaName(name);
    if (!stream) {
        qCDebug(lcMediaStreams).nospace() << "Context for media name " << name << " not found";
        return;
    }
    if (filter != MediaStream::None && stream->type() != filter) {
        qCDebug(lcMediaStreams).nospace() << "Context " << name << " doesn't match type filter: " << stream->type()
                                          << "=" << filter;
        return;
    }
    qCDebug(lcMediaStreams).nospace() << "Cleaning up context for mediaName " << stream->anyMediaName()
                                      << " (searched for " << name << ")";
    ClientToVidora remove;
    remove.mutable_removemedia()->set_mediaid(
        (stream->isSubscriberStream() ? stream->mediaName() : name).toStdString());
    sendToPage(remove);

    const QString ownMediaName = stream->mediaName();
    const bool ownPublication = (stream->type() == MediaStream::PublishCamera || stream->type() == MediaStream::PublishScreen)
        && stream->participantMediaName().isEmpty();
    if (stream->isSubscriberStream() || ownPublication) {
        if (stream->mediaName() == name && !stream->participantMediaName().isEmpty())
            stream->toRemoteStream();
        else
            removeMediaStream(name);
        if (!remoteInitiated && (stream->isCamera() || stream->isScreen()))
            sendDeleteMediaRequest(name);
    } else if (stream->isPublisherStream() && stream->participantMediaName() == name) {
        qCDebug(lcMediaStreams) << "Remote end stopped streaming, clean up MediaStream";
        removeMediaStream(name);
    } else if ((stream->type() == MediaStream::AsteriskAudio || stream->type() == MediaStream::PublishAudio)
        && !stream->mediaName().isEmpty() && stream->participantMediaName().isEmpty()) {
        qCDebug(lcMediaStreams) << "Remove local Asterisk Audio MediaStream";
        removeMediaStream(name);
    }
    if (m_cameraPreview && m_cameraPreview->mediaName() == ownMediaName) {
        m_cameraPreview.reset();
        Q_EMIT cameraPreviewChanged();
    }
    if (m_screenPreview && m_screenPreview->mediaName() == ownMediaName)
        m_screenPreview.reset();
    qCDebug(lcMediaStreams).nospace() << "Currently " << m_streams.size() << " media streams";
}

// ---- the views and the page

void MediaStreamController::sendVideo()
{
    if (!m_cameraPreview && account()->environment()->videoAvailable())
        sendMedia(MediaStream::PublishCamera);
}

void MediaStreamController::sendScreen()
{
    if (!m_screenPreview && account()->environment()->videoAvailable())
        sendMedia(MediaStream::PublishScreen);
}

void MediaStreamController::stopCamera()
{
    if (m_cameraPreview)
        cleanupMediaContext(m_cameraPreview->mediaName(), MediaStream::PublishCamera, false);
}

void MediaStreamController::stopScreen()
{
    if (m_screenPreview)
        cleanupMediaContext(m_screenPreview->mediaName(), MediaStream::PublishScreen, false);
}

void MediaStreamController::switchCamera()
{
    const PhonecallPtr call = account()->calls()->activeCall(QString());
    if (!call || !m_cameraPreview)
        return;
    // The page opens the other camera and publishes it anew; the call must not report its video
    // gone meanwhile.
    call->blockSignals(true);
    const QString oldName = m_cameraPreview->mediaName();
    QObject::disconnect(m_switchWatch);
    QWeakPointer<data::call::Phonecall> weakCall = call;
    m_switchWatch = connect(this, &MediaStreamController::streamRemoved, this,
        [this, oldName, weakCall](const MediaStreamPtr& stream) {
            if (!stream || stream->anyMediaName() != oldName)
                return;
            if (const auto call = weakCall.toStrongRef())
                call->blockSignals(false);
            QObject::disconnect(m_switchWatch);
        });
    // The old publication goes at once, so that the new one is not refused while it exists.
    stopCamera();
    if (!m_cameraPreview && account()->environment()->videoAvailable())
        sendMedia(MediaStream::PublishCamera);
}

void MediaStreamController::mute()
{
    Q_EMIT account()->calls()->doMute();
}

void MediaStreamController::unmute()
{
    Q_EMIT account()->calls()->doUnmute();
}

void MediaStreamController::hangupAllCalls()
{
    account()->calls()->hangupAllCalls();
    quitVideoConference();
}

void MediaStreamController::quitVideoConference()
{
    Q_EMIT m_mainForm->showMainForm();
    const PhonecallPtr call = account()->calls()->activeCall(QString());
    if (call && call->participant() && getRegistry()->has<ui::ChatController>())
        getRegistry()->get<ui::ChatController>()->openConversation(call->participant()->name(), -1);
}

// ---- calls

void MediaStreamController::onNewPhonecallInitialized(PhonecallPtr call)
{
    if (!call || !account()->environment()->videoAvailable())
        return;
    const QString parent = identifierForPhonecall(call);
    bool subscribed = false;
    for (const MediaStreamPtr& stream : findStreamsByParent(parent)) {
        if (stream->isPublisherStream() && stream->type() != MediaStream::AsteriskAudio) {
            startRequestMedia(stream);
            subscribed = true;
        }
    }
    if (subscribed)
        Q_EMIT m_videoForm->showVidora();
    connect(call.data(), &data::call::Phonecall::allVideoStreamsRemoved, this,
        &MediaStreamController::onAllVideoStreamsRemoved, Qt::UniqueConnection);
    if (call->isGroupCall()) {
        if (const auto group = call->participant().objectCast<data::Group>())
            connect(group.data(), &data::Group::allVideoStreamsRemoved, this,
                &MediaStreamController::onAllVideoStreamsRemoved, Qt::UniqueConnection);
    }
    connect(call.data(), &data::call::Phonecall::finished, this, [this, parent] { onCallFinished(parent); });
}

void MediaStreamController::onCallFinished(const QString& parent)
{
    qCDebug(lcMediaStreams) << "Phonecall ended, clean up eventual video stream contexts";
    for (const MediaStreamPtr& stream : findStreamsByParent(parent))
        cleanupMediaContext(stream->anyMediaName(), MediaStream::None, false);
    stopCamera();
    if (m_cameraPreview) {
        m_cameraPreview.reset();
        Q_EMIT cameraPreviewChanged();
    }
    stopScreen();
    m_screenPreview.reset();
}

void MediaStreamController::onAllVideoStreamsRemoved()
{
    m_mainForm->openMainLayout(QString());
    Q_EMIT allVideoStreamsRemoved();
}

void MediaStreamController::onHangupMediaStream(MediaStreamPtr stream)
{
    if (stream)
        sendDeleteMediaRequest(stream->anyMediaName());
}

void MediaStreamController::onDisconnect()
{
    const QList<MediaStreamPtr> streams = std::exchange(m_streams, {});
    for (const MediaStreamPtr& stream : streams) {
        disconnect(stream.data(), nullptr, this, nullptr);
        Q_EMIT streamRemoved(stream);
    }
    // The publications are gone with the connection: no preview, and the client sends no video.
    m_screenPreview.reset();
    if (m_cameraPreview) {
        m_cameraPreview.reset();
        Q_EMIT cameraPreviewChanged();
    }
}

} // namespace ui::mediastream
