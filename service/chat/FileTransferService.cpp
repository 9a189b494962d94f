/*
 * Gets files from the server in two steps: a request through a one-off dispatcher returns an
 * address, then startFileDownload streams it to disk. Chat attachments carry an event id through
 * the whole path, which keys the pending list, the progress signal and cancelling; voicemail,
 * recordings and faxes pass an empty id and skip that bookkeeping. Running downloads live in
 * m_downloads until their reply finishes, and saved files are announced by signal. init must run
 * first, since it fetches the services, creates the network manager and wires the roster,
 * conversation and journal signals. Outgoing files are simply handed to the chat service.
 */
#include "service/chat/FileTransferService.h"

#include "asset.pb.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/PhonecallChain.h"
#include "data/journal/VoicemailEntry.h"
#include "data/recording/AudioEntry.h"
#include "data/recording/Record.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "message.pb.h"
#include "service/chat/ChatService.h"
#include "service/chat/ServerHttpsUrl.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/FailureText.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/journal/JournalService.h"
#include "service/store/JournalStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/file/FileUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace service {

Q_LOGGING_CATEGORY(lcFileTransferService, "service.FileTransferService")

namespace {

constexpr int kToastMs = 5000;
const QString kDownloadFolderKey = QStringLiteral("client~downloadFolder");

using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

} // namespace

FileTransferService::FileTransferService(QObject* parent)
    : AbstractService(parent)
{ }

// Replies still running belong to the network manager, a child of this object that outlives this
// body. Their handlers hold raw Download pointers, so they are cut off before the downloads are
// deleted. Deleting a download also drops its temporary file, which removes itself from disk.
FileTransferService::~FileTransferService()
{
    for (Download* download : std::as_const(m_downloads)) {
        if (download->reply)
            download->reply->disconnect(this);
        delete download;
    }
}

void FileTransferService::init()
{
    AbstractService::init();
    // Each of these services may be absent, and its pointer then stays null. Without a chat
    // service onSendFiles does nothing, without a journal store no fax is found, without settings
    // the desktop's download folder is used, and without a toast service warn is silent.
    Registry* registry = getRegistry();
    if (registry->has<ToastService>())
        m_toastService = registry->get<ToastService>();
    if (registry->has<SettingsStore>())
        m_settings = registry->get<SettingsStore>();
    if (registry->has<ConnectionService>())
        m_connectionService = registry->get<ConnectionService>();
    if (registry->has<ChatService>())
        m_chatService = registry->get<ChatService>();
    if (registry->has<store::JournalStore>())
        m_journalStore = registry->get<store::JournalStore>();
    if (registry->has<JournalService>()) {
        connect(registry->get<JournalService>().data(), &JournalService::newVoicemailEntry, this,
            [this](data::VoicemailEntry* entry) { onNewAudioEntry(entry); });
        connect(registry->get<JournalService>().data(), &JournalService::newRecord, this,
            [this](data::recording::Record* record) { onNewAudioEntry(record); });
        connect(registry->get<JournalService>().data(), &JournalService::selectedEntryChanged, this,
            &FileTransferService::onSelectedEntryChanged);
    }
    m_network = new QNetworkAccessManager(this);
    // A user's files go out from the chat view of the conversation with that user: the service
    // follows the conversation shown (a connection to each of thousands of users costs each of them
    // a table of its signals).
    data::Conversation* conversation = account()->conversation();
    connect(conversation, &data::Conversation::activeParticipantChanged, this,
        &FileTransferService::followActiveParticipant);
    // The signal only reports later changes, so the participant already shown is wired here.
    followActiveParticipant();
    if (data::roster::RosterList* roster = account()->roster()) {
        connect(roster, &data::roster::RosterList::groupAdded, this,
            [this](const QSharedPointer<data::RosterItem>& group) {
                // A roster item that is not a group casts to null, which onNewGroupAdded ignores.
                onNewGroupAdded(group.objectCast<data::Group>());
            });
    }
}

void FileTransferService::warn(const QString& text, const QString& tag)
{
    if (m_toastService)
        Q_EMIT m_toastService->warning(lcFileTransferService(), text, tag, kToastMs);
}

