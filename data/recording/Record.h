#pragma once

#include "data/recording/AudioEntry.h"

#include <QString>

namespace qv::cmd::monitor {
class Record;
}

namespace data::recording {

// One recorded file of a call: the recording rule that made it, its name on the PBX, format, type
// and size, and its length as an audio entry.
class Record : public data::AudioEntry
{
    Q_OBJECT
    Q_PROPERTY(QString rule READ ruleId CONSTANT FINAL)
    Q_PROPERTY(QString file READ file CONSTANT FINAL)
    Q_PROPERTY(QString type READ type CONSTANT FINAL)
    Q_PROPERTY(long size READ size CONSTANT FINAL)

public:
    // Format and size come from the first audio file; a record without one has neither.
    Record(const QString& recordingId, const qv::cmd::monitor::Record& record, QObject* parent);
    ~Record() override;

    QString recordingId() const { return m_recordingId; }
    QString ruleId() const { return m_ruleId; }
    QString file() const { return m_file; }
    QString format() const { return m_format; }
    QString type() const { return m_type; }
    long size() const { return m_size; }

    // "monitor_<record id>_<rule id>_<file>_wav".
    QString description() const override;
    QSharedPointer<qv::cmd::Command> initTransferCmd(bool forPlayer) const override;
    // "<record id><rule id><file>.wav".
    QString fileName() const;

private:
    QString m_recordingId;
    QString m_ruleId;
    QString m_file;
    QString m_format;
    QString m_type;
    long m_size = 0;
};

} // namespace data::recording
