#include "data/recording/Record.h"

#include "cmd/monitor/InitTransfer.h"
#include "cmd/monitor/Record.h"

namespace data::recording {

Record::Record(const QString& recordingId, const qv::cmd::monitor::Record& record, QObject* parent)
    : AudioEntry(parent)
    , m_recordingId(recordingId)
    , m_ruleId(record.ruleId())
    , m_file(record.file())
    , m_type(record.type())
{
    if (!record.items.isEmpty()) {
        m_format = record.items.first().format();
        m_size = long(record.items.first().size());
    }
    setDuration(int(record.duration()));
}

Record::~Record() = default;

// One substitution of all three values: a record id that itself holds "%2" stays as it is.
QString Record::description() const
{
    return QStringLiteral("monitor_%1_%2_%3_wav").arg(m_recordingId, m_ruleId, m_file);
}

QSharedPointer<qv::cmd::Command> Record::initTransferCmd(bool forPlayer) const
{
    auto command = QSharedPointer<qv::cmd::monitor::InitTransfer>::create();
    command->setRecordId(m_recordingId);
    command->setRuleId(m_ruleId);
    command->setFile(m_file);
    command->setFormat(m_format);
    command->setType(m_type);
    command->setDescription(forPlayer ? description() + QStringLiteral("@player") : description());
    return command;
}

QString Record::fileName() const
{
    return QStringLiteral("%1%2%3.wav").arg(m_recordingId, m_ruleId, m_file);
}

} // namespace data::recording
