#pragma once

#include "rtc.pb.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

namespace data {
class Contact;
class SignedInUser;
} // namespace data

namespace data::ui {

// One WebRTC media of a call or a group call: the user's own camera or screen publication, the
// publication of another participant, this client's subscription to one, or a participant's audio
// leg. A remote publication and the subscription to it are one object: subscribing turns the
// publisher stream into a subscriber stream, the end of the subscription turns it back.
class MediaStream : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString parentId READ parentId NOTIFY streamChanged)
    Q_PROPERTY(QString mediaName READ mediaName NOTIFY streamChanged)
    Q_PROPERTY(QString participantName READ participantName NOTIFY streamChanged)
    Q_PROPERTY(QString participantDisplayName READ participantDisplayName NOTIFY streamChanged)
    Q_PROPERTY(StreamType type READ type CONSTANT)
    Q_PROPERTY(bool isScreen READ isScreen NOTIFY streamChanged)
    Q_PROPERTY(bool isCamera READ isCamera NOTIFY streamChanged)

public:
    enum StreamType {
        None = 0,
        PublishCamera = 1,
        PublishScreen = 2,
        SubscribeCamera = 3,
        SubscribeScreen = 4,
        AsteriskAudio = 5,
        PublishAudio = 6,
    };
    Q_ENUM(StreamType)

    // A stream made from its parts alone, without a media record or a signed-in user.
    MediaStream(StreamType type, const QString& participantName, const QString& participantDisplayName = {},
        const QString& mediaName = {});

    // The user's own publication, named by the server's answer.
    static QSharedPointer<MediaStream> publisherStream(const qv::proto::rtc::Media& media,
        const QString& parentId, const QString& mediaName, const QString& participant, StreamType type,
        data::SignedInUser* user);
    // Another participant's publication or audio leg; not subscribed (no media name of its own).
    static QSharedPointer<MediaStream> remoteStream(const qv::proto::rtc::Media& media,
        const QString& parentId, const QString& participantMediaName, const QString& participant,
        const QString& displayName, StreamType type, data::SignedInUser* user);

    // A camera or screen publication becomes this client's subscription named mediaName.
    bool toSubscriberStream(const QString& mediaName);
    // A subscription falls back to the unsubscribed publication it showed.
    bool toRemoteStream();

    QString parentId() const { return m_parentId; }
    // This client's own media of the stream; null for an unsubscribed remote publication.
    QString mediaName() const { return m_mediaName; }
    QString participantMediaName() const { return m_participantMediaName; }
    // The media name when there is one, else the participant media name: the key of the stream.
    QString anyMediaName() const;
    // The participant; for a party the server cannot name, one name per stream.
    QString participantName() const;
    QString participant() const { return m_participant; }
    // A stream of someone who joined without a roster entry.
    bool isUnknown() const;

    QSharedPointer<data::Contact> participantContact() const;
    QString participantDisplayName() const;
    QByteArray participantAvatar() const;

    StreamType type() const { return m_type; }
    bool isPublisherStream() const;
    bool isSubscriberStream() const;
    bool isCamera() const;
    bool isScreen() const;

    bool requestingMedia() const { return m_requestingMedia; }
    void setRequestingMedia(bool requesting);

    void addIceServer(const QString& url, const QString& userName, const QString& credential);
    QString createStunServerUrl() const;
    QString createTurnServerUrl() const;
    QList<QUrl> iceServers() const { return m_iceServers; }

    const qv::proto::rtc::Media& originalMedia() const { return m_media; }

Q_SIGNALS:
    // After a change of type and media name.
    void streamChanged();
    void requestingMediaChanged();

private:
    QString firstServerUrl(const QString& schemePrefix) const;

    qv::proto::rtc::Media m_media;
    data::SignedInUser* m_user = nullptr;
    QString m_parentId;
    StreamType m_type;
    QString m_participant;
    QString m_displayName;
    QString m_mediaName;
    QString m_participantMediaName;
    QList<QUrl> m_iceServers;
    bool m_requestingMedia = false;
};

} // namespace data::ui

namespace data {
using MediaStreamPtr = QSharedPointer<ui::MediaStream>;
} // namespace data

Q_DECLARE_METATYPE(data::MediaStreamPtr)
