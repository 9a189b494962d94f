#pragma once

#include "ProtocDecode.h"
#include "cmd/factory/CommandFactory.h"

#include <QSharedPointer>
#include <QString>
#include <QTest>

#include <functional>

// Rows of the command tables: a command the client builds, or a message the server sends.
using CommandMaker = std::function<CommandPtr()>;
using ServerMaker = std::function<qv::proto::message::ServerMessage()>;

Q_DECLARE_METATYPE(CommandMaker)
Q_DECLARE_METATYPE(ServerMaker)

// A command of class T, filled by setup.
template<typename T, typename Setup>
CommandMaker command(Setup setup)
{
    return [setup] {
        QSharedPointer<T> cmd = QSharedPointer<T>::create();
        setup(*cmd);
        return CommandPtr(cmd);
    };
}

// A server message with the given id, its member filled by setup.
template<typename Setup>
ServerMaker serverMessage(quint64 id, Setup setup)
{
    return [id, setup] {
        qv::proto::message::ServerMessage message;
        message.set_id(id);
        setup(message);
        return message;
    };
}

// What the factory makes of the message, as the command's log line; "null" for no command. The
// message goes over the wire first, so that the factory reads what a receiver would.
inline QString converted(const qv::proto::message::ServerMessage& message)
{
    qv::proto::message::ServerMessage received;
    if (!received.ParseFromString(message.SerializeAsString()))
        return QStringLiteral("<does not parse>");
    const CommandPtr cmd = qv::cmd::CommandFactory::Instance().Create(received);
    return cmd ? cmd->description() : QStringLiteral("null");
}

// The command typed as T, as the factory makes it of the message (null when it is not a T).
template<typename T>
QSharedPointer<T> convertedAs(const qv::proto::message::ServerMessage& message)
{
    return qv::cmd::CommandFactory::Instance().Create(message).template dynamicCast<T>();
}

// The client's wire form of a command (an envelope without id), as protoc reads the bytes.
inline QString clientWire(const qv::cmd::Command& cmd)
{
    qv::proto::message::ClientMessage message;
    if (!cmd.writeEnvelope(message))
        return QStringLiteral("<no wire form>");
    return decodeClientMessage(message);
}

// The rows of a family's tables: a client command with its wire form as protoc reads it ...
inline void addWireFormColumns()
{
    QTest::addColumn<CommandMaker>("make");
    QTest::addColumn<QString>("decoded");
}

inline void compareWireForm()
{
    QFETCH(CommandMaker, make);
    QFETCH(QString, decoded);
    QCOMPARE(clientWire(*make()), decoded);
}

// ... and a server message with the command it becomes, as the command's log line.
inline void addConversionColumns()
{
    QTest::addColumn<ServerMaker>("message");
    QTest::addColumn<QString>("description");
}

inline void compareConversion()
{
    QFETCH(ServerMaker, message);
    QFETCH(QString, description);
    QCOMPARE(converted(message()), description);
}
