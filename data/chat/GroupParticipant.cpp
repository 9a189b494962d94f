/*
 * Tracks the media streams of one participant and derives from them the audio, screen and camera
 * flags that the views read. Adding a stream raises its flag, while removing one rebuilds the
 * flags from the streams that are left. For a caller outside the roster, unknown() makes up a
 * contact whose phone number later serves as the display name.
 */
#include "data/chat/GroupParticipant.h"

#include <QCoreApplication>

namespace data {

GroupParticipant::GroupParticipant(const QSharedPointer<Contact>& contact, const QString& participantName,
    const QString& groupName, QObject* parent)
    : QObject(parent)
    , m_contact(contact)
    , m_participantName(participantName)
    , m_groupName(groupName)
{ }

GroupParticipant::~GroupParticipant() = default;

QSharedPointer<GroupParticipant> GroupParticipant::unknown(
    const MediaStreamPtr& stream, const QString& groupName)
{
    if (!stream || !stream->isUnknown())
        return {};
    QSharedPointer<Contact> contact = Contact::newShared(QString());
    contact->setFullName(QCoreApplication::translate("QObject", "Unknown"));
    // The stream's display name is kept as the phone number, where anonymousDisplayName() reads
    // it.
    contact->setPhoneNumber(stream->participantDisplayName());
    auto participant
        = QSharedPointer<GroupParticipant>::create(contact, stream->participantName(), groupName);
    participant->m_anonymous = true;
    // Audio is shown as available whatever the type of the first stream; the next removal rebuilds
    // the flag from the streams alone.
    participant->m_audio = true;
    participant->addMediaStream(stream);
    return participant;
}

void GroupParticipant::setPin(const QString& pin)
{
    if (m_pin == pin)
        return;
    m_pin = pin;
    emit pinChanged();
}

// Only raises flags and never lowers one, so a caller that recomputes them must reset them first.
// The stream must not be null.
void GroupParticipant::raiseFlagOf(const MediaStreamPtr& stream)
{
    switch (stream->type()) {
    case ui::MediaStream::PublishCamera:
    case ui::MediaStream::SubscribeCamera:
        m_camera = true;
        break;
    case ui::MediaStream::PublishScreen:
    case ui::MediaStream::SubscribeScreen:
        m_screen = true;
        break;
    case ui::MediaStream::AsteriskAudio:
    case ui::MediaStream::PublishAudio:
        m_audio = true;
        break;
    case ui::MediaStream::None:
        break;
    }
}

void GroupParticipant::addMediaStream(const MediaStreamPtr& stream)
{
    if (!stream)
        return;
    m_streams.insert(stream);
    raiseFlagOf(stream);
    emit mediaAvailableChanged();
}

void GroupParticipant::removeMediaStream(const MediaStreamPtr& stream)
{
    if (!m_streams.remove(stream))
        return;
    // Two streams can stand behind one flag: with two camera streams, removing one must leave
    // m_camera set.
    m_audio = m_screen = m_camera = false;
    for (const MediaStreamPtr& remaining : std::as_const(m_streams))
        raiseFlagOf(remaining);
    emit mediaAvailableChanged();
}

void GroupParticipant::clearStreams()
{
    m_streams.clear();
    m_audio = m_screen = m_camera = false;
    emit mediaAvailableChanged();
}

MediaStreamPtr GroupParticipant::cameraStream() const
{
    // A QSet has no fixed order, so with several camera streams it is open which one is returned.
    for (const MediaStreamPtr& stream : m_streams) {
        if (stream->type() == ui::MediaStream::PublishCamera
            || stream->type() == ui::MediaStream::SubscribeCamera)
            return stream;
    }
    return {};
}

QString GroupParticipant::anonymousDisplayName() const
{
    if (!m_anonymous || !m_contact)
        return {};
    if (m_contact->phoneNumber().isEmpty())
        return tr("Unknown");
    return m_contact->phoneNumber();
}

} // namespace data
