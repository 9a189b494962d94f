#include "cmd/core/Command.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcCommand, "proto.Command")

QString noWireFormText(const QString& module, const QString& tag)
{
    return QStringLiteral("legacy proto conversion not implemented for \"%1::%2\"").arg(module, tag);
}
} // namespace

namespace qv::cmd {

Command::Command(QString cmdModule, QString cmdTagName)
    : m_cmdModule(std::move(cmdModule))
    , m_cmdTagName(std::move(cmdTagName))
{ }

Command::~Command() = default;

quint64 Command::iqIdNumber(bool* ok) const
{
    bool parsed = false;
    // toULongLong accepts a sign; an id never has one.
    const bool digitsOnly = !m_iqId.isEmpty()
        && std::all_of(m_iqId.cbegin(), m_iqId.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const quint64 id = digitsOnly ? m_iqId.toULongLong(&parsed, 10) : 0;
    if (ok)
        *ok = parsed;
    return parsed ? id : 0;
}

QString Command::idText(quint64 id)
{
    return QString::number(id);
}

void Command::fillProto(qv::proto::message::ClientMessage&) const
{
    qCCritical(lcCommand).noquote() << noWireFormText(m_cmdModule, m_cmdTagName);
}

bool Command::writeEnvelope(qv::proto::message::ClientMessage& message, QString* error) const
{
    message.clear_msg();
    fillProto(message);
    if (message.msg_case() != qv::proto::message::ClientMessage::MSG_NOT_SET)
        return true;
    if (error)
        *error = noWireFormText(m_cmdModule, m_cmdTagName);
    return false;
}

QString Command::description() const
{
    CommandDescription fields;
    describe(fields);
    QString text = m_cmdModule + QLatin1String("::") + m_cmdTagName;
    if (!m_iqId.isEmpty())
        text += QLatin1String(" iqId: ") + m_iqId;
    if (!fields.isEmpty())
        text += QLatin1Char(' ') + fields.text();
    return text;
}

void Command::describe(CommandDescription&) const { }

bool Command::stringToBool(QString text)
{
    return text.toLower() == QLatin1String("true");
}

QDateTime Command::timestampToDateTime(qint64 milliseconds)
{
    return QDateTime::fromSecsSinceEpoch(milliseconds / 1000, Qt::LocalTime);
}

} // namespace qv::cmd
