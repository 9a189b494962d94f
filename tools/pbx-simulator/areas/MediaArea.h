#pragma once

#include "SimulatorArea.h"
#include "rtc.pb.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>

#include <memory>

namespace pbxsim {

// The media of video calls: creates and deletes media (publications of camera, screen and audio,
// and subscriptions to publications), announces them to every connection as connected and
// disconnected, and relays the WebRTC signalling between the two pages of a publication and its
// subscription without a media server: the publisher's offer goes to the subscriber under the
// subscription's name, the subscriber's answer and candidates go back under the publication's. While
// a subscription runs, its subscriber hears who talks (a talking notice every interval, on and off
// in turn) and, once, that the link is slow, as a PBX's media server reports them. It records every
// request in order.
class MediaArea : public SimulatorArea
{
public:
    struct Record
    {
        qv::proto::rtc::Media media;
        int connection = 0;
        // For a subscription: the publication it shows.
        QString publisher;
        // For a publication: its page's last offer and candidates, for subscribers that come later.
        qv::proto::rtc::OfferEvent offer;
        QList<qv::proto::rtc::IceCandidate> candidates;
        // For a subscription: its slow-link notice went out.
        bool slowlinkSent = false;
    };

    QString name() const override { return QStringLiteral("media"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_requests.clear(); }

    // Every message of the area received, in order, with its connection.
    QList<QPair<int, ClientMessage>> requests() const { return m_requests; }
    QList<ClientMessage> requests(ClientMessage::MsgCase kind) const;
    QHash<QString, Record> media() const { return m_media; }
    // Refuses the next create-media requests with a failure.
    void setRefuseCreate(bool refuse) { m_refuseCreate = refuse; }
    // Leaves the next create-media requests unanswered (a request that times out).
    void setIgnoreCreate(bool ignore) { m_ignoreCreate = ignore; }
    // Refuses the next delete-media requests with a failure; the media stays.
    void setRefuseDelete(bool refuse) { m_refuseDelete = refuse; }
    // ICE servers of every create-media answer.
    void setIceServers(const QList<qv::proto::rtc::IceServer>& servers) { m_iceServers = servers; }
    // The time between the talking notices of running subscriptions; 0 sends none.
    void setTalkingInterval(int ms);

    // Pushes, as the PBX does on its own.
    void pushConnected(const qv::proto::rtc::Media& media, int connection = -1);
    void pushDisconnected(const QString& name, int connection = -1);
    void pushTalking(const QString& media, bool talking, int connection = -1);
    void pushSlowlink(const QString& media, bool isSender, int lost, int connection = -1);

private:
    void relayOffer(const Record& publication, const QString& subscription);
    void startNotices();
    void notify();

    QHash<QString, Record> m_media;
    QList<QPair<int, ClientMessage>> m_requests;
    QList<qv::proto::rtc::IceServer> m_iceServers;
    int m_next = 1;
    bool m_refuseCreate = false;
    bool m_ignoreCreate = false;
    bool m_refuseDelete = false;
    int m_talkingIntervalMs = 2000;
    int m_tick = 0;
    std::unique_ptr<QTimer> m_notices;
};

} // namespace pbxsim
