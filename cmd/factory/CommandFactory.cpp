/*
 * Builds the table of converters and uses it to turn received messages into commands. The
 * constructor lets each command family register in m_converters; Create() converts the message
 * through that table and then stamps the envelope id on the result. After construction the table
 * is only read.
 */
#include "cmd/factory/CommandFactory.h"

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
    // Built on first use; the language guarantees that concurrent first callers get the same
    // finished object.
    static const CommandFactory factory;
    return factory;
}

CommandFactory::CommandFactory()
{
    // One line per command family.
    base::registerConversions(m_converters);
    // The qualified name selects the family's own function. A new family needs its line here, or
    // its members have no converter and Create() returns null for them.
    location::registerConversions(m_converters);
    mobile::registerConversions(m_converters);
    monitor::registerConversions(m_converters);
    phone::registerConversions(m_converters);
    phonebook::registerConversions(m_converters);
    phonecall::registerConversions(m_converters);
    queue::registerConversions(m_converters);
    router::registerConversions(m_converters);
    voicemailbox::registerConversions(m_converters);
    xmppuser::registerConversions(m_converters);
}

CommandPtr CommandFactory::Create(const ServerMessage& message) const
{
    CommandPtr command = m_converters.convert(message);
    if (!command)
        return {};
    // Pushed messages carry no id: their one iq id text is shared instead of made each time.
    static const QString noId = Command::idText(0);
    // Done here for all commands, after the conversion, so an id set by a converter would be
    // replaced. Id 42 gets a new text "42", while 0 takes the shared one.
    command->setIqId(message.id() == 0 ? noId : Command::idText(message.id()));
    return command;
}

bool CommandFactory::converts(ServerMessage::MsgCase msgCase) const
{
    return m_converters.converts(msgCase);
}

} // namespace qv::cmd
