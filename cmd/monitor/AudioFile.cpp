#include "cmd/monitor/AudioFile.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::monitor {

AudioFile::AudioFile()
    : Command(QStringLiteral("monitor"), QStringLiteral("AudioFile"))
{ }

void AudioFile::describe(CommandDescription& description) const
{
    description.add("format", m_format);
    description.add("size", m_size);
}

} // namespace qv::cmd::monitor