// Read anew on each call. The response handlers call it when the answer arrives, so the address is
// built with the host the environment names at that moment.
QString FileTransferService::loginHost() const
{
    return account()->environment()->loginDetailsServer();
}

// ---- Files dropped on a contact or group

void FileTransferService::onNewGroupAdded(QSharedPointer<data::Group> group)
{
    if (!group)
        return;
    const QString name = group->name();
    connect(group.data(), &data::Group::doSendFiles, this,
        [this, name](const QList<QUrl>& urls) { onSendFiles(name, urls); });
}

// Keeps at most one user wired. The previous connection is dropped first, even when the new
// participant is no user, so files are not sent twice after switching away and back. On the first
// call the connection is still empty and disconnecting it has no effect.
void FileTransferService::followActiveParticipant()
{
    disconnect(m_activeUserConnection);
    auto* user = qobject_cast<data::RosterUser*>(account()->conversation()->activeParticipant());
    if (!user)
        return;
    const QString name = user->name();
    m_activeUserConnection = connect(user, &data::RosterUser::doSendFiles, this,
        [this, name](const QList<QUrl>& urls) { onSendFiles(name, urls); });
}

// An empty list means "send what the chat view has collected" and is not an error; a filled list
// is prepared and sent one file at a time, leaving the collected files alone.
void FileTransferService::onSendFiles(const QString& targetName, const QList<QUrl>& urls)
{
    if (!m_chatService)
        return;
    if (urls.isEmpty()) {
        // The files staged in the chat view go out.
        data::Conversation* conversation = account()->conversation();
        // Copied before the staged list is emptied on the next line; the other way round nothing
        // would be left to send.
        const QList<util::FileTransferInfo> staged = conversation->fileTransferInfos(targetName);
        conversation->setFileTransferInfos({}, targetName);
        m_chatService->sendFiles(staged);
        // Then the files gathered in the chat view; the view clears them once they are handed on.
        m_chatService->sendFiles(conversation->fileTransferInfoModel()->allFileTransferInfos());
        return;
    }
    for (const QUrl& url : urls) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : util::FileUtil::toLocalPath(url);
        m_chatService->sendFile(util::FileUtil::prepareFileForTransfer(path, targetName, QString(), false));
    }
}

// ---- Chat attachments

void FileTransferService::downloadAsset(QPointer<data::ChatMessage> message, bool openFile)
{
    // The QPointer is null once the message has been deleted, so this test has to come before any
    // use of it.
    if (!message || message->type() != data::ChatMessage::FileAsset)
        return;
    // A second press while the first request or download is still under way is dropped. The id
    // leaves the list in endChatDownload, after which the same attachment can be fetched again.
    if (m_pendingDownloads.contains(message->eventId()))
        return;
    downloadAsset(message->eventId(), message->fileName(), openFile);
}

// Marks the event id as pending at once, before the server has answered, and does not look for
// duplicates itself; the overload taking a message does. The event id doubles as the asset name in
// the request. Each failure handler must reach endChatDownload, or the id stays pending and later
// presses are ignored. After a good answer that duty passes to startFileDownload.
void FileTransferService::downloadAsset(const QString& eventId, const QString& fileName, bool openFile)
{
    m_pendingDownloads.append(eventId);
    ClientMessage request;
    request.mutable_getassetrequest()->set_name(eventId.toStdString());
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // Once answered, a late time-out of the dispatcher no longer ends the download.
    auto answered = QSharedPointer<bool>::create(false);
    dispatcher->messageListener.addListener<qv::proto::asset::GetAssetResponse>(
        ServerMessage::kGetAssetResponse,
        [this, fileName, eventId, openFile, answered](const qv::proto::asset::GetAssetResponse& response) {
            *answered = true;
            startFileDownload(serverHttpsUrl(loginHost(), QString::fromStdString(response.url())), fileName,
                eventId, openFile);
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [this, eventId, answered](const qv::proto::base::Failure& failure) {
            *answered = true;
            const QString reason = QString::fromStdString(failure.message());
            qCCritical(lcFileTransferService).noquote() << "getAssetRequest failed:" << reason;
            // The PBX's reason as a sentence (its own words are shown as plain text).
            warn(FailureText::forReason(int(failure.reason()), reason));
            endChatDownload(eventId);
        });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [this, eventId, answered](const QString& reason, int) {
            if (*answered)
                return;
            *answered = true;
            warn(reason);
            endChatDownload(eventId);
        });
    dispatcher->sendMessage(request);
}

