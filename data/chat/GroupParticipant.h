#pragma once

#include "data/chat/MediaStream.h"
#include "data/roster/Contact.h"

#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

namespace data {

// One member of a group, or an anonymous person in the group's conference, with the media streams
// it has there. Owned by its shared pointers.
class GroupParticipant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::ContactQmlProxy contact READ contactQmlProxy CONSTANT FINAL)
    Q_PROPERTY(QString participantName READ participantName CONSTANT FINAL)
    Q_PROPERTY(bool mediaAudioAvailable READ mediaAudioAvailable NOTIFY mediaAvailableChanged FINAL)
    Q_PROPERTY(bool mediaScreenAvailable READ mediaScreenAvailable NOTIFY mediaAvailableChanged FINAL)
    Q_PROPERTY(bool mediaCameraAvailable READ mediaCameraAvailable NOTIFY mediaAvailableChanged FINAL)
    Q_PROPERTY(bool mediaAvailable READ mediaAvailable NOTIFY mediaAvailableChanged FINAL)
    Q_PROPERTY(QString pin READ pin NOTIFY pinChanged FINAL)
    Q_PROPERTY(QString group READ groupName CONSTANT FINAL)
    Q_PROPERTY(bool isAnonymous READ isAnonymous CONSTANT FINAL)

public:
    GroupParticipant(const QSharedPointer<Contact>& contact, const QString& participantName,
        const QString& groupName, QObject* parent = nullptr);
    ~GroupParticipant() override;

    // An anonymous participant for a stream of someone outside the roster; null for any other stream.
    static QSharedPointer<GroupParticipant> unknown(const MediaStreamPtr& stream, const QString& groupName);

    QSharedPointer<Contact> contact() const { return m_contact; }
    ContactQmlProxy contactQmlProxy() const { return ContactQmlProxy(m_contact); }
    QString participantName() const { return m_participantName; }
    QString groupName() const { return m_groupName; }

    QString pin() const { return m_pin; }
    void setPin(const QString& pin);

    bool isAnonymous() const { return m_anonymous; }
    void setAnonymous(bool anonymous) { m_anonymous = anonymous; }

    bool mediaAudioAvailable() const { return m_audio; }
    bool mediaScreenAvailable() const { return m_screen; }
    bool mediaCameraAvailable() const { return m_camera; }
    bool mediaAvailable() const { return m_audio || m_camera || m_screen; }

    void addMediaStream(const MediaStreamPtr& stream);
    void removeMediaStream(const MediaStreamPtr& stream);
    void clearStreams();
    QSet<MediaStreamPtr> streams() const { return m_streams; }
    // A camera stream of the participant, or null.
    MediaStreamPtr cameraStream() const;

    // For an anonymous participant the number it called from, else empty.
    Q_INVOKABLE QString anonymousDisplayName() const;

signals:
    void mediaAvailableChanged();
    void pinChanged();

private:
    void raiseFlagOf(const MediaStreamPtr& stream);

    QSharedPointer<Contact> m_contact;
    QString m_participantName;
    QString m_groupName;
    QString m_pin;
    QSet<MediaStreamPtr> m_streams;
    bool m_audio = false;
    bool m_screen = false;
    bool m_camera = false;
    bool m_anonymous = false;
};

using GroupParticipantPtr = QSharedPointer<GroupParticipant>;

// Hands a participant to QML as a copyable value; the views reach the object through `item`.
class GroupParticipantQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::GroupParticipant* item READ item CONSTANT FINAL)

public:
    GroupParticipantQmlProxy() = default;
    explicit GroupParticipantQmlProxy(const GroupParticipantPtr& participant)
        : m_participant(participant)
    { }
    GroupParticipant* item() const { return m_participant.data(); }
    GroupParticipantPtr shared() const { return m_participant; }

private:
    GroupParticipantPtr m_participant;
};

} // namespace data

Q_DECLARE_METATYPE(data::GroupParticipantQmlProxy)
