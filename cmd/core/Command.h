#pragma once

#include <QDateTime>
#include <QSharedPointer>
#include <QString>

namespace qv::proto::message {
class ClientMessage;
}

namespace qv::cmd {

class CommandDescription;

// Root of the commands of the legacy server protocol: a plain value with the module (the
// sub-namespace of qv::cmd), the tag (the class name) and the id that ties a reply to its request.
// A class that the client sends overrides fillProto; a class that travels only inside another
// command writes itself through a fillProtoMsg / fillProtoList of its own.
class Command
{
public:
    Command(QString cmdModule, QString cmdTagName);
    virtual ~Command();

    Command(const Command&) = default;
    Command(Command&&) = default;
    Command& operator=(const Command&) = default;
    Command& operator=(Command&&) = default;

    QString cmdModule() const { return m_cmdModule; }
    QString cmdTagName() const { return m_cmdTagName; }

    // The request id in decimal, or empty. For a received command the id of its server message.
    QString iqId() const { return m_iqId; }
    void setIqId(QString iqId) { m_iqId = std::move(iqId); }

    // iqId read back as the full unsigned 64-bit request id; 0 (and *ok false) when it is
    // empty or not such a number.
    quint64 iqIdNumber(bool* ok = nullptr) const;

    // A request id as iqId holds it: unsigned decimal, no sign, no leading zeros.
    static QString idText(quint64 id);

    // Writes the command into its member of the envelope's msg oneof; never touches the id.
    // This version writes nothing and logs that the command has no wire form.
    virtual void fillProto(qv::proto::message::ClientMessage& message) const;

    // Puts the command into message as the one member of its oneof, for sending. False when the
    // command has no wire form: message is then left without a member and *error says why, so
    // that the caller refuses the send instead of sending an empty envelope.
    bool writeEnvelope(qv::proto::message::ClientMessage& message, QString* error = nullptr) const;

    // The command as a log line: module::Tag, the iq id when set and the fields that describe()
    // adds, with secrets masked.
    QString description() const;

    // Adds the command's fields to its log description; secrets through addSecret.
    // This version adds nothing.
    virtual void describe(CommandDescription& description) const;

    // True exactly when the text in lower case is "true"; no trimming.
    static bool stringToBool(QString text);

    // Local time at the whole seconds of the milliseconds since the epoch (truncated toward zero).
    static QDateTime timestampToDateTime(qint64 milliseconds);

private:
    QString m_cmdModule;
    QString m_cmdTagName;
    QString m_iqId;
};

} // namespace qv::cmd

// The handle in which commands travel between components.
using CommandPtr = QSharedPointer<qv::cmd::Command>;
