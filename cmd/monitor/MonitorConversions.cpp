#include "cmd/monitor/MonitorConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/core/WireText.h"
#include "cmd/monitor/RecordEntry.h"
#include "cmd/monitor/RecordEvent.h"

namespace qv::cmd::monitor {

namespace {

// The embedded call record is not read: the entry's journal entry stays empty.
void fillRecordEntry(RecordEntry& command, const qv::proto::legacy::RecordEntry& wire)
{
    command.setId(QString::fromStdString(wire.id()));
    command.items.reserve(wire.records_size());
    for (const qv::proto::legacy::Record& wireRecord : wire.records()) {
        Record record;
        record.setDuration(qint64(wireRecord.duration()));
        record.setRuleId(QString::fromStdString(wireRecord.ruleid()));
        record.setFile(QString::fromStdString(wireRecord.file()));
        record.setState(QString::fromStdString(wireRecord.state()));
        record.setType(QString::fromStdString(wireRecord.type()));
        record.items.reserve(wireRecord.audiofiles_size());
        for (const qv::proto::legacy::AudioFile& wireFile : wireRecord.audiofiles()) {
            AudioFile file;
            file.setFormat(QString::fromStdString(wireFile.format()));
            file.setSize(qint64(wireFile.size()));
            record.items.append(std::move(file));
        }
        command.items.append(std::move(record));
    }
}

void fillRecordEvent(RecordEvent& command, const qv::proto::legacy::RecordEvent& wire)
{
    command.setEventType(WireText::word(wire.eventtype()));
    command.setEventId(QString::fromStdString(wire.eventid()));
    command.setRuleId(wire.ruleid());
    command.setPermission(WireText::word(wire.permission()));
    command.setIdentity(QString::fromStdString(wire.identity()));
    command.setFile(QString::fromStdString(wire.file()));
    command.setHeadchannel(QString::fromStdString(wire.headchannel()));
    command.setTailchannel(QString::fromStdString(wire.tailchannel()));
    command.setPhonecallId(wire.phonecallid());
}

} // namespace

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    converters.add<RecordEntry>(ServerMessage::kRecordEntry, &ServerMessage::recordentry, &fillRecordEntry);
    converters.add<RecordEvent>(ServerMessage::kRecordEvent, &ServerMessage::recordevent, &fillRecordEvent);
}

} // namespace qv::cmd::monitor
