#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

// The user's softphone device as the engine used it for its SIP account.
struct ZkSoftphoneConfig
{
    QString deviceName;
    QString deviceId;

    bool operator==(const ZkSoftphoneConfig&) const = default;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::ZkSoftphoneConfig)
