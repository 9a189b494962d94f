#pragma once

#include "areas/CallArea.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>

namespace pbxsim {

class PbxSimulator;

// The history entry that the PBX writes when one of the user's calls ends: once the last channel of a
// call of the call model has ended, a journal event goes to the user's connections (and into the
// event log, for a later fetch). A call that was connected is answered, with its talk time; one that
// never was is missed when it came in and not answered when it went out.
class CallJournal : public QObject
{
    Q_OBJECT

public:
    explicit CallJournal(PbxSimulator* simulator, QObject* parent = nullptr);

    // The entries written so far.
    int entriesWritten() const { return m_written; }

private:
    struct Progress
    {
        CallArea::Call call;
        qint64 startedMs = 0;
        qint64 connectedMs = 0;
    };
    using Key = QPair<int, quint64>;

    void onChannelEvent(int connection, const CallArea::Call& call, const QString& type);
    void writeEntry(int connection, quint64 callId);

    PbxSimulator* m_simulator;
    QHash<Key, Progress> m_progress;
    int m_written = 0;
};

} // namespace pbxsim
