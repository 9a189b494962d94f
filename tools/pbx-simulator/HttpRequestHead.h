#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace pbxsim {

// The request line and header fields of one HTTP/1.x request, as the simulator's front
// server reads them before it decides who serves the connection.
class HttpRequestHead
{
public:
    enum class Status {
        Complete, // the head ends with an empty line and parses
        Incomplete, // no empty line yet: wait for more bytes
        Invalid, // not an HTTP/1.x request head
    };

    // Reads the head at the start of bytes. The body, if any, is not looked at.
    static Status parse(const QByteArray& bytes, HttpRequestHead* head);

    QByteArray method() const { return m_method; }
    QByteArray target() const { return m_target; }
    QByteArray path() const;
    QList<QPair<QByteArray, QByteArray>> headers() const { return m_headers; }
    // The values of all fields of that name (case-insensitive), joined by ", ".
    QByteArray header(const QByteArray& name) const;
    // True for an "Upgrade: websocket" request whose Connection field names "upgrade".
    bool isWebSocketUpgrade() const;

private:
    QByteArray m_method;
    QByteArray m_target;
    QList<QPair<QByteArray, QByteArray>> m_headers;
};

} // namespace pbxsim
