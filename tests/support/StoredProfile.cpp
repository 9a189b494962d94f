/*
 * Builds a protobuf profile message in memory, with Qt strings converted to UTF-8.
 */
#include "support/StoredProfile.h"

qv::proto::profile::Profile storedProfile(const QString& name, const QString& displayName,
    qv::proto::profile::ProfileInfo::StatusIcon icon, qv::proto::profile::ProfileInfo::StatusColor color,
    const QString& timeZone)
{
    qv::proto::profile::Profile profile;
    profile.set_name(name.toStdString());
    profile.mutable_profile_info()->set_display_name(displayName.toStdString());
    profile.mutable_profile_info()->set_icon(icon);
    profile.mutable_profile_info()->set_color(color);
    // An empty zone leaves the field unset; omitting the argument is different and gives the
    // declared default.
    if (!timeZone.isEmpty())
        profile.set_timezone(timeZone.toStdString());
    return profile;
}
