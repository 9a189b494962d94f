#include "data/ui/MediaStream.h"

namespace data::ui {

MediaStream::MediaStream(StreamType type, const QString& participantName, const QString& participantDisplayName)
    : m_type(type)
    , m_participantName(participantName)
    , m_participantDisplayName(participantDisplayName)
{ }

bool MediaStream::isUnknown() const
{
    return m_participantName.endsWith(QLatin1String("unknown"));
}

} // namespace data::ui
