#pragma once

#include "SimulatorArea.h"
#include "event.pb.h"
#include "whatsapp.pb.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

namespace pbxsim {

// The WhatsApp conversations of the teams: customers' messages are pushed as events of the
// WhatsApp group; what the user sends into a conversation (a text, a file through an asset and its
// multipart upload, a templated message) is recorded and comes back as an event from the team's
// agent; templates are served. The texts and assets of a conversation target
// ("<team>/whatsapp/tel-<number>") are this area's, whatever other area takes their case.
class WhatsappArea : public SimulatorArea
{
public:
    struct Sent
    {
        QString target;
        QString text; // the text, or the file's description
        QString templateId;
        QList<QPair<QString, QString>> values; // the placeholders' keys and values
        QString fileName;
        QByteArray preview;
        QByteArray content; // the uploaded bytes
    };

    QString name() const override { return QStringLiteral("whatsapp"); }
    QList<ClientMessage::MsgCase> cases() const override;
    bool claims(const ClientMessage& message) const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override;

    // The user that sends as the team's agent.
    void setAgentName(const QString& name) { m_agentName = name; }
    void setTemplates(const QList<qv::proto::whatsapp::Template>& templates) { m_templates = templates; }
    // The next templated message is answered with this outcome (once).
    void failNextTemplate() { m_failTemplate = true; }
    // The next asset is given this upload address instead of the simulator's own (once).
    void setNextUploadUrl(const QUrl& url) { m_nextUploadUrl = url; }

    // A customer's message to a team, and one an agent of the team sent, as events.
    static qv::proto::event::Event customerText(const QString& team, const QString& number,
        const QString& displayName, const QString& text, const QDateTime& time);
    static qv::proto::event::Event customerFile(const QString& team, const QString& number,
        const QString& displayName, const QString& fileName, qint64 size, const QByteArray& preview,
        const QString& description, const QDateTime& time);
    static qv::proto::event::Event agentText(const QString& team, const QString& agent, const QString& number,
        const QString& text, const QDateTime& time);
    // Appends the event to the log, or pushes it to the connected clients too.
    void add(const qv::proto::event::Event& event, bool push);

    QList<Sent> sent() const { return m_sent; }
    int templateRequests() const { return m_templateRequests; }

private:
    void onUploadReceived(const QString& id);
    void echo(const QString& target, const std::function<void(qv::proto::whatsapp::WhatsappEntry*)>& fill);

    QString m_agentName = QStringLiteral("users/user-7");
    QList<qv::proto::whatsapp::Template> m_templates;
    bool m_failTemplate = false;
    QUrl m_nextUploadUrl;
    QList<Sent> m_sent;
    QHash<QString, Sent> m_pendingUploads; // upload id to its asset request
    QHash<QString, QString> m_numbers; // cleaned number to the number the customer wrote from
    int m_templateRequests = 0;
    int m_assets = 0;
    bool m_listening = false;
};

} // namespace pbxsim
