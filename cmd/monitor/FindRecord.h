#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::monitor {

// Asks for the recordings of a call; the answer is a RecordEntry.
class FindRecord : public Command
{
public:
    FindRecord();

    QString recordId() const { return m_recordId; }
    void setRecordId(QString recordId) { m_recordId = std::move(recordId); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_recordId;
};

} // namespace qv::cmd::monitor
