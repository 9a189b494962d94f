#pragma once

#include "event.pb.h"
#include "legacy.pb.h"

#include <QDateTime>
#include <QString>

// Call-history events as the PBX pushes them, and recorded files as it lists them, for the history's
// tests: an inbound, annotatable call from +4930123 at the current time; each test sets what it is
// about on the entry it gets back.
namespace journaltest {

inline qv::proto::event::Event journalCall(const QString& source, const QString& target,
    const QString& record, qv::proto::call::Result result = qv::proto::call::RESULT_HANGUP)
{
    qv::proto::event::Event event;
    event.set_source(source.toStdString());
    event.set_target(target.toStdString());
    event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
    auto* entry = event.mutable_payload()->mutable_call_journalentry();
    entry->set_number("+4930123");
    entry->set_inbound(true);
    entry->set_result(result);
    entry->set_record(record.toStdString());
    entry->set_annotatable(true);
    return event;
}

inline qv::proto::call::JournalEntry* entryOf(qv::proto::event::Event& event)
{
    return event.mutable_payload()->mutable_call_journalentry();
}

// One recorded file of a call, a WAV of the given length and size.
inline qv::proto::legacy::Record recordedFile(
    const QString& rule, const QString& file, quint64 seconds, int size)
{
    qv::proto::legacy::Record result;
    result.set_ruleid(rule.toStdString());
    result.set_file(file.toStdString());
    result.set_type("both");
    result.set_duration(seconds);
    qv::proto::legacy::AudioFile* audio = result.add_audiofiles();
    audio->set_format("wav");
    audio->set_size(size);
    return result;
}

} // namespace journaltest
