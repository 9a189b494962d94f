#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/location/DeviceEntry.h"

#include <QString>

namespace qv::proto::legacy {
class Location;
}

namespace qv::cmd::location {

// A named set of the user's devices. name is the resource name "locations/location-<id>":
// the only place where the location keeps its numeric id.
class Location : public CommandList<DeviceEntry>
{
public:
    Location();

    QString displayName() const { return m_displayName; }
    void setDisplayName(QString displayName) { m_displayName = std::move(displayName); }
    bool isstatic() const { return m_isstatic; }
    void setIsstatic(bool isstatic) { m_isstatic = isstatic; }
    QString username() const { return m_username; }
    void setUsername(QString username) { m_username = std::move(username); }
    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    // The id is read back from the end of name; 0 when it is not a 32-bit number.
    void fillProtoLocation(qv::proto::legacy::Location* message) const;
    void describe(CommandDescription& description) const override;

private:
    QString m_displayName;
    bool m_isstatic = false;
    QString m_username;
    QString m_name;
};

} // namespace qv::cmd::location
