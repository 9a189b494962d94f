#pragma once

#include "ui/controller/AbstractController.h"

#include <QSharedPointer>
#include <QString>

namespace service {
class PlatformService;
class SettingsStore;
class ToastService;
} // namespace service

namespace ui {

// The user's keyboard shortcuts: thirteen actions, each bound to one key sequence in portable text
// form ("Ctrl+Shift+D"), stored per user under "shortcuts~<action>". "disabled" switches an action
// off; an empty sequence means not set (its default comes back at the next load). Ten are shortcuts
// of the main window, which its views bind; "clickToDial", "smartOffhook" and "showWindow" are
// system-wide and go to the platform service. A sequence used twice is reported, not refused.
class ShortcutController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString clickToDial READ clickToDial WRITE setClickToDial NOTIFY clickToDialChanged)
    Q_PROPERTY(QString appMini READ appMini WRITE setAppMini NOTIFY appMiniChanged)
    Q_PROPERTY(QString appNormal READ appNormal WRITE setAppNormal NOTIFY appNormalChanged)
    Q_PROPERTY(QString appExpanded READ appExpanded WRITE setAppExpanded NOTIFY appExpandedChanged)
    Q_PROPERTY(QString dial READ dial WRITE setDial NOTIFY dialChanged)
    Q_PROPERTY(QString closeCurrentConversation READ closeCurrentConversation WRITE
            setCloseCurrentConversation NOTIFY closeCurrentConversationChanged)
    Q_PROPERTY(QString openRoster READ openRoster WRITE setOpenRoster NOTIFY openRosterChanged)
    Q_PROPERTY(QString openJournal READ openJournal WRITE setOpenJournal NOTIFY openJournalChanged)
    Q_PROPERTY(QString openPhonebook READ openPhonebook WRITE setOpenPhonebook NOTIFY openPhonebookChanged)
    Q_PROPERTY(QString openStart READ openStart WRITE setOpenStart NOTIFY openStartChanged)
    Q_PROPERTY(QString openSettings READ openSettings WRITE setOpenSettings NOTIFY openSettingsChanged)
    Q_PROPERTY(QString smartOffhook READ smartOffhook WRITE setSmartOffhook NOTIFY smartOffhookChanged)
    Q_PROPERTY(QString showWindow READ showWindow WRITE setShowWindow NOTIFY showWindowChanged)
    Q_PROPERTY(QString clickToDialDefault READ clickToDialDefault CONSTANT)
    Q_PROPERTY(QString appMiniDefault READ appMiniDefault CONSTANT)
    Q_PROPERTY(QString appNormalDefault READ appNormalDefault CONSTANT)
    Q_PROPERTY(QString appExpandedDefault READ appExpandedDefault CONSTANT)
    Q_PROPERTY(QString dialDefault READ dialDefault CONSTANT)
    Q_PROPERTY(QString closeCurrentConversationDefault READ closeCurrentConversationDefault CONSTANT)
    Q_PROPERTY(QString openRosterDefault READ openRosterDefault CONSTANT)
    Q_PROPERTY(QString openJournalDefault READ openJournalDefault CONSTANT)
    Q_PROPERTY(QString openPhonebookDefault READ openPhonebookDefault CONSTANT)
    Q_PROPERTY(QString openStartDefault READ openStartDefault CONSTANT)
    Q_PROPERTY(QString openSettingsDefault READ openSettingsDefault CONSTANT)
    Q_PROPERTY(QString smartOffhookDefault READ smartOffhookDefault CONSTANT)
    Q_PROPERTY(QString showWindowDefault READ showWindowDefault CONSTANT)