// Common end of a chat download, whether it succeeded, failed or was cancelled. It frees the id
// for a new attempt and resets the progress shown to 0.
void FileTransferService::endChatDownload(const QString& eventId)
{
    m_pendingDownloads.removeOne(eventId);
    Q_EMIT fileAssetTransferProgressChanged(eventId, 0);
}

// Finds only transfers that already have a network reply. While the server is still being asked
// for the address there is no Download yet, and the result is false. Other kinds of download have
// an empty id and can't be matched.
bool FileTransferService::cancelDownload(const QString& eventId)
{
    for (Download* download : std::as_const(m_downloads)) {
        if (download->eventId == eventId && !eventId.isEmpty() && download->reply) {
            // Set before the abort, because the finished handler runs inside abort() and reads the
            // flag to choose its message. That handler also removes the download from the list
            // being looped over and deletes it, so the function must return straight away and
            // touch neither again.
            download->cancelled = true;
            download->reply->abort();
            return true;
        }
    }
    return false;
}

// ---- Voicemail and recordings

void FileTransferService::onNewAudioEntry(data::AudioEntry* entry)
{
    if (!entry)
        return;
    // An entry announced again (its details fetched again) keeps one wiring: one request per press.
    disconnect(entry, nullptr, this, nullptr);
    connect(entry, &data::AudioEntry::doDownload, this,
        [this, entry] { sendGetAssetRequest(entry, false, false); });
    connect(entry, &data::AudioEntry::doOpenInApp, this,
        [this, entry] { sendGetAssetRequest(entry, false, true); });
    connect(
        entry, &data::AudioEntry::doPlay, this, [this, entry] { sendGetAssetRequest(entry, true, false); });
    connect(entry, &data::AudioEntry::doStop, this, [this, entry] { Q_EMIT doStopAudio(entry); });
}

QString FileTransferService::assetName(const data::AudioEntry* entry)
{
    // Mailbox "100" with id "7" gives "voicemail/100/7".
    if (const auto* voicemail = qobject_cast<const data::VoicemailEntry*>(entry))
        return QStringLiteral("voicemail/%1/%2").arg(voicemail->mailbox(), voicemail->id());
    // The three values are filled in with a single arg call, so a "%1" inside a file name is kept
    // as text and not replaced by a later value.
    if (const auto* record = qobject_cast<const data::recording::Record*>(entry))
        return QStringLiteral("recording/%1/%2/%3")
            .arg(record->recordingId(), record->ruleId(), record->fileName());
    return QString();
}

