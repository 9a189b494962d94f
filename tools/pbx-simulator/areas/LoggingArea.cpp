/*
 * Counts and stores uploaded log batches without replying, except while refusals are pending, when
 * a batch costs one refusal and stores nothing.
 */
#include "areas/LoggingArea.h"

namespace pbxsim {

QList<SimulatorArea::ServerMessage> LoggingArea::answer(const ClientMessage& message, int)
{
    if (m_refuse > 0) {
        --m_refuse;
        ++m_refusedBatches;
        ServerMessage failure;
        failure.set_id(message.id());
        failure.mutable_failure()->set_reason(qv::proto::base::Failure::FAILURE_UNKNOWN);
        failure.mutable_failure()->set_message("log upload refused");
        return { failure };
    }
    ++m_batches;
    for (const qv::proto::logging::LogMessage& record : message.log_messages_event().messages())
        m_records.append(record);
    return {};
}

void LoggingArea::clearRecord()
{
    // Pending refusals in m_refuse survive, so clearing the record does not cancel an earlier
    // refuseNextBatches().
    m_records.clear();
    m_batches = 0;
    m_refusedBatches = 0;
}

} // namespace pbxsim
