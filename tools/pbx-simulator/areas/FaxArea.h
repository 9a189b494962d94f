#pragma once

#include "SimulatorArea.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace pbxsim {

// The fax server: an asset request under "faxserver/waiting/" makes a waiting job (an upload
// address, the object name "faxserver/waiting/<id>"); the multipart upload to that address
// becomes the job's document. A release (NewJobInfo) of an uploaded job and a withdrawal
// (CancelJob) are answered with success and recorded; a release or withdrawal of an unknown job
// is refused. A test can script the next release or withdrawal to be refused or left unanswered.
// Received faxes come as history entries with their documents.
class FaxArea : public SimulatorArea
{
public:
    enum class Next { Answer, Refuse, Silent };

    struct Job
    {
        QString id;
        QByteArray document; // the uploaded file, empty until the upload arrived
        QByteArray disposition; // the upload part's content disposition
        QByteArray contentType; // the upload's content type with its boundary
    };

    struct Release
    {
        QString id;
        QString fax;
        QString tag;
        QString prefix;
    };

    QString name() const override { return QStringLiteral("fax"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override;

    // Called by the asset area for an asset request under the waiting folder.
    ServerMessage createJob(const ClientMessage& request);

    void setNextRelease(Next next) { m_nextRelease = next; }
    void setNextCancel(Next next) { m_nextCancel = next; }

    QList<Job> jobs() const { return m_jobs.values(); }
    Job job(const QString& id) const { return m_jobs.value(id); }
    // Released jobs as asked for, in order; refused and unanswered ones included.
    QList<Release> releases() const { return m_releases; }
    QStringList cancellations() const { return m_cancellations; }

    // A fax the fax server received for a user ("users/user-1") from outside: its document is
    // served under the call chain's asset name ("faxserver/received/<chain>.pdf"), and the user
    // is told by the history entry the PBX writes for it (inbound, via fax, to the user's fax
    // device). Returns the entry's event name.
    QString receiveFax(const QString& user, const QString& fromName, const QString& fromNumber,
        const QString& chainId, const QByteArray& document);

private:
    void onUploadReceived(const QString& uploadId);
    ServerMessage decide(const ClientMessage& message, Next& next, bool known);

    QHash<QString, Job> m_jobs; // by job id
    QHash<QString, QString> m_uploads; // upload id to job id
    QList<Release> m_releases;
    QStringList m_cancellations;
    Next m_nextRelease = Next::Answer;
    Next m_nextCancel = Next::Answer;
    int m_nextJob = 4200;
    bool m_listening = false;
};

} // namespace pbxsim
