#pragma once

#include "message.pb.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

namespace qv::proto {

// A table that takes a received ServerMessage.
class IServerMessageListener
{
public:
    virtual ~IServerMessageListener() = default;
    virtual bool canHandle(message::ServerMessage::MsgCase msgCase) const = 0;
    virtual void handle(const message::ServerMessage& msg) = 0;
};

// The handlers of received server messages by the case of their envelope member. The connection
// service holds the table of pushed events and server requests; each request dispatcher holds one
// for the answer to its request. Handlers run in the order of registration and are never removed.
class ServerMessageListener : public QObject, public IServerMessageListener
{
public:
    using MsgCase = message::ServerMessage::MsgCase;
    // Called with the envelope's id and the payload, the member of the set case.
    using Handler = std::function<void(quint64 id, const google::protobuf::MessageLite& payload)>;

    explicit ServerMessageListener(QObject* parent = nullptr);
    ~ServerMessageListener() override;

    // A handler of the payload; the id is not passed on. An empty function is a programming
    // error that shows when a message of the case arrives (std::bad_function_call).
    void addListener(MsgCase msgCase, std::function<void(const google::protobuf::MessageLite&)> fn);
    // A handler of a request that the server sends: the answer must carry the id.
    void addServerRequestListener(MsgCase msgCase, Handler fn);

    // Typed forms. The caller pairs the case with its payload class T; the payload is not checked.
    template<typename T>
    void addListener(MsgCase msgCase, std::function<void(const T&)> fn)
    {
        if (!fn)
            return;
        append(msgCase, [fn = std::move(fn)](quint64, const google::protobuf::MessageLite& payload) {
            fn(static_cast<const T&>(payload));
        });
    }
    // Delivers to receiver->onMessage(const T&).
    template<typename T, typename C>
    void addListener(MsgCase msgCase, C* receiver)
    {
        append(msgCase, [receiver](quint64, const google::protobuf::MessageLite& payload) {
            receiver->onMessage(static_cast<const T&>(payload));
        });
    }
    // Delivers to receiver->onMessage(quint64 id, const T&).
    template<typename T, typename C>
    void addServerRequestListener(MsgCase msgCase, C* receiver)
    {
        append(msgCase, [receiver](quint64 id, const google::protobuf::MessageLite& payload) {
            receiver->onMessage(id, static_cast<const T&>(payload));
        });
    }

    bool canHandle(MsgCase msgCase) const override;
    void handle(const message::ServerMessage& msg) override;

    // The member of the set case; the envelope itself when no member is set.
    static const google::protobuf::Message& convertMessage(const message::ServerMessage& msg);

private:
    void append(MsgCase msgCase, Handler handler);

    QHash<int, QList<Handler>> m_handlers;
};

} // namespace qv::proto
