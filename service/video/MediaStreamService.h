#pragma once

#include "data/chat/MediaStream.h"
#include "service/store/registry/AbstractService.h"

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace qv::proto::rtc {
class AnswerEvent;
class CandidateEvent;
class CreateMediaResponse;
class MediaConnectedEvent;
class MediaDisconnectedEvent;
class OfferEvent;
class TalkingEvent;
} // namespace qv::proto::rtc

namespace qv::proto::webrtcview {
class ClientToVidora;
class VidoraToClient;
} // namespace qv::proto::webrtcview

namespace service {

class ConnectionService;
class VidoraService;

// The WebRTC media of calls and group calls on the wire, between the PBX and the video page: the
// requests that create (publish the user's camera or screen, subscribe to another's publication)
// and delete media, the offers, answers and ICE candidates relayed both ways, the talking marks
// passed on to the page, and the media the server reports connected and disconnected, handed on
// as streams. The streams themselves, and which of them the page shows, are the caller's.
class MediaStreamService : public AbstractService
{
    Q_OBJECT

public:
    using StreamType = data::ui::MediaStream::StreamType;
    using Published = std::function<void(const data::MediaStreamPtr& stream)>;
    // Whether the client holds a stream of the media name: the negotiation of others is dropped.
    using KnownMedia = std::function<bool(const QString& mediaName)>;

    explicit MediaStreamService(QObject* parent = nullptr);
    ~MediaStreamService() override;

    void init() override;

    // The call or group call of a media name ("<parent>/media-<n>"): "<parent>"; empty for another name.
    static QString parentOfMediaName(const QString& name);

    void setKnownMedia(KnownMedia known) { m_known = std::move(known); }

    // Publishes the user's camera or screen in the call of parent as participant; published gets
    // the new stream (with its ICE servers) unless context is gone by then.
    void publish(const QString& parent, const QString& participant, StreamType type, QObject* context,
        Published published);
    // Subscribes to another's camera or screen publication: the stream becomes the subscription
    // and goes to the page. It stops requesting when the request fails or ends without an answer.
    void subscribe(const data::MediaStreamPtr& stream);
    void deleteMedia(const QString& name);
    void sendOffer(const QString& mediaName, const QString& sdp);
    void sendAnswer(const QString& mediaName, const QString& sdp);

    // The page shows the stream with the participant's name and picture.
    void showOnPage(const data::MediaStreamPtr& stream, const QByteArray& avatar);
    // The page shows a participant of a call who sends no video, by name and picture.
    void showParticipantOnPage(
        const QString& participant, const QString& displayName, const QByteArray& avatar);
    void removeFromPage(const QString& mediaId);

    // Server listeners.
    void onMessage(const qv::proto::rtc::CandidateEvent& event);
    void onMessage(const qv::proto::rtc::AnswerEvent& event);
    void onMessage(const qv::proto::rtc::OfferEvent& event);
    void onMessage(const qv::proto::rtc::MediaConnectedEvent& event);
    void onMessage(const qv::proto::rtc::MediaDisconnectedEvent& event);
    void onMessage(const qv::proto::rtc::TalkingEvent& event);

Q_SIGNALS:
    // Media of others (or of the user's other clients) the server reports connected, each as an
    // unsubscribed stream of its call (parentId) with its participant and display name.
    void mediaConnected(const QList<data::MediaStreamPtr>& streams);
    void mediaDisconnected(const QStringList& names);

private:
    void onPageMessage(const qv::proto::webrtcview::VidoraToClient& message);
    bool known(const QString& mediaName, const char* what) const;
    static void addIceServers(
        const data::MediaStreamPtr& stream, const qv::proto::rtc::CreateMediaResponse& response);

    QSharedPointer<ConnectionService> m_connection;
    QSharedPointer<VidoraService> m_vidora;
    KnownMedia m_known;
};

} // namespace service
