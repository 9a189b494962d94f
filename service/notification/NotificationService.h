#pragma once

#include "data/call/Phonecall.h"
#include "data/chat/ChatMessage.h"
#include "data/journal/JournalEntry.h"
#include "data/pickup/PickupEntry.h"
#include "data/roster/RosterUser.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "service/fax/PDFFaxJob.h"
#include "service/notification/NotificationKind.h"
#include "service/store/registry/AbstractService.h"

#include <QList>
#include <QMetaObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace service {

class NotificationPresenter;
class NotificationViewState;

// Which events notify: the rules by event, the folding of missed calls of one caller, the
// suppression during a group call or a shared screen, and the user's notification settings. The
// events come from the account's models and the services; what is decided goes to one presenter
// (the client's windows or the desktop's notifications), which tells back what went on its own.
// Before the store is ready everything that announces something is off.
class NotificationService : public AbstractService
{
    Q_OBJECT

public:
    enum class CallNotificationType { Always = 0, DuringRingingOnly = 1, Off = 2 };
    Q_ENUM(CallNotificationType)
    enum class MissedCallNotificationType { AllCalls = 0, DirectCallsOnly = 1, TeamCallsOnly = 2, Off = 3 };
    Q_ENUM(MissedCallNotificationType)

    // The id of the summary of unread chat messages.
    static constexpr const char* unreadMessagesId = "newChatMessagesNotification";

    explicit NotificationService(QObject* parent = nullptr);
    ~NotificationService() override;

    void init() override;

    // The presenter that shows what is decided from now on; what the previous one showed closes.
    // Null: nothing shows.
    void setPresenter(NotificationPresenter* presenter);
    NotificationPresenter* presenter() const { return m_presenter; }
    void setViewState(const NotificationViewState* state) { m_viewState = state; }

    // Closes what is shown and wires the events once (again); deactivate() closes and cuts them.
    void activate();
    void deactivate();
    bool isActive() const { return !m_connections.isEmpty(); }

    // The presenter's notification went on its own.
    void dismissed(const QString& id);
    void close(const QString& id);
    void closeAll();
    // The notifications shown now (as the presenter took them), by id.
    QStringList shownIds() const;
    bool isShown(const QString& id) const;

    // The settings as the store holds them, read again.
    void loadSettings();

    bool messagesEnabled() const { return m_messagesEnabled; }
    void setMessagesEnabled(bool value);
    int callNotificationIndex() const { return m_callNotificationIndex; }
    void setCallNotificationIndex(int value);
    CallNotificationType callNotificationType() const
    {
        return CallNotificationType(m_callNotificationIndex);
    }
    int missedCallNotificationIndex() const { return m_missedCallNotificationIndex; }
    void setMissedCallNotificationIndex(int value);
    MissedCallNotificationType missedCallNotificationType() const
    {
        return MissedCallNotificationType(m_missedCallNotificationIndex);
    }
    bool pickupNotificationEnabled() const { return m_pickupNotificationEnabled; }
    void setPickupNotificationEnabled(bool value);
    int messagesDuration() const { return m_messagesDuration; }
    void setMessagesDuration(int value);
    bool messagetoneEnabled() const { return m_messagetoneEnabled; }
    void setMessagetoneEnabled(bool value);
    bool groupCallNotificationEnabled() const { return m_groupCallNotificationEnabled; }
    void setGroupCallNotificationEnabled(bool value);
    bool notificationsSuppressedGroup() const { return m_notificationsSuppressedGroup; }
    void setNotificationsSuppressedGroup(bool value);
    bool notificationsSuppressedScreenshare() const { return m_notificationsSuppressedScreenshare; }
    void setNotificationsSuppressedScreenshare(bool value);
    bool whatsappNotificationEnabled() const { return m_whatsappNotificationEnabled; }
    void setWhatsappNotificationEnabled(bool value);

    // A group call or a shared screen holds back what would notify, as the settings choose.
    bool notificationsSuppressed() const;

public Q_SLOTS:
    // The events, as the wiring hands them on.
    void onNewChatMessage(QSharedPointer<data::ChatMessage> msg, bool isActive);
    void onNewChatMessages(int messages, int chats);
    void onNewPhonecall(QSharedPointer<data::call::Phonecall> phonecall);
    void onNewConferenceCall();
    void onConferenceClosed();
    void onJournalEntryAdded(QSharedPointer<data::JournalEntry> entry, bool newEntry);
    void onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> entry);
    // A colleague's callback request: a watch of the colleague until the phone is available.
    void onCallbackRequested(QSharedPointer<data::RosterUser> user);
    // Dialling a group closes the notification of its group call.
    void onDialRequested(QSharedPointer<data::RosterItem> item);
    // initiator: the participant who started it ("users/..." or a group member's name).
    void onGroupCallStarted(const QString& initiator);
    void onGroupCallEnded(const QString& groupName);
    void onWhatsappMessages(QList<QSharedPointer<data::WhatsappEntry>> entries);
    void onWhatsappMessage(QSharedPointer<data::WhatsappEntry> entry);
    // A printed document waits to be sent as a fax.
    void onNewPdfFaxJob(service::fax::PDFFaxJobPtr job);

Q_SIGNALS:
    // The server's group-call events, passed on whether the wiring is made or not.
    void groupCallStarted(const QString& initiator);
    void groupCallEnded(const QString& groupName);

    // What goes with a notification besides showing it.
    void toneRequested();
    void attentionRequested();
    // A doorbell rings; participant: its name.
    void doorbellRinging(const QString& participant);

    void configurationChanged();
    void messagetoneEnabledChanged();
    void notificationsSuppressedGroupChanged();
    void notificationsSuppressedScreenshareChanged();
    void whatsappNotificationEnabledChanged();

private:
    struct Shown
    {
        NotificationKind kind = NotificationKind::Generic;
        QString id;
        QVariantMap values;
    };

    // Hands a notification to the presenter; false when nothing showed.
    bool show(NotificationKind kind, const QVariantMap& values);
    // The shown notifications for which match holds.
    QList<Shown*> find(const std::function<bool(const Shown&)>& match);
    void playTone();
    bool groupCallSuppressed() const;
    bool screenShareSuppressed() const;
    bool mainFormActive() const;
    void onCallbackPhoneStateChanged(const QString& name);
    void onStoreStateChanged();
    // Writes a setting to the settings store, where there is one.
    void store(QLatin1String key, bool value);
    void store(QLatin1String key, int value);

    NotificationPresenter* m_presenter = nullptr;
    const NotificationViewState* m_viewState = nullptr;
    QList<Shown> m_shown;
    QList<qint64> m_conferenceCallIds;
    QList<QMetaObject::Connection> m_connections;

    bool m_messagesEnabled = false;
    int m_callNotificationIndex = 0;
    int m_missedCallNotificationIndex = 0;
    bool m_pickupNotificationEnabled = false;
    int m_messagesDuration = 0;
    bool m_messagetoneEnabled = false;
    bool m_groupCallNotificationEnabled = false;
    bool m_notificationsSuppressedGroup = true;
    bool m_notificationsSuppressedScreenshare = true;
    bool m_whatsappNotificationEnabled = true;
};

} // namespace service
