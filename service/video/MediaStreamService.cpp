#include "service/video/MediaStreamService.h"

#include "base.pb.h"
#include "data/account/Account.h"
#include "data/roster/NameUtils.h"
#include "message.pb.h"
#include "rtc.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/registry/Registry.h"
#include "service/video/VidoraService.h"
#include "util/phone/NumberInfo.h"
#include "vidora.pb.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QUuid>

namespace service {

namespace {

Q_LOGGING_CATEGORY(lcMediaStreamService, "service.MediaStreamService")

using data::MediaStreamPtr;
using data::ui::MediaStream;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;
using qv::proto::webrtcview::ClientToVidora;

} // namespace

MediaStreamService::MediaStreamService(QObject* parent)
    : AbstractService(parent)
{ }

MediaStreamService::~MediaStreamService() = default;

void MediaStreamService::init()
{
    m_connection = getRegistry()->get<ConnectionService>();
    m_vidora = getRegistry()->get<VidoraService>();
    qv::proto::ServerMessageListener& listener = m_connection->messageListener;
    listener.addListener<qv::proto::rtc::CandidateEvent>(ServerMessage::kCandidateEvent, this);
    listener.addListener<qv::proto::rtc::AnswerEvent>(ServerMessage::kAnswerEvent, this);
    listener.addListener<qv::proto::rtc::OfferEvent>(ServerMessage::kOfferEvent, this);
    listener.addListener<qv::proto::rtc::MediaConnectedEvent>(ServerMessage::kMediaConnectedEvent, this);
    listener.addListener<qv::proto::rtc::MediaDisconnectedEvent>(
        ServerMessage::kMediaDisconnectedEvent, this);
    listener.addListener<qv::proto::rtc::TalkingEvent>(ServerMessage::kTalkingEvent, this);
    connect(m_vidora.data(), &VidoraService::viewMessageReceived, this, &MediaStreamService::onPageMessage);
}

QString MediaStreamService::parentOfMediaName(const QString& name)
{
    static const QRegularExpression mediaName(QStringLiteral("^(.+\\/media)\\/media-\\d+$"));
    return mediaName.match(name).captured(1);
}

// ---- requests to the server

void MediaStreamService::addIceServers(
    const MediaStreamPtr& stream, const qv::proto::rtc::CreateMediaResponse& response)
{
    for (const qv::proto::rtc::IceServer& server : response.iceservers()) {
        stream->addIceServer(QString::fromStdString(server.url()),
            server.has_username() ? QString::fromStdString(server.username().value()) : QString(),
            server.has_credential() ? QString::fromStdString(server.credential().value()) : QString());
    }
}

void MediaStreamService::publish(
    const QString& parent, const QString& participant, StreamType type, QObject* context, Published published)
{
    ClientMessage message;
    qv::proto::rtc::CreateMediaRequest* request = message.mutable_createmediarequest();
    request->set_parent(parent.toStdString());
    request->mutable_media()->set_participant(participant.toStdString());
    if (type == MediaStream::PublishScreen) {
        request->mutable_media()->mutable_publishscreen();
    } else if (type == MediaStream::PublishCamera) {
        request->mutable_media()->mutable_publishcamera();
    } else {
        qCWarning(lcMediaStreamService) << "Only Screen or camera can be sent. Submitted type was" << type;
        return;
    }
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    const QPointer<QObject> guard(context);
    QPointer<MediaStreamService> self(this);
    dispatcher->messageListener.addListener<qv::proto::rtc::CreateMediaResponse>(
        ServerMessage::kCreateMediaResponse,
        [self, guard, parent, participant, type, published](
            const qv::proto::rtc::CreateMediaResponse& response) {
            if (!self || !guard)
                return;
            if (!response.has_media()) {
                qCWarning(lcMediaStreamService) << "CreateMediaResponse is missing a media element.";
                return;
            }
            const MediaStreamPtr stream = MediaStream::publisherStream(response.media(), parent,
                QString::fromStdString(response.media().name()), participant, type, self->account());
            addIceServers(stream, response);
            published(stream);
        });
    dispatcher->sendMessage(message);
}

void MediaStreamService::subscribe(const MediaStreamPtr& stream)
{
    ClientMessage message;
    qv::proto::rtc::CreateMediaRequest* request = message.mutable_createmediarequest();
    request->set_parent(stream->parentId().toStdString());
    request->mutable_media()->mutable_subscribevideo()->set_publisher(
        stream->participantMediaName().toStdString());
    QString participant = account()->name();
    if (data::NameUtils::isParticipantName(stream->participantName())) {
        participant = data::NameUtils::createParticipantName(
            data::NameUtils::participantToGroupName(stream->participantName()), account()->name());
    }
    request->mutable_media()->set_participant(participant.toStdString());

    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    QPointer<MediaStreamService> self(this);
    QWeakPointer<MediaStream> weak = stream;
    dispatcher->messageListener.addListener<qv::proto::rtc::CreateMediaResponse>(
        ServerMessage::kCreateMediaResponse,
        [self, weak](const qv::proto::rtc::CreateMediaResponse& response) {
            const MediaStreamPtr stream = weak.toStrongRef();
            if (!self || !stream)
                return;
            if (!stream->toSubscriberStream(QString::fromStdString(response.media().name())))
                return;
            addIceServers(stream, response);
            ClientToVidora message;
            qv::proto::webrtcview::AddMedia* add = message.mutable_addmedia();
            *add->mutable_media() = response.media();
            *add->mutable_publishermedia() = stream->originalMedia();
            add->set_display_name(stream->participantDisplayName().toStdString());
            self->m_vidora->send(message);
            qCDebug(lcMediaStreamService).nospace()
                << "Requesting Media for publisher-mediaName " << stream->participantMediaName()
                << " using own media " << stream->mediaName();
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [weak](const qv::proto::base::Failure& failure) {
            const MediaStreamPtr stream = weak.toStrongRef();
            if (!stream)
                return;
            qCWarning(lcMediaStreamService)
                << "Create media request failed" << QString::fromStdString(failure.message());
            stream->setRequestingMedia(false);
        });
    // A request that times out or cannot be sent may be asked again.
    connect(dispatcher, &QObject::destroyed, this, [weak] {
        if (const MediaStreamPtr stream = weak.toStrongRef(); stream && !stream->isSubscriberStream())
            stream->setRequestingMedia(false);
    });
    dispatcher->sendMessage(message);
}

void MediaStreamService::deleteMedia(const QString& name)
{
    qCDebug(lcMediaStreamService) << "Sending DeleteMediaRequest for " << name;
    ClientMessage message;
    message.mutable_deletemediarequest()->set_name(name.toStdString());
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    dispatcher->messageListener.addListener<qv::proto::rtc::DeleteMediaResponse>(
        ServerMessage::kDeleteMediaResponse, [name](const qv::proto::rtc::DeleteMediaResponse&) {
            qCDebug(lcMediaStreamService) << "Sucessfully deleted media " << name;
        });
    dispatcher->sendMessage(message);
}

void MediaStreamService::sendOffer(const QString& mediaName, const QString& sdp)
{
    qCDebug(lcMediaStreamService) << "Send offer for media " << mediaName;
    ClientMessage message;
    message.mutable_offerevent()->set_media(mediaName.toStdString());
    message.mutable_offerevent()->set_sdp(sdp.toStdString());
    m_connection->sendEvent(message);
}

void MediaStreamService::sendAnswer(const QString& mediaName, const QString& sdp)
{
    qCDebug(lcMediaStreamService) << "Send answer for media " << mediaName;
    ClientMessage message;
    message.mutable_answerevent()->set_media(mediaName.toStdString());
    message.mutable_answerevent()->set_sdp(sdp.toStdString());
    m_connection->sendEvent(message);
}

// ---- the page

void MediaStreamService::showOnPage(const MediaStreamPtr& stream, const QByteArray& avatar)
{
    ClientToVidora message;
    qv::proto::webrtcview::AddMedia* add = message.mutable_addmedia();
    add->set_display_name(stream->participantDisplayName().toStdString());
    add->mutable_avatar()->set_value(avatar.toStdString());
    *add->mutable_media() = stream->originalMedia();
    m_vidora->send(message);
}

void MediaStreamService::showParticipantOnPage(
    const QString& participant, const QString& displayName, const QByteArray& avatar)
{
    ClientToVidora message;
    qv::proto::webrtcview::AddMedia* add = message.mutable_addmedia();
    add->mutable_avatar()->set_value(avatar.toStdString());
    add->set_display_name(displayName.toStdString());
    add->mutable_media()->set_name(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
    add->mutable_media()->set_participant(participant.toStdString());
    add->mutable_media()->mutable_asteriskaudio();
    m_vidora->send(message);
}

void MediaStreamService::removeFromPage(const QString& mediaId)
{
    ClientToVidora remove;
    remove.mutable_removemedia()->set_mediaid(mediaId.toStdString());
    m_vidora->send(remove);
}

void MediaStreamService::onPageMessage(const qv::proto::webrtcview::VidoraToClient& message)
{
    using qv::proto::webrtcview::VidoraToClient;
    ClientMessage event;
    switch (message.msg_case()) {
    case VidoraToClient::kAnswerEvent:
        *event.mutable_answerevent() = message.answerevent();
        break;
    case VidoraToClient::kOfferEvent:
        *event.mutable_offerevent() = message.offerevent();
        break;
    case VidoraToClient::kCandidateEvent:
        *event.mutable_candidateevent() = message.candidateevent();
        break;
    default:
        return;
    }
    m_connection->sendEvent(event);
}

// ---- events of the server

bool MediaStreamService::known(const QString& mediaName, const char* what) const
{
    if (m_known && m_known(mediaName))
        return true;
    qCWarning(lcMediaStreamService) << "No MediaContext available for" << what << "with media" << mediaName;
    return false;
}

void MediaStreamService::onMessage(const qv::proto::rtc::OfferEvent& event)
{
    if (!known(QString::fromStdString(event.media()), "offer"))
        return;
    ClientToVidora message;
    *message.mutable_offerevent() = event;
    m_vidora->send(message);
}

void MediaStreamService::onMessage(const qv::proto::rtc::AnswerEvent& event)
{
    if (!known(QString::fromStdString(event.media()), "answer"))
        return;
    ClientToVidora message;
    *message.mutable_answerevent() = event;
    m_vidora->send(message);
}

void MediaStreamService::onMessage(const qv::proto::rtc::CandidateEvent& event)
{
    if (!known(QString::fromStdString(event.media()), "candidate"))
        return;
    ClientToVidora message;
    *message.mutable_candidateevent() = event;
    m_vidora->send(message);
}

void MediaStreamService::onMessage(const qv::proto::rtc::TalkingEvent& event)
{
    ClientToVidora message;
    *message.mutable_talkingevent() = event;
    m_vidora->send(message);
}

void MediaStreamService::onMessage(const qv::proto::rtc::MediaConnectedEvent& event)
{
    QList<MediaStreamPtr> streams;
    for (const qv::proto::rtc::Media& media : event.medias()) {
        const QString name = QString::fromStdString(media.name());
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
            qCDebug(lcMediaStreamService)
                << "Ignoring MediaConnected Event of type " << int(media.type_case());
            continue;
        }
        const QString parent = parentOfMediaName(name);
        if (parent.isEmpty()) {
            qCDebug(lcMediaStreamService).nospace()
                << "Can't parse group media identifier from media name: " << name
                << ". Ignoring this MediaConnectedEvent";
            continue;
        }
        streams.append(MediaStream::remoteStream(
            media, parent, name, QString::fromStdString(media.participant()), displayName, type, account()));
    }
    if (!streams.isEmpty())
        Q_EMIT mediaConnected(streams);
}

void MediaStreamService::onMessage(const qv::proto::rtc::MediaDisconnectedEvent& event)
{
    QStringList names;
    for (const std::string& name : event.names())
        names.append(QString::fromStdString(name));
    Q_EMIT mediaDisconnected(names);
}

} // namespace service
