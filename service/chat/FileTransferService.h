#pragma once

#include "data/chat/ChatMessage.h"
#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace data {
class AudioEntry;
class Group;
class JournalEntry;
class RosterUser;
} // namespace data

namespace service {

class ChatService;
class ConnectionService;
class SettingsStore;
class ToastService;
namespace store {
class JournalStore;
}

// Downloads of the files the server holds (chat attachments, voicemail, recordings, received
// faxes) and the
// hand-over of dropped files to the chat service. The server is asked for a transfer address,
// which is always fetched over HTTPS from the login host. A download streams into a hidden
// temporary file inside the download folder, stops once it passes the size cap, and only a
// complete file is renamed to its final, unique name in that folder.
class FileTransferService : public AbstractService
{
    Q_OBJECT

public:
    // A download that grows beyond this many bytes is stopped and discarded.
    static constexpr qint64 defaultMaxDownloadSize = qint64(2) * 1024 * 1024 * 1024;

    explicit FileTransferService(QObject* parent = nullptr);
    ~FileTransferService() override;

    void init() override;

    void setMaxDownloadSize(qint64 bytes) { m_maxDownloadSize = bytes; }
    qint64 maxDownloadSize() const { return m_maxDownloadSize; }
    QStringList pendingDownloads() const { return m_pendingDownloads; }

    // The attachment of a chat message; nothing when the message is gone, is no sent file, or is
    // being downloaded already.
    void downloadAsset(QPointer<data::ChatMessage> message, bool openFile);
    void downloadAsset(const QString& eventId, const QString& fileName, bool openFile);
    // A voicemail or recording: played from its address, or saved (and opened).
    void sendGetAssetRequest(data::AudioEntry* entry, bool play, bool openInApp);
    // The server's name of a voicemail's or a recording's file; empty for other entries.
    static QString assetName(const data::AudioEntry* entry);
    // The document of the fax that a call-history entry records, saved and opened. Nothing for
    // an entry without a call chain.
    void sendGetAssetRequest(data::JournalEntry* entry);
    // The server's name of that document; empty without a call chain.
    static QString faxAssetName(const data::JournalEntry* entry);
    void startFileDownload(const QUrl& url, const QString& fileName, const QString& eventId, bool openFile);
    // Stops the running download of a chat attachment; nothing is written. False when none runs.
    bool cancelDownload(const QString& eventId);

    // Where a file of this name goes inside folder: a free name in that very folder, or empty
    // when the name would lead out of it (through "..", a separator or a symbolic link).
    static QString targetPath(const QString& folder, const QString& fileName);

public Q_SLOTS:
    void onNewGroupAdded(QSharedPointer<data::Group> group);
    // The files of the user whose conversation is shown.
    void followActiveParticipant();
    void onSendFiles(const QString& targetName, const QList<QUrl>& urls);
    void onNewAudioEntry(data::AudioEntry* entry);
    // Wires the fax request of the entry the history view selected.
    void onSelectedEntryChanged(QSharedPointer<data::JournalEntry> entry);

Q_SIGNALS:
    void doPlayAudio(data::AudioEntry* entry);
    void doStopAudio(data::AudioEntry* entry);
    // A download that is not to be opened was saved at file.
    void fileDownloaded(const QString& file, const QString& eventId);
    // Progress of a chat download from 0 to 1, and 0 once it has ended in any way.
    void fileAssetTransferProgressChanged(const QString& eventId, float progress);
    // A download that is to be opened was saved at file.
    void openFile(const QString& file, const QString& eventId);

private:
    QMetaObject::Connection m_activeUserConnection;
    struct Download
    {
        QPointer<QNetworkReply> reply;
        QSharedPointer<QTemporaryFile> file;
        QString folder;
        QString fileName;
        QString eventId;
        bool openFile = false;
        bool tooLarge = false;
        bool cancelled = false;
    };

    // The download folder's canonical path; empty after the failure has been shown.
    QString downloadFolder();
    void onReadyRead(Download* download);
    void onDownloadFinished(Download* download);
    void endChatDownload(const QString& eventId);
    void warn(const QString& text, const QString& tag = QString());
    QString loginHost() const;

    QSharedPointer<ToastService> m_toastService;
    QSharedPointer<SettingsStore> m_settings;
    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<ChatService> m_chatService;
    QSharedPointer<store::JournalStore> m_journalStore;
    QNetworkAccessManager* m_network = nullptr;
    QStringList m_pendingDownloads;
    QList<Download*> m_downloads;
    qint64 m_maxDownloadSize = defaultMaxDownloadSize;
};

} // namespace service
