#pragma once

#include "data/toast/ToastQmlProxy.h"
#include "ui/controller/AbstractController.h"

#include <QRect>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace util::ui {
class Callback;
}

namespace ui {

// The controller of the main window and the hub of view navigation. It keeps what outlives single
// views: the window geometry and its screen (stored one second after the last change), the width
// class ("miniMode", "normalMode", "expandedMode") and the view of the main column with a history
// for back navigation. It decides which top-level pane the window shows while the account logs in,
// synchronises or fails to open its store. Views and other controllers ask for views, popups and
// focus through its request signals, which the main window and its layout carry out.
class MainFormController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(int xPosition READ xPosition WRITE setXPosition NOTIFY xPositionChanged)
    Q_PROPERTY(int yPosition READ yPosition WRITE setYPosition NOTIFY yPositionChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(bool mainFormActive READ mainFormActive WRITE setMainFormActive NOTIFY mainFormActiveChanged)
    Q_PROPERTY(bool mainFormMinimized READ mainFormMinimized WRITE setMainFormMinimized NOTIFY
            mainFormMinimizedChanged)
    Q_PROPERTY(QString currentView READ currentView WRITE setCurrentView NOTIFY currentViewChanged)
    Q_PROPERTY(QString appState READ appState NOTIFY appStateChanged)
    Q_PROPERTY(QString layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(int footerHeight READ footerHeight NOTIFY footerHeightChanged)
    Q_PROPERTY(bool callButtonsBlocked READ callButtonsBlocked NOTIFY callButtonsBlockedChanged)
    Q_PROPERTY(int col1Width READ col1Width WRITE setCol1Width NOTIFY col1WidthChanged)
    Q_PROPERTY(int col2Width READ col2Width WRITE setCol2Width NOTIFY col2WidthChanged)
    Q_PROPERTY(int settingsBoxWidth READ settingsBoxWidth NOTIFY settingsBoxWidthChanged)

public:
    explicit MainFormController(QObject* parent = nullptr);
    ~MainFormController() override;

    void configure() override;
    void stop() override;
    void initController() override;

    int xPosition() const;
    int yPosition() const;
    int width() const;
    int height() const;
    void setXPosition(int x);
    void setYPosition(int y);
    void setWidth(int width);
    void setHeight(int height);
    bool mainFormActive() const;
    void setMainFormActive(bool active);
    bool mainFormMinimized() const;
    void setMainFormMinimized(bool shown);
    QString currentView() const;
    void setCurrentView(const QString& view);
    QString appState() const;
    QString layout() const;
    void setLayout(const QString& layout);
    int footerHeight() const;
    bool callButtonsBlocked() const;
    int col1Width() const;
    void setCol1Width(int width);
    int col2Width() const;
    void setCol2Width(int width);
    int settingsBoxWidth() const;

    // The history of views, oldest first (for tests and the views' debugging).
    QStringList history() const;

    Q_INVOKABLE bool isMainFormVisible() const;
    // The number handed to the dial field that no call view has taken yet (the view made next takes
    // it); empty from then on.
    Q_INVOKABLE QString takeDialpadNumber();

public Q_SLOTS:
    void goBack();
    void pushToHistoryStack(const QString& view);
    void resetHistoryStack();
    // Shows the pane the account's state requires, else the main layout with the view (the current
    // one when empty).
    void openMainLayout(const QString& view = QString());
    void onChatViewActiveChanged();
    void onUpdateFooterHeight(int height);
    void onShowMainForm();
    void hideMainForm();
    void setOverrideCursor(Qt::CursorShape cursor);
    void restoreOverrideCursor();

    // Popups opened by path.
    void openChangePasswordPopup();
    void openActionPopup();
    void startPairing(const QString& deviceName);
    void configureBlf();
    void configureProfile();
    void configureProfileAction();
    void configureProfileTimeTrigger();
    void selectProfileActionType(bool activateAction);
    void selectProfileTriggerType();
    void openUnpairRequest(const QString& deviceName);
    void openRequest(const QString& title, const QString& question, util::ui::Callback* callback);
    // The toast's details popup with the toast's options as its properties: the popup that its
    // options name ("detailsPopupPath"), or detailsPopupPath where one is given.
    void openToastPopup(const data::ui::ToastQmlProxy& toast, const QString& detailsPopupPath = QString());
    // Opens what a resource name of the server denotes: a chat, a team, a phonebook entry, an
    // extension switch or a doorbell.
    void openRosterEntry(const QString& name);

    // The call view and the inner call view it shows.
    void openCall();
    void openCurrentCall();
    // Puts the number into the dial field of the call view, for the user to dial.
    void copyNumberToDialpad(const QString& number);
    // Shows the window with the number in the dial field: a number from outside waits for the user.
    void fillDialField(const QString& number);

    // Hands a link to the desktop; only the schemes http, https, mailto, tel, callto and quvera.
    Q_INVOKABLE void openUrlExternally(const QString& target);
    // Opens a link in a message from others (a chat, a WhatsApp message, their notifications):
    // http, https and mailto on the desktop, tel on the dial pad. Any other scheme opens nothing
    // and gives false.
    Q_INVOKABLE bool openMessageLink(const QString& link);
    Q_INVOKABLE void restartApplication();
    Q_INVOKABLE void restartCallButtonsCooldownTimer();
    // Carries out one of the system-wide shortcut actions ("smartOffhook", "showWindow",
    // "clickToDial"), pressed system-wide or in the window: smart off-hook takes a ringing call,
    // ends a connected one, else shows the call view; show window hides the active window or
    // brings it up; click to dial dials the number in the selected text (the clipboard where the
    // system has no selection).
    Q_INVOKABLE void runShortcutAction(const QString& actionName);

Q_SIGNALS:
    void xPositionChanged();
    void yPositionChanged();
    void widthChanged();
    void heightChanged();
    void mainFormActiveChanged();
    void mainFormMinimizedChanged();
    void currentViewChanged();
    void appStateChanged();
    void layoutChanged();
    void footerHeightChanged();
    void callButtonsBlockedChanged();
    void col1WidthChanged();
    void col2WidthChanged();
    void settingsBoxWidthChanged();

    // Layout and pane requests.
    void loadLoginPane();
    void loadMainLayout(bool force = false);
    void loadWrongCredentials();
    void loadClientInitializationPane();
    void loadClientSynchronizationPane();
    void loadStoreFailedPane();

    // View requests.
    void openView(const QString& view, const QString& payload = QString());
    void openStart(bool forceFocus = false);
    void openJournal();
    void openJournalDetails(bool fromJournalDetails = false);
    void openWhatsappDetails();
    void openPhonebook();
    void openTeamView();
    // A team was opened from the roster (openRosterEntry), before its view opens.
    void teamOpened(const QString& name);
    void openSearch(const QString& text);
    void openExtensionSwitchDetails();
    void scrollToMessage(int index);
    void selectFaxFile(const QString& faxNumber = QString());
    void openStatusMenu();
    void back();

    // Settings.
    void openSettings(const QString& section = QString());
    void closeSettings();
    void settingsClosed();

    // Drawers and popups.
    void openPopup(const QString& popupPath, const QVariantMap& options = QVariantMap(),
        util::ui::Callback* callback = nullptr);
    void closePopup();
    void openToastDetails(const data::ui::ToastQmlProxy& toast, const QVariantMap& options = QVariantMap());
    void openSelectOutboundRule();

    // Call views.
    void insertNumberToDialpad(const QString& number);
    void insertNumberToAddNewCallDialpad(const QString& number);

    // Window.
    void showMainForm();

private Q_SLOTS:
    void onSavePosition();

private:
    struct Private;

    void initMainForm();
    void calculateAppState();
    void updateActiveScreen();
    void restartSavePositionTimer();
    void onConnectionStateChanged();
    void onStoreStateChanged();
    void onStoreReady();
    void onGlobalShortcutPressed(const QString& actionName);
    void clickToDial();
    void setFooterFrom(int height);

    std::unique_ptr<Private> d;
};

} // namespace ui