// Serves play, save and open with the same request; only the handling of the answer differs. When
// play is true, openInApp has no effect.
void FileTransferService::sendGetAssetRequest(data::AudioEntry* entry, bool play, bool openInApp)
{
    if (!entry)
        return;
    // The answer comes later, when the entry may be gone. The handlers therefore hold a guarded
    // pointer and test it, while the failure toast is shown in either case.
    QPointer<data::AudioEntry> guarded(entry);
    ClientMessage request;
    request.mutable_getassetrequest()->set_name(assetName(entry).toStdString());
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->messageListener.addListener<qv::proto::asset::GetAssetResponse>(
        ServerMessage::kGetAssetResponse,
        [this, guarded, play, openInApp](const qv::proto::asset::GetAssetResponse& response) {
            if (!guarded)
                return;
            // The address is stored before doPlayAudio is emitted, so a receiver finds it on the
            // entry. For saving, the empty file name makes onDownloadFinished take the name from
            // the address.
            guarded->setFileUrl(serverHttpsUrl(loginHost(), QString::fromStdString(response.url())));
            if (play)
                Q_EMIT doPlayAudio(guarded);
            else
                startFileDownload(guarded->fileUrl(), QString(), QString(), openInApp);
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [this, guarded, play](const qv::proto::base::Failure& failure) {
            qCWarning(lcFileTransferService).noquote()
                << "getAssetRequest failed:" << QString::fromStdString(failure.message());
            warn(play ? tr("Unable to start audio playback.") : tr("Download failed."),
                QStringLiteral("getAssetRequestFailed"));
            if (guarded)
                guarded->setState(data::AudioEntry::Stopped);
        });
    dispatcher->sendMessage(request);
}

// ---- Received faxes

void FileTransferService::onSelectedEntryChanged(QSharedPointer<data::JournalEntry> entry)
{
    if (!entry)
        return;
    const QString name = entry->name();
    // An entry selected again keeps one wiring: one download per press.
    disconnect(entry.data(), &data::JournalEntry::doDownloadFax, this, nullptr);
    // The handler keeps the entry's name and not its shared pointer, so the wiring does not
    // prolong the entry's life.
    connect(entry.data(), &data::JournalEntry::doDownloadFax, this, [this, name] {
        // The document is asked for by what the history holds now.
        const data::JournalEntryPtr found
            = m_journalStore ? m_journalStore->findJournalEntryByName(name) : data::JournalEntryPtr();
        if (!found) {
            qCDebug(lcFileTransferService)
                << "Download of fax from journal entry failed, could not find journal entry";
            return;
        }
        sendGetAssetRequest(found.data());
    });
}

QString FileTransferService::faxAssetName(const data::JournalEntry* entry)
{
    const data::PhonecallChain* chain = entry ? entry->callChain() : nullptr;
    if (!chain || chain->id().isEmpty())
        return QString();
    // A chain with id "42" gives "faxserver/received/42.pdf".
    return QStringLiteral("faxserver/received/%1.pdf").arg(chain->id());
}

void FileTransferService::sendGetAssetRequest(data::JournalEntry* entry)
{
    const QString name = faxAssetName(entry);
    if (name.isEmpty()) {
        qCDebug(lcFileTransferService) << "No fax to download: the entry has no call chain";
        return;
    }
    ClientMessage request;
    request.mutable_getassetrequest()->set_name(name.toStdString());
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->messageListener.addListener<qv::proto::asset::GetAssetResponse>(
        ServerMessage::kGetAssetResponse, [this](const qv::proto::asset::GetAssetResponse& response) {
            // A fax is always opened once saved.
            startFileDownload(serverHttpsUrl(loginHost(), QString::fromStdString(response.url())), QString(),
                QString(), true);
        });
    // Not sent, not answered in time or refused by the server: the same toast.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this](const QString&, int) {
        warn(tr("You're offline, download failed."), QStringLiteral("sendGetAssetRequestFailed"));
    });
    dispatcher->sendMessage(request);
}

// ---- The HTTPS download

QString FileTransferService::downloadFolder()
{
    const QString setting
        = m_settings ? m_settings->getValue(kDownloadFolderKey, QString()).toString() : QString();
    QString path = QDir::toNativeSeparators(util::FileUtil::toLocalPath(setting));
    // Without a folder of the user's own, or with the desktop's own gone, files go to the
    // desktop's download folder, which is made when a new user's home does not have it yet.
    if (path.isEmpty()
        || (!QFileInfo(path).isDir()
            && QDir::cleanPath(path)
                == QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))))
        path = util::FileUtil::desktopDownloadFolder();
    QString problem;
    if (path.isEmpty())
        problem = tr("Failed to download file, no download folder configured!");
    else if (!QFileInfo(path).isDir())
        problem
            = tr("Failed to download file, the configured target folder \"%1\" does not exist!").arg(path);
    if (!problem.isEmpty()) {
        qCCritical(lcFileTransferService).noquote() << problem;
        warn(problem, QStringLiteral("downloadFolderMissing"));
        return {};
    }
    // Resolves symbolic links, the same form targetPath compares against.
    return QFileInfo(path).canonicalFilePath();
}

