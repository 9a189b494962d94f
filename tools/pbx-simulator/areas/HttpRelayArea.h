#pragma once

#include "SimulatorArea.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace pbxsim {

// The relay of HTTP requests through the client to devices on its network: the PBX sends a
// request with an id from the top of the 64-bit range downwards, and records each answer the
// client sends back under that id.
class HttpRelayArea : public SimulatorArea
{
public:
    struct Answer
    {
        quint64 id = 0;
        int status = 0;
        QString statusText;
        QList<QPair<QString, QString>> headers;
        QByteArray body;
    };

    QString name() const override { return QStringLiteral("httpRelay"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_answers.clear(); }

    // Sends a request to every connected client; its id.
    quint64 send(const QString& url, qv::proto::http::Request::Method method,
        const QList<QPair<QString, QString>>& headers = {}, const QByteArray& body = {});

    QList<Answer> answers() const { return m_answers; }
    QList<Answer> answersTo(quint64 id) const;

private:
    quint64 m_nextId = ~quint64(0);
    QList<Answer> m_answers;
};

} // namespace pbxsim
