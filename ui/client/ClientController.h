#pragma once

#include "ui/controller/AbstractController.h"
#include "util/file/FileTransferInfo.h"

#include <QList>
#include <QLocale>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

class QTranslator;

namespace data {
class ChatMessage;
}

namespace service {
class FileTransferService;
class SettingsStore;
} // namespace service

namespace ui {

class ChatController;
class MainFormController;
class ToastController;

// The client-wide controller behind the general settings page: the interface language, the
// download, fax and upload folders, two display preferences, opening files or their folders with
// the desktop, the saved-file toast, the hand-over of shared files or text to a chat, the
// clipboard and the feedback address. It mirrors the environment's initialised
// flag into the settings and starts the clean-up worker 30 s after the store became ready.
class ClientController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(
        QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY currentLanguageChanged)
    // The languages the settings offer: [{ code, name }], in the supported order.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString downloadFolder READ downloadFolder WRITE setDownloadFolder NOTIFY configurationChanged)
    Q_PROPERTY(QString faxFolder READ faxFolder WRITE setFaxFolder NOTIFY configurationChanged)
    Q_PROPERTY(QString filetransferUploadFolder READ filetransferUploadFolder WRITE
            setFiletransferUploadFolder NOTIFY configurationChanged)
    Q_PROPERTY(QString displayDownloadFolder READ displayDownloadFolder NOTIFY configurationChanged)
    Q_PROPERTY(bool showAdvancedSettings READ showAdvancedSettings WRITE setShowAdvancedSettings NOTIFY
            showAdvancedSettingsChanged)
    Q_PROPERTY(bool scrollInertiaReduced READ scrollInertiaReduced WRITE setScrollInertiaReduced NOTIFY
            scrollInertiaReducedChanged)

public:
    static const QStringList SUPPORTED_LANGUAGES;
    // The supported languages whose translation is complete, as the build names them
    // (resources/translations/complete-languages.txt).
    static const QStringList COMPLETE_LANGUAGES;

    explicit ClientController(QObject* parent = nullptr);
    // A controller that takes the given languages for complete (tests).
    explicit ClientController(const QStringList& completeLanguages, QObject* parent = nullptr);
    ~ClientController() override;

    void initController() override;

    // The language of the system's interface languages (tags with "-") that the client supports,
    // "en" when none.
    static QString detectLanguage(const QStringList& uiLanguages);
    // The same among the given languages.
    static QString detectLanguage(const QStringList& uiLanguages, const QStringList& languages);
    // The supported languages that are complete, in the supported order; English always. A language
    // that cannot be translated whole is neither offered nor used.
    static QStringList offeredLanguages(const QStringList& completeLanguages);
    // The locale of dates, times and numbers in the given language: the system's own where the
    // system speaks that language (its formats stay the user's), else the language with the
    // system's region where Qt knows the pair (English in Germany: en_DE), else the language's own.
    static QLocale localeFor(const QString& language, const QLocale& system);
    // The language's name in the language itself, as the settings list it.
    static QString languageName(const QString& language);

    QVariantList languages() const;

    QString currentLanguage() const { return m_currentLanguage; }
    // Stores the language and asks for a restart; the translation changes at the next start.
    void setCurrentLanguage(const QString& language);
    QString downloadFolder();
    void setDownloadFolder(const QString& folder);
    QString faxFolder();
    void setFaxFolder(const QString& folder);
    QString filetransferUploadFolder();
    void setFiletransferUploadFolder(const QString& folder);
    QString displayDownloadFolder() const;
    bool showAdvancedSettings() const { return m_showAdvancedSettings; }
    void setShowAdvancedSettings(bool show);
    bool scrollInertiaReduced() const { return m_scrollInertiaReduced; }
    void setScrollInertiaReduced(bool reduced);

    // Files or text that the platform hands to the client, waiting for a chat to be chosen.
    void handleOpenFiles(const QString& json);
    void handleOpenFiles(const QList<util::FileTransferInfo>& files);
    void handleOpenText(const QString& text);
    QList<util::FileTransferInfo> pendingFiles() const { return m_pendingFiles; }
    QString pendingText() const { return m_pendingText; }

    Q_INVOKABLE QString createUuid() const;
    Q_INVOKABLE QUrl createFeedbackUrl() const;
    Q_INVOKABLE void copyTextToClipboard(const QString& text, bool showToast = true);
    Q_INVOKABLE void simulateConnectionFailure();
    Q_INVOKABLE void startFileTransferForFileOpenedWith(const QString& target);

    // Tests shorten the delay of the clean-up after the store became ready.
    void setCleanUpDelay(int ms) { m_cleanUpDelayMs = ms; }

public Q_SLOTS:
    void onConnecting();
    void onOpenFile(const QString& file, const QString& eventId);
    void onFileDownloaded(const QString& file, const QString& eventId);
    void doOpenFile(const QUrl& fileUrl);
    void doOpenFolder(const QUrl& fileUrl);
    void doOpenFileForChatMessage(data::ChatMessage* msg);
    void doOpenFolderForChatMessage(data::ChatMessage* msg);

Q_SIGNALS:
    void configurationChanged();
    void currentLanguageChanged();
    void showAdvancedSettingsChanged();
    void scrollInertiaReducedChanged();
    // A clean-up run has finished (its worker and thread are on their way out).
    void cleanUpFinished();

private:
    void openFileOrParentFolder(const QUrl& url);
    // Downloads the message's file, then runs next on the message again.
    void downloadThen(data::ChatMessage* msg, void (ClientController::*next)(data::ChatMessage*));
    // The folder, or empty (and the setting deleted) when it is no existing directory.
    QString readFolder(const QString& folder, void (ClientController::*setter)(const QString&));
    bool writeFolder(QString& folder, const QString& key, const QString& value);
    void startCleanUp();

    QStringList m_offeredLanguages;
    QString m_currentLanguage;
    QTranslator* m_translator = nullptr;
    QString m_downloadFolder;
    QString m_faxFolder;
    QString m_uploadFolder;
    bool m_showAdvancedSettings = false;
    bool m_scrollInertiaReduced = false;
    QTimer m_cleanUpTimer;
    int m_cleanUpDelayMs = 30000;
    QList<util::FileTransferInfo> m_pendingFiles;
    QString m_pendingText;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<ToastController> m_toastController;
    QSharedPointer<service::FileTransferService> m_fileTransferService;
    QSharedPointer<ChatController> m_chatController;
    QSharedPointer<MainFormController> m_mainFormController;
};

} // namespace ui
