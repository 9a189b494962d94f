/*
 * Keeps one table from message case number to converter, and turns received messages into commands
 * by looking the case up there. Building a factory passes it to the registration function of each
 * command family, and their add() calls end in insert(). Create() and converts() only read the
 * table, so registration has to be finished before the first message is converted.
 */
#include "cmd/CommandFactory.h"

#include "cmd/base/BaseConversions.h"
#include "cmd/location/LocationConversions.h"
#include "cmd/mobile/MobileConversions.h"
#include "cmd/monitor/MonitorConversions.h"
#include "cmd/phone/PhoneConversions.h"
#include "cmd/phonebook/PhonebookConversions.h"
#include "cmd/phonecall/PhonecallConversions.h"
#include "cmd/queue/QueueConversions.h"
#include "cmd/router/RouterConversions.h"
#include "cmd/voicemailbox/VoicemailboxConversions.h"
#include "cmd/xmppuser/XmppuserConversions.h"

namespace qv::cmd {

const CommandFactory& CommandFactory::Instance()
{
    // Built on the first call; C++ guarantees that this happens once even if several threads call
    // at the same time.
    static const CommandFactory factory;
    return factory;
}

CommandFactory::CommandFactory()
{
    // One line per command family.
    base::registerConversions(*this);
    location::registerConversions(*this);
    mobile::registerConversions(*this);
    monitor::registerConversions(*this);
    phone::registerConversions(*this);
    phonebook::registerConversions(*this);
    phonecall::registerConversions(*this);
    queue::registerConversions(*this);
    router::registerConversions(*this);
    voicemailbox::registerConversions(*this);
    xmppuser::registerConversions(*this);
}

CommandPtr CommandFactory::Create(const ServerMessage& message) const
{
    const auto msgCase = static_cast<std::size_t>(message.msg_case());
    // A case past the end of the table and an empty slot within it both mean that no family reads
    // this member.
    if (msgCase >= m_converters.size() || !m_converters[msgCase])
        return {};
    CommandPtr command = m_converters[msgCase](message);
    // Pushed messages carry no id: their one iq id text is shared instead of made each time.
    static const QString noId = Command::idText(0);
    command->setIqId(message.id() == 0 ? noId : Command::idText(message.id()));
    return command;
}

bool CommandFactory::converts(ServerMessage::MsgCase msgCase) const
{
    const auto index = static_cast<std::size_t>(msgCase);
    return index < m_converters.size() && m_converters[index];
}

void CommandFactory::insert(ServerMessage::MsgCase msgCase, Converter converter)
{
    const auto index = static_cast<std::size_t>(msgCase);
    // The check has to precede the store below, which would otherwise silently replace the earlier
    // converter. Refusing MSG_NOT_SET keeps its slot empty, so a message without a member gives
    // null.
    if (msgCase == ServerMessage::MSG_NOT_SET || converts(msgCase))
        qFatal("CommandFactory: converter for server message case %d registered twice or for no case",
            int(msgCase));
    // Grows only as far as needed: case 7 in an empty table makes eight slots, of which 0 to 6
    // hold empty functions.
    if (index >= m_converters.size())
        m_converters.resize(index + 1);
    m_converters[index] = std::move(converter);
}

} // namespace qv::cmd
