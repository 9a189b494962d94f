/*
 * Copies a label into a legacy protobuf label and describes it. The same five fields are read back
 * by fillLabelList in the router conversions.
 */
#include "cmd/router/Label.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::router {

Label::Label()
    : Command(QStringLiteral("router"), QStringLiteral("Label"))
{ }

// The message must not be null. Each of the five fields is overwritten, and texts are converted
// from UTF-16 to UTF-8.
void Label::fillProtoLabel(qv::proto::legacy::Label* message) const
{
    message->set_id(m_id);
    message->set_displayname(m_displayName.toStdString());
    message->set_type(m_type.toStdString());
    message->set_value(m_value.toStdString());
    message->set_visible(m_visible);
}

void Label::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("displayName", m_displayName);
    description.add("type", m_type);
    description.add("value", m_value);
    description.add("visible", m_visible);
}

} // namespace qv::cmd::router