// Works on the file system as it is now and creates nothing, so the result holds only until
// something else takes the name. The caller's rename has to cope with that.
QString FileTransferService::targetPath(const QString& folder, const QString& fileName)
{
    // The canonical path is empty when the folder does not exist, which ends in an empty result
    // below.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || fileName.isEmpty() || fileName == QLatin1String(".")
        || fileName == QLatin1String("..") || fileName.contains(QLatin1Char('/'))
        || fileName.contains(QLatin1Char('\\')))
        return {};
    QString candidate = util::FileUtil::getUniqueFileName(canonicalFolder + QLatin1Char('/') + fileName);
    // A dangling symbolic link does not "exist", yet writing through it would leave the folder.
    for (int n = 1; QFileInfo(candidate).isSymLink() && n < 1000; ++n) {
        const QFileInfo info(canonicalFolder + QLatin1Char('/') + fileName);
        const QString suffix = info.completeSuffix();
        candidate = util::FileUtil::getUniqueFileName(
            QStringLiteral("%1/%2 (%3)%4")
                .arg(canonicalFolder, info.baseName(), QString::number(n),
                    suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    }
    // Last check on whatever the loop ended with: the name must be free, no link, and its parent
    // must resolve to the very folder asked for. This also catches a loop that ran out of
    // attempts.
    const QFileInfo target(candidate);
    if (target.isSymLink() || target.exists()
        || QFileInfo(target.absolutePath()).canonicalFilePath() != canonicalFolder)
        return {};
    return target.absoluteFilePath();
}

// Each early return here happens before a reply exists, so no finished handler will clean up. A
// chat download must therefore be ended on the spot, or its id would stay pending.
void FileTransferService::startFileDownload(
    const QUrl& url, const QString& fileName, const QString& eventId, bool openFile)
{
    if (url.isEmpty()) {
        qCWarning(lcFileTransferService) << "URL to file is not set";
        if (!eventId.isEmpty())
            endChatDownload(eventId);
        return;
    }
    const QString folder = downloadFolder();
    if (folder.isEmpty()) {
        if (!eventId.isEmpty())
            endChatDownload(eventId);
        return;
    }
    // Created in the target folder itself, so the final rename stays within one folder and need
    // not copy the data. QTemporaryFile replaces the X's with a unique part and deletes the file
    // on destruction unless told otherwise.
    auto file = QSharedPointer<QTemporaryFile>::create(folder + QStringLiteral("/.download-XXXXXX"));
    if (!file->open()) {
        qCDebug(lcFileTransferService) << "I/O error" << file->errorString() << file->error();
        warn(tr("Download failed.", "downloadFailed"));
        if (!eventId.isEmpty())
            endChatDownload(eventId);
        return;
    }
    // Owned by m_downloads. It is deleted either by the finished handler below or by the
    // destructor.
    auto* download = new Download;
    download->file = file;
    download->folder = folder;
    download->fileName = fileName;
    download->eventId = eventId;
    download->openFile = openFile;
    m_downloads.append(download);

    qCDebug(lcFileTransferService).noquote() << "Downloading" << redactedUrl(url);
    QNetworkReply* reply = m_network->get(QNetworkRequest(url));
    download->reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, [this, download] { onReadyRead(download); });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, download](qint64 received, qint64 total) {
        // Stops early when the announced size is already over the cap. The total is -1 when the
        // server gives no length; then neither this test nor the progress below applies, and
        // onReadyRead enforces the cap by counting bytes. The flag is set before the abort, which
        // may delete the download, hence the immediate return.
        if (total > m_maxDownloadSize && !download->tooLarge) {
            download->tooLarge = true;
            download->reply->abort();
            return;
        }
        // 512 of 2048 bytes give 0.25.
        if (total > 0)
            Q_EMIT fileAssetTransferProgressChanged(
                download->eventId, float(double(received) / double(total)));
    });
    connect(reply, &QNetworkReply::finished, this, [this, download] {
        // An abort finishes the reply at once, while progress it had already queued still arrives
        // before the reply goes: nothing may reach the download after this.
        disconnect(download->reply, nullptr, this, nullptr);
        // The order matters: the result is handled and announced while the download is intact,
        // then it leaves the list, then the chat id is released, and it is deleted last. A
        // temporary file that was not renamed disappears with it.
        onDownloadFinished(download);
        m_downloads.removeOne(download);
        if (!download->eventId.isEmpty())
            endChatDownload(download->eventId);
        delete download;
    });
}

