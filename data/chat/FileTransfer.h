#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

namespace data {

class RosterUser;

// One transfer of a file between the user and a participant, as the file-transfer toast shows it.
class FileTransfer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FileTransferState state READ state NOTIFY stateChanged)
    Q_PROPERTY(data::RosterUser* participant READ participantPtr CONSTANT)
    Q_PROPERTY(bool outbound READ outbound CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(double fileSize READ fileSize CONSTANT)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QUrl fileUrl READ localUrl CONSTANT)

public:
    enum FileTransferState { Offer = 0, Start = 1, Transfer = 2, Aborted = 3, Error = 4, Finished = 5 };
    Q_ENUM(FileTransferState)

    FileTransfer(const QSharedPointer<data::RosterUser>& participant, QObject* parent = nullptr);
    ~FileTransfer() override;

    FileTransferState state() const { return m_state; }
    QSharedPointer<data::RosterUser> participant() const { return m_participant; }
    data::RosterUser* participantPtr() const { return m_participant.data(); }
    QUrl localUrl() const { return m_localUrl; }
    double fileSize() const { return m_fileSize; }
    bool outbound() const { return m_outbound; }
    QString fileName() const { return m_fileName; }
    QString errorText() const { return m_errorText; }
    QString id() const { return m_id; }

    // These always notify, also when the value is unchanged.
    void setState(const FileTransferState& state);
    void setFileName(const QString& fileName);
    void setErrorText(const QString& errorText);
    void setFileSize(double size) { m_fileSize = size; }
    void setOutbound(bool outbound) { m_outbound = outbound; }
    void setId(const QString& id) { m_id = id; }

public Q_SLOTS:
    void setLocalUrl(const QUrl& localFileUrl) { m_localUrl = localFileUrl; }

Q_SIGNALS:
    void stateChanged();
    void fileNameChanged();
    void errorTextChanged();
    void progressChanged(double done, double total);
    void doAccept(const QUrl& folderUrl);
    void doAbort();

private:
    FileTransferState m_state = Offer;
    QSharedPointer<data::RosterUser> m_participant;
    QUrl m_localUrl;
    double m_fileSize = 0;
    bool m_outbound = false;
    QString m_fileName;
    QString m_errorText;
    QString m_id;
};

} // namespace data
