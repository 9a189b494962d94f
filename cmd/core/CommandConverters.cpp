#include "cmd/core/CommandConverters.h"

namespace qv::cmd {

CommandPtr CommandConverters::convert(const ServerMessage& message) const
{
    const auto msgCase = static_cast<std::size_t>(message.msg_case());
    if (msgCase >= m_converters.size() || !m_converters[msgCase])
        return {};
    return m_converters[msgCase](message);
}

bool CommandConverters::converts(ServerMessage::MsgCase msgCase) const
{
    const auto index = static_cast<std::size_t>(msgCase);
    return index < m_converters.size() && m_converters[index];
}

void CommandConverters::insert(ServerMessage::MsgCase msgCase, Converter converter)
{
    const auto index = static_cast<std::size_t>(msgCase);
    if (msgCase == ServerMessage::MSG_NOT_SET || converts(msgCase))
        qFatal("CommandConverters: converter for server message case %d registered twice or for no case",
            int(msgCase));
    if (index >= m_converters.size())
        m_converters.resize(index + 1);
    m_converters[index] = std::move(converter);
}

} // namespace qv::cmd
