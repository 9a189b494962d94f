#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::voicemailbox {

// The download of a voicemail message; it has no wire form.
class InitTransfer : public Command
{
public:
    InitTransfer();

    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    QString description() const { return m_description; }
    void setDescription(QString description) { m_description = std::move(description); }

    void describe(CommandDescription& description) const override;

private:
    QString m_id;
    QString m_description;
};

} // namespace qv::cmd::voicemailbox
