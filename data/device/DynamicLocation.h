#pragma once

#include "data/device/StaticLocation.h"

namespace data {

// A location the user logs into (a meeting room, a shared desk): while logged in, its devices belong
// to the user as well. Also each row of the list of all locations.
class DynamicLocation : public data::StaticLocation
{
    Q_OBJECT

public:
    ~DynamicLocation() override;

    static QSharedPointer<DynamicLocation> newShared(const qv::cmd::location::Location& location);

Q_SIGNALS:
    // The request to leave this location, carried out by the locations service.
    void doLocationLogout();

private:
    DynamicLocation();
};

using DynamicLocationPtr = QSharedPointer<DynamicLocation>;

} // namespace data
