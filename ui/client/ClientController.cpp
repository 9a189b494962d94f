#include "ui/client/ClientController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/toast/Toast.h"
#include "platform/factory/Platform.h"
#include "service/chat/FileTransferService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/chat/ChatController.h"
#include "ui/client/CleanUpWorker.h"
#include "ui/main/MainFormController.h"
#include "ui/toast/ToastController.h"
#include "util/file/FileUtil.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>
#include <QTranslator>
#include <QUrlQuery>
#include <QUuid>

Q_LOGGING_CATEGORY(lcClientController, "controller.ClientController")

namespace ui {

namespace {

const QString FALLBACK_LANGUAGE = QStringLiteral("en");
const QString SELECT_TARGET_VIEW = QStringLiteral("SelectFileTransferTargetView");
// The feedback form, in German and in English; configuration of this build.
const QString FEEDBACK_URL_DE = QStringLiteral("https://feedback.quvera.net/de");
const QString FEEDBACK_URL = QStringLiteral("https://feedback.quvera.net/en");

QString fileUrlText(const QString& localPath)
{
    return QUrl::fromLocalFile(localPath).toString();
}

// A URL given as "file:" kept as it is, anything else taken as a local path.
QUrl asFileUrl(const QUrl& url)
{
    if (url.scheme() == QLatin1String("file"))
        return url;
    return QUrl::fromLocalFile(url.toString());
}

} // namespace

const QStringList ClientController::SUPPORTED_LANGUAGES { QStringLiteral("de"), QStringLiteral("en"),
    QStringLiteral("fr"), QStringLiteral("nl"), QStringLiteral("it"), QStringLiteral("es") };

const QStringList ClientController::COMPLETE_LANGUAGES
    = QString::fromLatin1(QV_COMPLETE_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);

ClientController::ClientController(QObject* parent)
    : ClientController(COMPLETE_LANGUAGES, parent)
{ }

ClientController::ClientController(const QStringList& completeLanguages, QObject* parent)
    : AbstractController(parent)
    , m_offeredLanguages(offeredLanguages(completeLanguages))
{ }

ClientController::~ClientController() = default;

QString ClientController::detectLanguage(const QStringList& uiLanguages)
{
    return detectLanguage(uiLanguages, SUPPORTED_LANGUAGES);
}

QString ClientController::detectLanguage(const QStringList& uiLanguages, const QStringList& languages)
{
    for (const QString& tag : uiLanguages) {
        const QString language = tag.size() >= 3 ? tag.left(2) : tag;
        if (languages.contains(language))
            return language;
    }
    return FALLBACK_LANGUAGE;
}

QStringList ClientController::offeredLanguages(const QStringList& completeLanguages)
{
    QStringList offered;
    for (const QString& language : SUPPORTED_LANGUAGES) {
        if (language == FALLBACK_LANGUAGE || completeLanguages.contains(language))
            offered.append(language);
    }
    return offered;
}

QLocale ClientController::localeFor(const QString& language, const QLocale& system)
{
    const QLocale::Language wanted = QLocale(language).language();
    if (system.language() == wanted)
        return system;
    return QLocale(wanted, system.territory());
}

QString ClientController::languageName(const QString& language)
{
    static const QHash<QString, QString> names { { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
        { QStringLiteral("nl"), QStringLiteral("Nederlands") },
        { QStringLiteral("it"), QStringLiteral("Italiano") },
        { QStringLiteral("es"), QStringLiteral("Español") } };
    return names.value(language, language);
}

QVariantList ClientController::languages() const
{
    QVariantList list;
    for (const QString& language : m_offeredLanguages)
        list.append(QVariantMap {
            { QStringLiteral("code"), language }, { QStringLiteral("name"), languageName(language) } });
    return list;
}

void ClientController::initController()
{
    service::Registry* registry = getRegistry();
    m_settings = registry->get<service::SettingsStore>();
    m_toastController = registry->get<ToastController>();
    m_fileTransferService = registry->get<service::FileTransferService>();
    m_mainFormController = registry->get<MainFormController>();
    m_chatController = registry->get<ChatController>();

    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState().value() == data::Account::ConnectionConnecting)
            onConnecting();
    });

    const QString detected = detectLanguage(QLocale::system().uiLanguages(), m_offeredLanguages);
    m_currentLanguage
        = m_settings->getValue(QString(), QString(service::keys::languageSuffix), QString(), detected)
              .toString();
    if (!m_offeredLanguages.contains(m_currentLanguage)) {
        // The stored choice stays: the language is used once its translation is complete.
        qCInfo(lcClientController).noquote()
            << "The translation of" << m_currentLanguage << "is not complete, the client starts in English";
        m_currentLanguage = FALLBACK_LANGUAGE;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty("QV_LANGUAGE", m_currentLanguage);
    // Dates, times and numbers in the views (Qt.locale()) and in the controllers (QLocale()) follow
    // the language; the twelve-hour clock of the profiles' triggers too.
    const QLocale locale = localeFor(m_currentLanguage, QLocale::system());
    QLocale::setDefault(locale);
    account()->environment()->setAmPm(
        locale.timeFormat(QLocale::LongFormat).contains(QLatin1String("AP"), Qt::CaseInsensitive));

    m_translator = new QTranslator(this);
    if (m_translator->load(QStringLiteral("client_") + m_currentLanguage, QStringLiteral(":/locale/"))) {
        QCoreApplication::installTranslator(m_translator);
    } else {
        const QString text = QStringLiteral("Could not load translation for language: ") + m_currentLanguage;
        qCCritical(lcClientController).noquote() << text;
        m_toastController->error(
            lcClientController(), text, QString(), data::ui::Toast::DefaultDuration, false);
    }

    m_cleanUpTimer.setSingleShot(true);
    connect(&m_cleanUpTimer, &QTimer::timeout, this, &ClientController::startCleanUp);
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() != data::Account::StoreReady)
            return;
        m_cleanUpTimer.setInterval(m_cleanUpDelayMs);
        m_cleanUpTimer.start();
    });

    connect(m_fileTransferService.data(), &service::FileTransferService::openFile, this,
        &ClientController::onOpenFile);
    connect(m_fileTransferService.data(), &service::FileTransferService::fileDownloaded, this,
        &ClientController::onFileDownloaded);
    connect(account()->environment(), &data::Environment::isInitializedChanged, this, [this] {
        m_settings->setBool(service::keys::clientIsInitialized, account()->environment()->isInitialized());
    });
}