public:
    // The actions in property order.
    enum Action {
        ClickToDial,
        AppMini,
        AppNormal,
        AppExpanded,
        Dial,
        CloseCurrentConversation,
        OpenRoster,
        OpenJournal,
        OpenPhonebook,
        OpenStart,
        OpenSettings,
        SmartOffhook,
        ShowWindow,
        ActionCount
    };

    static const QString DISABLED;
    static const QString CLICK_TO_DIAL_DEFAULT;
    static const QString APP_MINI_DEFAULT;
    static const QString APP_NORMAL_DEFAULT;
    static const QString APP_EXPANDED_DEFAULT;
    static const QString DIAL_DEFAULT;
    static const QString CLOSE_CURRENT_CONVERSATION_DEFAULT;
    static const QString OPEN_ROSTER_DEFAULT;
    static const QString OPEN_JOURNAL_DEFAULT;
    static const QString OPEN_PHONEBOOK_DEFAULT;
    static const QString OPEN_START_DEFAULT;
    static const QString OPEN_SETTINGS_DEFAULT;
    static const QString SMART_OFFHOOK_DEFAULT;
    static const QString SHOW_WINDOW_DEFAULT;

    explicit ShortcutController(QObject* parent = nullptr);
    ~ShortcutController() override;

    void initController() override;

    QString sequence(Action action) const { return m_sequences[action]; }
    // Stores, persists, registers (system-wide actions), checks for conflicts and notifies, also
    // for an unchanged sequence.
    void setSequence(Action action, const QString& sequence);

    QString clickToDial() const { return sequence(ClickToDial); }
    QString appMini() const { return sequence(AppMini); }
    QString appNormal() const { return sequence(AppNormal); }
    QString appExpanded() const { return sequence(AppExpanded); }
    QString dial() const { return sequence(Dial); }
    QString closeCurrentConversation() const { return sequence(CloseCurrentConversation); }
    QString openRoster() const { return sequence(OpenRoster); }
    QString openJournal() const { return sequence(OpenJournal); }
    QString openPhonebook() const { return sequence(OpenPhonebook); }
    QString openStart() const { return sequence(OpenStart); }
    QString openSettings() const { return sequence(OpenSettings); }
    QString smartOffhook() const { return sequence(SmartOffhook); }
    QString showWindow() const { return sequence(ShowWindow); }
    void setClickToDial(const QString& sequence) { setSequence(ClickToDial, sequence); }
    void setAppMini(const QString& sequence) { setSequence(AppMini, sequence); }
    void setAppNormal(const QString& sequence) { setSequence(AppNormal, sequence); }
    void setAppExpanded(const QString& sequence) { setSequence(AppExpanded, sequence); }
    void setDial(const QString& sequence) { setSequence(Dial, sequence); }
    void setCloseCurrentConversation(const QString& sequence)
    {
        setSequence(CloseCurrentConversation, sequence);
    }
    void setOpenRoster(const QString& sequence) { setSequence(OpenRoster, sequence); }
    void setOpenJournal(const QString& sequence) { setSequence(OpenJournal, sequence); }
    void setOpenPhonebook(const QString& sequence) { setSequence(OpenPhonebook, sequence); }
    void setOpenStart(const QString& sequence) { setSequence(OpenStart, sequence); }
    void setOpenSettings(const QString& sequence) { setSequence(OpenSettings, sequence); }
    void setSmartOffhook(const QString& sequence) { setSequence(SmartOffhook, sequence); }
    void setShowWindow(const QString& sequence) { setSequence(ShowWindow, sequence); }

    // The built-in defaults, for resetting one row of the settings view.
    QString clickToDialDefault() const { return CLICK_TO_DIAL_DEFAULT; }
    QString appMiniDefault() const { return APP_MINI_DEFAULT; }
    QString appNormalDefault() const { return APP_NORMAL_DEFAULT; }
    QString appExpandedDefault() const { return APP_EXPANDED_DEFAULT; }
    QString dialDefault() const { return DIAL_DEFAULT; }
    QString closeCurrentConversationDefault() const { return CLOSE_CURRENT_CONVERSATION_DEFAULT; }
    QString openRosterDefault() const { return OPEN_ROSTER_DEFAULT; }
    QString openJournalDefault() const { return OPEN_JOURNAL_DEFAULT; }
    QString openPhonebookDefault() const { return OPEN_PHONEBOOK_DEFAULT; }
    QString openStartDefault() const { return OPEN_START_DEFAULT; }
    QString openSettingsDefault() const { return OPEN_SETTINGS_DEFAULT; }
    QString smartOffhookDefault() const { return SMART_OFFHOOK_DEFAULT; }
    QString showWindowDefault() const { return SHOW_WINDOW_DEFAULT; }

    // The sequence in the platform's native text form, as the menus show it.
    Q_INVOKABLE QString sequenceToNative(const QString& sequence) const;
    // The portable text of a key pressed with its modifiers (a key event's key and modifiers), as
    // the settings view records a new sequence; empty for a modifier alone or an unknown key.
    Q_INVOKABLE QString sequenceFromKey(int key, int modifiers) const;
    // Deletes every stored shortcut and loads the defaults.
    Q_INVOKABLE void resetAll();

Q_SIGNALS:
    void clickToDialChanged();
    void appMiniChanged();
    void appNormalChanged();
    void appExpandedChanged();
    void dialChanged();
    void closeCurrentConversationChanged();
    void openRosterChanged();
    void openJournalChanged();
    void openPhonebookChanged();
    void openStartChanged();
    void openSettingsChanged();
    void smartOffhookChanged();
    void showWindowChanged();

private Q_SLOTS:
    void onConnecting();

private:
    void registerSystemWide(Action action);
    void checkConflicts();
    void notify(Action action);

    QString m_sequences[ActionCount];
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::PlatformService> m_platform;
    QSharedPointer<service::ToastService> m_toastService;
};

} // namespace ui
