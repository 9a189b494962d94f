#include "data/chat/MediaStream.h"

namespace data::ui {

MediaStream::MediaStream(StreamType type, const QString& participantName,
    const QString& participantDisplayName, const QString& mediaName)
    : m_type(type)
    , m_participantName(participantName)
    , m_participantDisplayName(participantDisplayName)
    , m_mediaName(mediaName)
{ }

QString MediaStream::anyMediaName() const
{
    return m_mediaName.isEmpty() ? m_participantName : m_mediaName;
}

bool MediaStream::isPublisherStream() const
{
    return m_type == PublishCamera || m_type == PublishScreen || m_type == PublishAudio;
}

bool MediaStream::isUnknown() const
{
    return m_participantName.endsWith(QLatin1String("unknown"));
}

} // namespace data::ui