void ClientController::onConnecting()
{
    const QString home = QDir::homePath();
    m_downloadFolder = m_settings->getValueAsString(service::keys::clientDownloadFolder, QString());
    if (m_downloadFolder.isEmpty())
        m_downloadFolder = fileUrlText(util::FileUtil::desktopDownloadFolder());
    m_faxFolder = m_settings->getValueAsString(service::keys::clientFaxFolder, fileUrlText(home));
    m_uploadFolder
        = m_settings->getValueAsString(service::keys::clientFiletransferUploadFolder, fileUrlText(home));
    m_showAdvancedSettings = m_settings->getValueAsBool(service::keys::clientShowAdvancedSettings, false);
    m_scrollInertiaReduced = m_settings->getValueAsBool(service::keys::flickableScrollInertiaReduced, false);
    Q_EMIT scrollInertiaReducedChanged();
    Q_EMIT showAdvancedSettingsChanged();
    Q_EMIT configurationChanged();
}

void ClientController::setCurrentLanguage(const QString& language)
{
    m_currentLanguage = language;
    m_settings->setString(service::keys::languageSuffix, language);
    Q_EMIT currentLanguageChanged();
    m_toastController->addRestartToast(tr("Please restart the client to change the language."));
}

QString ClientController::readFolder(const QString& folder, void (ClientController::*setter)(const QString&))
{
    const QString path = util::FileUtil::toLocalPath(folder);
    if (!QFileInfo(path).isDir()) {
        (this->*setter)(QString());
        return QString();
    }
    return folder;
}

bool ClientController::writeFolder(QString& folder, const QString& key, const QString& value)
{
    if (value == folder)
        return false;
    folder = value;
    // An empty text deletes the key, so that the default comes back at the next connection.
    m_settings->setString(key, value);
    Q_EMIT configurationChanged();
    return true;
}

QString ClientController::downloadFolder()
{
    if (m_downloadFolder.isEmpty() || QFileInfo(util::FileUtil::toLocalPath(m_downloadFolder)).isDir())
        return m_downloadFolder;
    // A chosen folder that is gone loses its setting; the desktop's download folder, made when
    // missing, takes its place.
    m_settings->setString(service::keys::clientDownloadFolder, QString());
    m_downloadFolder = fileUrlText(util::FileUtil::desktopDownloadFolder());
    Q_EMIT configurationChanged();
    return m_downloadFolder;
}

