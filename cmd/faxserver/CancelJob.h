/*
 * Carries one text id from the caller to fillProto; it is not checked, so an unset id goes out as
 * an empty string.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::faxserver {

// Cancels a fax job.
class CancelJob : public Command
{
public:
    CancelJob();

    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_id;
};

} // namespace qv::cmd::faxserver