// Appends what has arrived to the temporary file. It runs on readyRead and once more from
// onDownloadFinished for the remainder. In the first case abort() runs the finished handler, which
// deletes the download, so nothing may use it after an abort.
void FileTransferService::onReadyRead(Download* download)
{
    if (download->tooLarge || !download->reply)
        return;
    const QByteArray chunk = download->reply->readAll();
    // Checked before writing, so the file never grows past the cap; a file of exactly the cap size
    // is still accepted.
    if (download->file->size() + chunk.size() > m_maxDownloadSize) {
        download->tooLarge = true;
        download->reply->abort();
        return;
    }
    if (download->file->write(chunk) != chunk.size()) {
        qCDebug(lcFileTransferService)
            << "I/O error" << download->file->errorString() << download->file->error();
        // The closed file marks the failure: during the final read no abort handler is connected
        // any more, and onDownloadFinished notices through isOpen().
        download->file->close();
        download->reply->abort();
    }
}

void FileTransferService::onDownloadFinished(Download* download)
{
    QNetworkReply* reply = download->reply;
    // Deletion waits for the event loop, so the reply can still be read throughout this method.
    reply->deleteLater();
    const QString urlFileName = reply->request().url().fileName(QUrl::FullyDecoded);
    // The size and cancel flags are tested before the reply's error, because an abort also sets an
    // error and would otherwise show the general failure text.
    if (download->tooLarge) {
        qCWarning(lcFileTransferService) << "Download stopped: larger than" << m_maxDownloadSize << "bytes";
        warn(tr("Failed to download file %1").arg(urlFileName));
        return; // the temporary file goes with the download
    }
    if (download->cancelled) {
        qCDebug(lcFileTransferService) << "Download cancelled";
        warn(tr("File transfer aborted"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        warn(tr("Failed to download file %1").arg(urlFileName));
        qCDebug(lcFileTransferService) << "Download failed. Server Error:" << reply->errorString();
        return;
    }
    // Fetches bytes still buffered in the reply, since the readyRead connection is already cut.
    // This last read can itself pass the cap or fail to write, so both are tested again before the
    // file counts as complete.
    onReadyRead(download);
    if (download->tooLarge || !download->file->isOpen() || !download->file->flush()) {
        warn(tr("Download failed.", "downloadFailed"));
        return;
    }

    QString name = download->fileName;
    // Voicemail, recordings and faxes arrive without a name, so the decoded path of the address is
    // used. Names from either source go through the same clean-up and then through targetPath,
    // which refuses separators.
    if (name.isEmpty())
        name = reply->request().url().path(QUrl::FullyDecoded);
    name = util::FileUtil::sanitizeFileName(name);
    // Dropping the last two characters turns "message.wav16" into "message.wav".
    if (name.endsWith(QLatin1String(".wav16")))
        name.chop(2);
    const QString target = targetPath(download->folder, name);
    if (target.isEmpty()) {
        qCWarning(lcFileTransferService) << "Download refused: its name leads out of the download folder";
        warn(tr("Download failed.", "downloadFailed"));
        return;
    }
    download->file->close();
    // Qt's rename does not overwrite. If another file took the name since targetPath looked, it
    // fails and the temporary file is removed as usual.
    if (!download->file->rename(target)) {
        qCDebug(lcFileTransferService)
            << "I/O error" << download->file->errorString() << download->file->error();
        warn(tr("Download failed.", "downloadFailed"));
        return;
    }
    // Only after the rename succeeded: the file object now stands for the saved file and would
    // delete it when the download is destroyed. On the earlier returns automatic removal stays on
    // and clears the partial data.
    download->file->setAutoRemove(false);
    // Temporary files are created readable by their owner only; this gives the saved file the
    // usual rights, 0644 on Unix.
    download->file->setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!QFileInfo::exists(target)) {
        warn(tr("Download failed.", "downloadFailed"));
        return;
    }
    // Exactly one of the two signals is sent for a saved file, and none after a failure.
    if (download->openFile)
        Q_EMIT openFile(target, download->eventId);
    else
        Q_EMIT fileDownloaded(target, download->eventId);
}

} // namespace service