void ClientController::setDownloadFolder(const QString& folder)
{
    writeFolder(m_downloadFolder, service::keys::clientDownloadFolder, folder);
}

QString ClientController::faxFolder()
{
    return readFolder(m_faxFolder, &ClientController::setFaxFolder);
}

void ClientController::setFaxFolder(const QString& folder)
{
    writeFolder(m_faxFolder, service::keys::clientFaxFolder, folder);
}

QString ClientController::filetransferUploadFolder()
{
    return readFolder(m_uploadFolder, &ClientController::setFiletransferUploadFolder);
}

void ClientController::setFiletransferUploadFolder(const QString& folder)
{
    writeFolder(m_uploadFolder, service::keys::clientFiletransferUploadFolder, folder);
}

QString ClientController::displayDownloadFolder() const
{
    return QDir::toNativeSeparators(util::FileUtil::toLocalPath(m_downloadFolder));
}

void ClientController::setShowAdvancedSettings(bool show)
{
    if (show == m_showAdvancedSettings)
        return;
    m_showAdvancedSettings = show;
    m_settings->setBool(service::keys::clientShowAdvancedSettings, show);
    Q_EMIT showAdvancedSettingsChanged();
}

void ClientController::setScrollInertiaReduced(bool reduced)
{
    if (reduced == m_scrollInertiaReduced)
        return;
    m_scrollInertiaReduced = reduced;
    m_settings->setBool(service::keys::flickableScrollInertiaReduced, reduced);
    Q_EMIT scrollInertiaReducedChanged();
}

void ClientController::openFileOrParentFolder(const QUrl& url)
{
    const QString suffix = QFileInfo(url.fileName(QUrl::FullyDecoded)).suffix();
    if (!util::FileUtil::suffixIsOnOpenWhitelist(suffix)) {
        doOpenFolder(url);
        return;
    }
    if (!platform::openWithDesktop(asFileUrl(url)))
        qCCritical(lcClientController) << "Can't open file";
}

void ClientController::doOpenFile(const QUrl& fileUrl)
{
    if (fileUrl.isValid())
        openFileOrParentFolder(fileUrl);
}

void ClientController::doOpenFolder(const QUrl& fileUrl)
{
    const QUrl url = asFileUrl(fileUrl);
    if (!url.isValid())
        return;
    const QString text = url.toString();
    const QUrl folder(text.left(text.lastIndexOf(QLatin1Char('/'))));
    if (!platform::openWithDesktop(folder))
        qCCritical(lcClientController).noquote() << "Can't open folder" << folder.toString();
}

void ClientController::onOpenFile(const QString& file, const QString& eventId)
{
    if (!eventId.isEmpty()) {
        qCDebug(lcClientController) << "Ignoring file open request, event id is not empty";
        return;
    }
    qCDebug(lcClientController).noquote()
        << "Try to open file" << file << "with default application or its parent folder";
    openFileOrParentFolder(QUrl(file));
}

void ClientController::onFileDownloaded(const QString& file, const QString& eventId)
{
    if (!eventId.isEmpty()) {
        qCDebug(lcClientController) << "Ignoring file downloaded toast request, event id is not empty";
        return;
    }
    m_toastController->addCustomToast(lcClientController(), data::ui::Toast::Success,
        tr("Saved file %1").arg(QFileInfo(file).fileName()), data::ui::Toast::Permanent,
        QStringLiteral("qvComponents/FileToast.qml"), QStringLiteral("downloadedFile") + file,
        { { QStringLiteral("fileUrl"), QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) } }, false);
}

void ClientController::doOpenFileForChatMessage(data::ChatMessage* msg)
{
    if (!msg)
        return;
    const QString local = msg->localFile();
    if (!local.isEmpty() && QFileInfo::exists(local)) {
        const QUrl url = QUrl::fromLocalFile(local);
        if (url.isValid())
            openFileOrParentFolder(url);
        return;
    }
    downloadThen(msg, &ClientController::doOpenFileForChatMessage);
}

void ClientController::doOpenFolderForChatMessage(data::ChatMessage* msg)
{
    if (!msg)
        return;
    const QString local = msg->localFile();
    if (!local.isEmpty() && QFileInfo::exists(local)) {
        doOpenFolder(QUrl(local));
        return;
    }
    downloadThen(msg, &ClientController::doOpenFolderForChatMessage);
}

