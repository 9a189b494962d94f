/*
 * Fills the wire message from the attribute bag, taking "extension" and leaving any other
 * attribute behind.
 */
#include "cmd/faxserver/Faxdevice.h"

#include "message.pb.h"

namespace qv::cmd::faxserver {

Faxdevice::Faxdevice()
    : ExpandoCommand(QStringLiteral("faxserver"), QStringLiteral("Faxdevice"))
{ }

void Faxdevice::fillProtoMsg(qv::proto::legacy::Faxdevice* message) const
{
    // An absent key yields a null QString, which is written as an empty extension.
    message->set_extension(value(QStringLiteral("extension")).toStdString());
}

} // namespace qv::cmd::faxserver
