/*
 * Keeps all media in one table by name and steers the signalling through it: an entry with an
 * empty publisher is a publication, any other is a subscription to the entry its publisher names.
 * answer() returns what the asking connection gets and pushes to other connections through the
 * simulator. Offers go from a publication to its subscriptions, answers go back, and candidates go
 * both ways, each renamed to the media the receiver knows. Creating a subscription also starts the
 * timer behind notify(), which stops itself when no subscription has a publication left.
 */
#include "areas/MediaArea.h"

#include "PbxSimulator.h"

#include <utility>

namespace pbxsim {

using qv::proto::rtc::Media;

QList<SimulatorArea::ClientMessage::MsgCase> MediaArea::cases() const
{
    return { ClientMessage::kCreateMediaRequest, ClientMessage::kDeleteMediaRequest,
        ClientMessage::kOfferEvent, ClientMessage::kAnswerEvent, ClientMessage::kCandidateEvent };
}

QList<SimulatorArea::ClientMessage> MediaArea::requests(ClientMessage::MsgCase kind) const
{
    QList<ClientMessage> found;
    for (const auto& [connection, message] : m_requests) {
        if (message.msg_case() == kind)
            found.append(message);
    }
    return found;
}

// The subscription must already be in m_media, because operator[] on a non-const QHash inserts an
// empty record for an unknown key. The offer is pushed ahead of the candidates that belong to it.
void MediaArea::relayOffer(const Record& publication, const QString& subscription)
{
    const Record& subscriber = m_media[subscription];
    ServerMessage offer;
    *offer.mutable_offerevent() = publication.offer;
    offer.mutable_offerevent()->set_media(subscription.toStdString());
    simulator()->push(offer, subscriber.connection);
    for (const qv::proto::rtc::IceCandidate& candidate : publication.candidates) {
        ServerMessage event;
        event.mutable_candidateevent()->set_media(subscription.toStdString());
        *event.mutable_candidateevent()->mutable_candidate() = candidate;
        simulator()->push(event, subscriber.connection);
    }
}

QList<SimulatorArea::ServerMessage> MediaArea::answer(const ClientMessage& message, int connection)
{
    // Recorded before any check, so requests() also lists what is then ignored, refused or dropped
    // for naming unknown media.
    m_requests.append({ connection, message });
    QList<ServerMessage> answers;
    switch (message.msg_case()) {
    case ClientMessage::kCreateMediaRequest: {
        // Tested before the refusal, so with both flags set the request stays unanswered.
        if (m_ignoreCreate)
            return {};
        ServerMessage reply;
        reply.set_id(message.id());
        if (m_refuseCreate) {
            reply.mutable_failure()->set_message("media refused");
            return { reply };
        }
        const qv::proto::rtc::CreateMediaRequest& request = message.createmediarequest();
        Record record;
        record.media = request.media();
        // One counter serves all parents: parent "p" gets "p/media-1", and a following request for
        // parent "q" gets "q/media-2". Refused and ignored requests return earlier and use up no
        // number.
        record.media.set_name(request.parent() + "/media-" + std::to_string(m_next++));
        record.media.set_connected(true);
        record.connection = connection;
        // This decides the kind of the entry for good. Without a publisher name the record counts
        // as a publication everywhere below.
        if (record.media.has_subscribevideo())
            record.publisher = QString::fromStdString(record.media.subscribevideo().publisher());
        const QString name = QString::fromStdString(record.media.name());
        m_media.insert(name, record);
        *reply.mutable_createmediaresponse()->mutable_media() = record.media;
        for (const qv::proto::rtc::IceServer& server : m_iceServers)
            *reply.mutable_createmediaresponse()->add_iceservers() = server;
        answers.append(reply);
        if (!record.publisher.isEmpty())
            startNotices();
        if (record.publisher.isEmpty()) {
            // Everyone learns of a new publication; the publisher's own client after its answer.
            ServerMessage connected;
            *connected.mutable_mediaconnectedevent()->add_medias() = record.media;
            for (int other : simulator()->connections()) {
                if (other != connection)
                    simulator()->push(connected, other);
            }
            answers.append(connected);
        } else if (m_media.contains(record.publisher) && !m_media[record.publisher].offer.sdp().empty()) {
            // The subscription's offer follows its answer.
            const Record publication = m_media[record.publisher];
            // A late subscriber gets the stored offer and candidates under its own media name.
            // They join the returned list behind the create answer instead of being pushed, so the
            // client knows the name before signalling for it arrives. If the publication has no
            // offer yet, nothing is sent here and the later OfferEvent reaches the subscription
            // through relayOffer().
            ServerMessage offer;
            *offer.mutable_offerevent() = publication.offer;
            offer.mutable_offerevent()->set_media(name.toStdString());
            answers.append(offer);
            for (const qv::proto::rtc::IceCandidate& candidate : publication.candidates) {
                ServerMessage event;
                event.mutable_candidateevent()->set_media(name.toStdString());
                *event.mutable_candidateevent()->mutable_candidate() = candidate;
                answers.append(event);
            }
        }
        return answers;
    }
    case ClientMessage::kDeleteMediaRequest: {
        const QString name = QString::fromStdString(message.deletemediarequest().name());
        ServerMessage reply;
        reply.set_id(message.id());
        if (m_refuseDelete) {
            reply.mutable_failure()->set_message("media not deleted");
            return { reply };
        }
        reply.mutable_deletemediaresponse();
        answers.append(reply);
        // take() yields a default record for an unknown name. Such a delete is therefore answered
        // with success and announced like that of a publication.
        const Record record = m_media.take(name);
        QStringList gone { name };
        if (record.publisher.isEmpty()) {
            // The subscriptions of a publication end with it.
            for (auto it = m_media.begin(); it != m_media.end();) {
                // Deleting publication P with subscriptions S and T leaves P, S and T in the list,
                // while deleting S alone leaves just S. The key is read before erase() invalidates
                // the iterator, and erase() returns the next entry, so only the other branch
                // advances.
                if (it->publisher == name) {
                    gone.append(it.key());
                    it = m_media.erase(it);
                } else {
                    ++it;
                }
            }
        }
        ServerMessage disconnected;
        for (const QString& each : gone)
            disconnected.mutable_mediadisconnectedevent()->add_names(each.toStdString());
        // The other connections are pushed the notice; the asking one finds it in the returned
        // list, behind the answer to its delete.
        for (int other : simulator()->connections()) {
            if (other != connection)
                simulator()->push(disconnected, other);
        }
        answers.append(disconnected);
        return answers;
    }
    case ClientMessage::kOfferEvent: {
        const QString name = QString::fromStdString(message.offerevent().media());
        // Checked before operator[], which would otherwise create an empty entry, and so a
        // publication, under the unknown name.
        if (!m_media.contains(name))
            return {};
        Record& publication = m_media[name];
        publication.offer = message.offerevent();
        // Stored candidates belong to the previous offer. Keeping them would hand later
        // subscribers candidates that do not fit the new one.
        publication.candidates.clear();
        for (auto it = m_media.cbegin(); it != m_media.cend(); ++it) {
            if (it->publisher == name)
                relayOffer(publication, it.key());
        }
        return {};
    }
    case ClientMessage::kAnswerEvent: {
        const QString name = QString::fromStdString(message.answerevent().media());
        // Only a subscription answers an offer, so an answer under a publication's name is
        // dropped.
        if (!m_media.contains(name) || m_media[name].publisher.isEmpty())
            return {};
        const QString publisher = m_media[name].publisher;
        if (!m_media.contains(publisher))
            return {};
        ServerMessage answer;
        *answer.mutable_answerevent() = message.answerevent();
        // The publisher's page knows only its own media name, so the subscription's name is
        // replaced. With several subscriptions, all their answers arrive under this one name.
        answer.mutable_answerevent()->set_media(publisher.toStdString());
        simulator()->push(answer, m_media[publisher].connection);
        return {};
    }
    case ClientMessage::kCandidateEvent: {
        const QString name = QString::fromStdString(message.candidateevent().media());
        if (!m_media.contains(name))
            return {};
        Record& record = m_media[name];
        // A publication's candidate is stored for later subscribers and sent to each present
        // subscription. A subscription's candidate goes only to its publisher and is not stored.
        if (record.publisher.isEmpty()) {
            record.candidates.append(message.candidateevent().candidate());
            for (auto it = m_media.cbegin(); it != m_media.cend(); ++it) {
                if (it->publisher != name)
                    continue;
                ServerMessage event;
                *event.mutable_candidateevent() = message.candidateevent();
                event.mutable_candidateevent()->set_media(it.key().toStdString());
                simulator()->push(event, it->connection);
            }
        } else if (m_media.contains(record.publisher)) {
            ServerMessage event;
            *event.mutable_candidateevent() = message.candidateevent();
            event.mutable_candidateevent()->set_media(record.publisher.toStdString());
            simulator()->push(event, m_media[record.publisher].connection);
        }
        return {};
    }
    default:
        return {};
    }
}

// The value is kept even before a timer exists, for startNotices() to use. Going from 0 back to a
// positive interval does not restart a stopped timer; the next subscription does.
void MediaArea::setTalkingInterval(int ms)
{
    m_talkingIntervalMs = ms;
    if (m_notices && ms <= 0)
        m_notices->stop();
    else if (m_notices)
        m_notices->setInterval(ms);
}

void MediaArea::startNotices()
{
    if (m_talkingIntervalMs <= 0)
        return;
    if (!m_notices) {
        m_notices = std::make_unique<QTimer>();
        // The timer is the context object and is owned by this area, so the callback holding this
        // ends with it.
        QObject::connect(m_notices.get(), &QTimer::timeout, m_notices.get(), [this] { notify(); });
    }
    m_notices->setInterval(m_talkingIntervalMs);
    // A running timer is not started again; all subscriptions share it.
    if (!m_notices->isActive())
        m_notices->start();
}

void MediaArea::notify()
{
    // The tick is shared as well: ticks 0, 1, 2 give on, off, on. A subscription created after an
    // odd number of ticks therefore hears "off" first.
    const bool talking = m_tick++ % 2 == 0;
    bool running = false;
    for (auto it = m_media.begin(); it != m_media.end(); ++it) {
        // Publications, and subscriptions whose publication is not in the table, get no notices
        // and do not keep the timer alive.
        if (it->publisher.isEmpty() || !m_media.contains(it->publisher))
            continue;
        running = true;
        pushTalking(it.key(), talking, it->connection);
        // exchange() returns the old flag while setting it, so the notice goes out on a
        // subscription's first tick and not again.
        if (!std::exchange(it->slowlinkSent, true))
            pushSlowlink(it.key(), false, 3, it->connection);
    }
    if (!running)
        m_notices->stop();
}

// Only announces: m_media is not touched, so signalling sent later under this name is dropped
// unless a create request made the entry.
void MediaArea::pushConnected(const Media& media, int connection)
{
    ServerMessage connected;
    *connected.mutable_mediaconnectedevent()->add_medias() = media;
    simulator()->push(connected, connection);
}

void MediaArea::pushDisconnected(const QString& name, int connection)
{
    ServerMessage disconnected;
    disconnected.mutable_mediadisconnectedevent()->add_names(name.toStdString());
    simulator()->push(disconnected, connection);
}

void MediaArea::pushTalking(const QString& media, bool talking, int connection)
{
    ServerMessage event;
    event.mutable_talkingevent()->set_media(media.toStdString());
    event.mutable_talkingevent()->set_talking(talking);
    simulator()->push(event, connection);
}

// Neither reads nor sets slowlinkSent, so a direct call does not replace the one notice from
// notify().
void MediaArea::pushSlowlink(const QString& media, bool isSender, int lost, int connection)
{
    ServerMessage event;
    event.mutable_slowlinkevent()->set_media(media.toStdString());
    event.mutable_slowlinkevent()->set_is_sender(isSender);
    event.mutable_slowlinkevent()->set_lost(lost);
    simulator()->push(event, connection);
}

} // namespace pbxsim
