#include "cmd/base/Identity.h"

#include "cmd/core/Constants.h"
#include "message.pb.h"

namespace qv::cmd::base {

Identity::Identity()
    : ExpandoCommand(QStringLiteral("base"), QStringLiteral("Identity"))
{ }

void Identity::fillProtoMsg(qv::proto::legacy::Identity* message) const
{
    message->set_userid(value(QStringLiteral("db_003use_id")).toInt(nullptr, 10));
    message->set_extension(value(constants::IDENTITY_EXTENSION).toStdString());
    message->set_callwaiting(value(constants::IDENTITY_CALLWAITING) == QLatin1String("true"));
    message->set_debug(value(QStringLiteral("db_011acc_debug")).toStdString());
    message->set_authrole(value(constants::IDENTITY_AUTHROLE).toStdString());
}

} // namespace qv::cmd::base