void ClientController::downloadThen(
    data::ChatMessage* msg, void (ClientController::*next)(data::ChatMessage*))
{
    const QPointer<data::ChatMessage> message(msg);
    m_chatController->downloadAsset(msg, true);
    // The context object ends the connection once the download of this message has arrived.
    auto* context = new QObject(this);
    connect(m_fileTransferService.data(), &service::FileTransferService::openFile, context,
        [this, message, context, next](const QString& file, const QString& eventId) {
            if (!message || eventId != message->eventId())
                return;
            context->deleteLater();
            message->setLocalFile(file);
            (this->*next)(message.data());
        });
}

void ClientController::handleOpenFiles(const QString& json)
{
    m_pendingFiles.clear();
    if (json.isEmpty())
        return;
    const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        const QString uri = object.value(QStringLiteral("fileUri")).toString();
        const QString displayName = object.value(QStringLiteral("fileDisplayName")).toString();
        const QString decoded = QUrl::fromPercentEncoding(uri.toLocal8Bit());
        const QString path
            = decoded.startsWith(QLatin1String("file:")) ? QUrl(decoded).toLocalFile() : decoded;
        const util::FileTransferInfo info
            = util::FileUtil::prepareFileForTransfer(path, QString(), displayName, false);
        const bool regularFile = !info.localFilePath.isEmpty() && QFileInfo(info.localFilePath).isFile();
        const bool inMemory = info.localFilePath.isEmpty() && !info.previewImage.isEmpty()
            && !info.scaledAndCompressedImage.isEmpty();
        if (regularFile || inMemory)
            m_pendingFiles << info;
    }
    if (!m_pendingFiles.isEmpty())
        m_mainFormController->openMainLayout(SELECT_TARGET_VIEW);
}

void ClientController::handleOpenFiles(const QList<util::FileTransferInfo>& files)
{
    m_pendingText.clear();
    m_pendingFiles = files;
    if (!files.isEmpty())
        m_mainFormController->openMainLayout(SELECT_TARGET_VIEW);
}

void ClientController::handleOpenText(const QString& text)
{
    m_pendingText.clear();
    m_pendingFiles.clear();
    if (text.isEmpty())
        return;
    m_pendingText = text;
    m_mainFormController->openMainLayout(SELECT_TARGET_VIEW);
}

void ClientController::startFileTransferForFileOpenedWith(const QString& target)
{
    data::Conversation* conversation = account()->conversation();
    if (!m_pendingFiles.isEmpty()) {
        m_chatController->openConversation(target, -1);
        // The files wait in the chat's own list of files to send, where its view shows them. The
        // copies in the user directory belong to uploads in the queue and stay.
        QList<util::FileTransferInfo> files = std::exchange(m_pendingFiles, {});
        for (util::FileTransferInfo& file : files)
            file.targetName = target;
        conversation->handleFilePaste(files);
        return;
    }
    if (!m_pendingText.isEmpty()) {
        m_chatController->openConversation(target, -1);
        conversation->setText(target, m_pendingText);
        m_pendingText.clear();
        return;
    }
    m_toastController->warning(lcClientController(),
        tr("Something went wrong, no files/text were given to send."), QString(),
        data::ui::Toast::DefaultDuration);
}

QString ClientController::createUuid() const
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

QUrl ClientController::createFeedbackUrl() const
{
    QUrl url(m_currentLanguage == QLatin1String("de") ? FEEDBACK_URL_DE : FEEDBACK_URL);
    QUrlQuery query;
    query.addQueryItem(
        QStringLiteral("clientid"), service::SettingsStore::installationId().toString(QUuid::WithBraces));
    url.setQuery(query);
    return url;
}

void ClientController::copyTextToClipboard(const QString& text, bool showToast)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    if (showToast) {
        m_toastController->info(lcClientController(), tr("Copied to clipboard"),
            QStringLiteral("CopiedToClipboard"), data::ui::Toast::DefaultDuration);
    }
}

void ClientController::simulateConnectionFailure()
{
    qCWarning(lcClientController) << "Simulating connection failure";
}

void ClientController::startCleanUp()
{
    auto* thread = new QThread();
    auto* worker = new CleanUpWorker();
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &CleanUpWorker::run);
    // The worker goes in its own thread's last deferred deletions, the thread from the main thread.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, thread] {
        thread->deleteLater();
        Q_EMIT cleanUpFinished();
    });
    connect(worker, &CleanUpWorker::cleanupDone, this, [thread] {
        qCDebug(lcClientController) << "Stopping clean up worker";
        thread->quit();
    });
    thread->start(QThread::InheritPriority);
}

} // namespace ui
