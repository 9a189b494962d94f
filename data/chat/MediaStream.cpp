/*
 * Describes one media stream of a conference: its type, the participant behind it, its media names
 * and its ICE servers. A camera or screen stream switches between the Publish and Subscribe types
 * as it is subscribed to and released, and the object stays the same throughout. Names and avatars
 * are looked up in the user's roster on each call, so they follow changes there.
 */
#include "data/chat/MediaStream.h"

#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/roster/SignedInUser.h"

#include <QLoggingCategory>

namespace data::ui {

Q_LOGGING_CATEGORY(lcMediaStream, "util.MediaStream")

MediaStream::MediaStream(StreamType type, const QString& participantName,
    const QString& participantDisplayName, const QString& mediaName)
    : m_type(type)
    , m_participant(participantName)
    , m_displayName(participantDisplayName)
    , m_mediaName(mediaName)
    // Without a media name the stream is known by its participant.
    , m_participantMediaName(mediaName.isEmpty() ? participantName : QString())
{ }

QSharedPointer<MediaStream> MediaStream::publisherStream(const qv::proto::rtc::Media& media,
    const QString& parentId, const QString& mediaName, const QString& participant, StreamType type,
    data::SignedInUser* user)
{
    auto stream = QSharedPointer<MediaStream>::create(type, participant, QString(), mediaName);
    // The constructor falls back to the participant's name when the media name is empty; a
    // publisher stream is to be known by its own media name alone.
    stream->m_participantMediaName = QString();
    stream->m_media = media;
    stream->m_parentId = parentId;
    stream->m_user = user;
    return stream;
}

QSharedPointer<MediaStream> MediaStream::remoteStream(const qv::proto::rtc::Media& media,
    const QString& parentId, const QString& participantMediaName, const QString& participant,
    const QString& displayName, StreamType type, data::SignedInUser* user)
{
    auto stream = QSharedPointer<MediaStream>::create(type, participant, displayName);
    // Replaces the constructor's fallback. m_mediaName stays empty until toSubscriberStream() sets
    // it, so anyMediaName() returns this name until then.
    stream->m_participantMediaName = participantMediaName;
    stream->m_media = media;
    stream->m_parentId = parentId;
    stream->m_user = user;
    return stream;
}

// Returns false and changes nothing for audio streams and for streams already subscribed.
// m_participantMediaName is kept, so that toRemoteStream() can go back to it. Camera stays camera
// and screen stays screen, which keeps the flags of a GroupParticipant valid across the switch.
bool MediaStream::toSubscriberStream(const QString& mediaName)
{
    if (m_type != PublishCamera && m_type != PublishScreen)
        return false;
    m_type = m_type == PublishCamera ? SubscribeCamera : SubscribeScreen;
    m_mediaName = mediaName;
    setRequestingMedia(false);
    // Emitted last, so that receivers see the new type, media name and request state together.
    Q_EMIT streamChanged();
    return true;
}

bool MediaStream::toRemoteStream()
{
    if (!isSubscriberStream())
        return false;
    m_type = m_type == SubscribeScreen ? PublishScreen : PublishCamera;
    // Logged before m_mediaName is cleared, as anyMediaName() would name the participant's media
    // afterwards.
    qCDebug(lcMediaStream) << "Convert stream" << anyMediaName()
                           << (m_type == PublishScreen ? "to type PublishScreen" : "to type PublishCamera");
    m_mediaName = QString();
    setRequestingMedia(false);
    Q_EMIT streamChanged();
    return true;
}

QString MediaStream::anyMediaName() const
{
    return m_mediaName.isEmpty() ? m_participantMediaName : m_mediaName;
}

QString MediaStream::participantName() const
{
    // A stream known by its participant alone keeps the participant's name.
    if (isUnknown() && anyMediaName() != m_participant)
        return m_participant + QLatin1Char('/') + anyMediaName();
    return m_participant;
}

bool MediaStream::isUnknown() const
{
    return m_participant.endsWith(QLatin1String("unknown"));
}

// Accepts both a participant name and a contact name, and turns either into an item name for the
// roster. Null without a user or a roster.
QSharedPointer<data::Contact> MediaStream::participantContact() const
{
    if (!m_user || !m_user->roster())
        return {};
    // The roster keys its entries by their item names ("users/user-2"), not by the contact names
    // ("contacts/user-2") that a group participant stands for.
    if (NameUtils::isParticipantName(m_participant)) {
        const QString contact = NameUtils::participantToContactName(m_participant);
        return m_user->roster()->findItem(NameUtils::contactNameToName(contact));
    }
    const QString item = NameUtils::contactNameToName(m_participant);
    // The signed-in user is answered from the account itself, without a search of the roster.
    if (item == m_user->name())
        return m_user->sharedUser();
    return m_user->roster()->findItem(item);
}

// A name given at creation wins over the contact's full name; the result is empty when neither
// exists.
QString MediaStream::participantDisplayName() const
{
    if (!m_displayName.isEmpty())
        return m_displayName;
    if (const auto contact = participantContact(); contact && !contact->fullName().isEmpty())
        return contact->fullName();
    return QStringLiteral("");
}

QByteArray MediaStream::participantAvatar() const
{
    const auto contact = participantContact();
    return contact ? contact->avatar() : QByteArray();
}

// Audio streams count as publisher streams here, although toSubscriberStream() does not convert
// them. A stream of type None is neither publisher nor subscriber.
bool MediaStream::isPublisherStream() const
{
    return m_type == PublishCamera || m_type == PublishScreen || m_type == AsteriskAudio
        || m_type == PublishAudio;
}

bool MediaStream::isSubscriberStream() const
{
    return m_type == SubscribeCamera || m_type == SubscribeScreen;
}

bool MediaStream::isCamera() const
{
    return m_type == PublishCamera || m_type == SubscribeCamera;
}

bool MediaStream::isScreen() const
{
    return m_type == PublishScreen || m_type == SubscribeScreen;
}

void MediaStream::setRequestingMedia(bool requesting)
{
    if (m_requestingMedia == requesting)
        return;
    m_requestingMedia = requesting;
    Q_EMIT requestingMediaChanged();
}

void MediaStream::addIceServer(const QString& url, const QString& userName, const QString& credential)
{
    QUrl server(url, QUrl::TolerantMode);
    // Credentials are added only as a pair. DecodedMode takes them literally, so a '%' in a
    // password is not read as the start of an escape.
    if (!userName.isEmpty() && !credential.isEmpty()) {
        server.setUserName(userName, QUrl::DecodedMode);
        server.setPassword(credential, QUrl::DecodedMode);
    }
    m_iceServers.append(server);
}

// Servers are tried in the order they were added and the first match wins; the result is empty if
// there is none. As a prefix, "stun" also matches the scheme "stuns", and "turn" matches "turns".
QString MediaStream::firstServerUrl(const QString& schemePrefix) const
{
    for (const QUrl& server : m_iceServers) {
        if (server.scheme().startsWith(schemePrefix))
            return server.toString(QUrl::FullyEncoded);
    }
    return QString();
}

QString MediaStream::createStunServerUrl() const
{
    return firstServerUrl(QStringLiteral("stun"));
}

QString MediaStream::createTurnServerUrl() const
{
    return firstServerUrl(QStringLiteral("turn"));
}

} // namespace data::ui
