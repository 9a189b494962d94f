#pragma once

#include "cmd/core/Command.h"
#include "cmd/location/LocationList.h"

#include <QString>

namespace qv::cmd::location {

// The user's current locations: pushed by the server, and sent by the client when it saves
// the follow-me configuration.
class SetLocation : public Command
{
public:
    SetLocation();

    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString userName() const { return m_userName; }
    void setUserName(QString userName) { m_userName = std::move(userName); }
    LocationList locationList() const { return m_locationList; }
    void setLocationList(const LocationList& locationList) { m_locationList = locationList; }
    LocationList& locationListRef() { return m_locationList; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_eventType;
    QString m_eventId;
    QString m_userName;
    LocationList m_locationList;
};

} // namespace qv::cmd::location
