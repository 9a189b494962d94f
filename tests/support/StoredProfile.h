#pragma once

#include "profile.pb.h"

#include <QString>

// A presence profile as the simulator's profile store holds it: name, display name, icon and colour,
// and the time zone when one is given.
qv::proto::profile::Profile storedProfile(const QString& name, const QString& displayName,
    qv::proto::profile::ProfileInfo::StatusIcon icon,
    qv::proto::profile::ProfileInfo::StatusColor color = qv::proto::profile::ProfileInfo::STATUS_COLOR_GREEN,
    const QString& timeZone = QStringLiteral("Europe/Berlin"));
