#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::phonecall {

// Asks for the records of one call chain; the answer is a PhonecallRecordList.
class FindChain : public Command
{
public:
    FindChain();

    QString chain() const { return m_chain; }
    void setChain(QString chain) { m_chain = std::move(chain); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_chain;
};

} // namespace qv::cmd::phonecall
