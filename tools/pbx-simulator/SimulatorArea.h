#pragma once

#include "message.pb.h"

#include <QList>
#include <QString>

namespace pbxsim {

class PbxSimulator;

// The server side of one area of messages (the session, the contacts, the events, the log
// upload, ...). The simulator core owns the areas, hands each received message to the area that
// registered its case, and sends what the area answers. A later area is one more subclass,
// registered with PbxSimulator::addArea; its demo data goes into DemoDataSet.
class SimulatorArea
{
public:
    using ClientMessage = qv::proto::message::ClientMessage;
    using ServerMessage = qv::proto::message::ServerMessage;

    virtual ~SimulatorArea() = default;

    virtual QString name() const = 0;
    // The client message cases this area answers (requests and events).
    virtual QList<ClientMessage::MsgCase> cases() const = 0;
    // Everything sent back for one received message, in order. A reply carries the request's id
    // itself; an event carries none.
    virtual QList<ServerMessage> answer(const ClientMessage& message, int connection) = 0;
    // A message of another area's case that this area answers instead (by its target, say).
    virtual bool claims(const ClientMessage& message) const
    {
        Q_UNUSED(message)
        return false;
    }
    // What a connection gets from this area right after its session answer (events only).
    virtual QList<ServerMessage> afterSessionStart(int connection)
    {
        Q_UNUSED(connection)
        return {};
    }
    // Forgets what it recorded (not its data).
    virtual void clearRecord() { }

    void attach(PbxSimulator* simulator) { m_simulator = simulator; }

protected:
    PbxSimulator* simulator() const { return m_simulator; }

private:
    PbxSimulator* m_simulator = nullptr;
};

} // namespace pbxsim
