#pragma once

#include "data/call/Phonecall.h"
#include "data/chat/ChatMessage.h"
#include "data/journal/JournalEntry.h"
#include "data/pickup/PickupEntry.h"
#include "data/roster/RosterUser.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "ui/controller/AbstractController.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace ui {

using ChatMessagePtr = QSharedPointer<data::ChatMessage>;
using PhonecallPtr = QSharedPointer<data::call::Phonecall>;
using JournalEntryPtr = QSharedPointer<data::JournalEntry>;
using RosterUserPtr = QSharedPointer<data::RosterUser>;
using WhatsappEntryPtr = QSharedPointer<data::WhatsappEntry>;

// The events that can raise a notification, each turned into one virtual operation. The wiring is
// made by activate() and cut by deactivate(); a subclass decides what to show.
class AbstractNotificationController : public ui::AbstractController
{
    Q_OBJECT

public:
    explicit AbstractNotificationController(QObject* parent = nullptr);

    void initController() override;

Q_SIGNALS:
    // The notification service's group-call events, passed on whether the wiring is made or not.
    void groupCallStarted(const QString& initiator);
    void groupCallEnded(const QString& groupName);

public Q_SLOTS:
    virtual void onWhatsappMessage(WhatsappEntryPtr entry) = 0;
    virtual void onWhatsappMessages(QList<WhatsappEntryPtr> entries) = 0;

protected Q_SLOTS:
    virtual void activate();
    virtual void deactivate();
    virtual void closeAllNotifications() = 0;
    virtual void onNewChatMessage(ChatMessagePtr msg, bool isActive) = 0;
    virtual void onNewChatMessages(int messages, int chats) = 0;
    virtual void onNewPhonecall(PhonecallPtr phonecall) = 0;
    virtual void onActiveCallChanged();
    virtual void onJournalEntryAdded(JournalEntryPtr journalEntry, bool newEntry) = 0;
    virtual void onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry) = 0;
    // A colleague's callback request; a roster entry's dial request.
    virtual void onCallbackRequested(RosterUserPtr user) = 0;
    virtual void onDialRequested(QSharedPointer<data::RosterItem> item) = 0;
    virtual void onNewConferenceCall() = 0;
    // initiator: the participant who started the call; groupName: the group whose call ended.
    virtual void onGroupCallStarted(const QString& initiator) = 0;
    virtual void onGroupCallEnded(const QString& groupName) = 0;

private:
    // The events' one set of connections, made by activate() and cut by deactivate().
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
