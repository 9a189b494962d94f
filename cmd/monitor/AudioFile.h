#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::monitor {

// One audio file of a recording.
class AudioFile : public Command
{
public:
    AudioFile();

    QString format() const { return m_format; }
    void setFormat(QString format) { m_format = std::move(format); }
    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }

    void describe(CommandDescription& description) const override;

private:
    QString m_format;
    qint64 m_size = 0;
};

} // namespace qv::cmd::monitor
