#pragma once

#include "data/call/Phonecall.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/TemporaryCallNote.h"
#include "service/journal/JournalService.h"
#include "service/journal/TemporaryNoteKeeper.h"
#include "ui/AbstractController.h"

#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace data::ui {
class TeamSqlJournal;
}
namespace data::recording {
class Recordings;
}
namespace service {
class AbstractPhonebookService;
class ConnectionService;
class PhonecallService;
class RecordingService;
class SettingsStore;
class VoicemailService;
namespace store {
class JournalStore;
class WhatsappStore;
} // namespace store
} // namespace service

namespace qv::cmd::phonebook {
class PhonebookEntry;
} // namespace qv::cmd::phonebook

namespace ui {

class TeamController;

// What the history views work with: the selected entry and its details, the quick filter, the
// unread counters, and the user's notes, labels and read marks, handed to the journal service.
// It also keeps the notes typed during calls until their history entries exist.
class JournalController : public AbstractController, public service::TemporaryNoteKeeper
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/ui/TeamSqlJournal.h")
    Q_PROPERTY(
        data::ui::TeamSqlJournal* currentTeamJournal READ currentTeamJournal NOTIFY currentTeamJournalChanged)
    Q_PROPERTY(data::JournalEntry* selectedEntry READ selectedEntryPtr NOTIFY selectedEntryChanged)
    Q_PROPERTY(
        data::JournalEntryQmlProxy selectedEntryProxy READ selectedEntryProxy NOTIFY selectedEntryChanged)
    Q_PROPERTY(QString selectedPredicate READ selectedPredicate WRITE setSelectedPredicate NOTIFY
            selectedPredicateChanged)
    Q_PROPERTY(int unreadCalls READ unreadCalls NOTIFY unreadCountersChanged)
    Q_PROPERTY(int allUnread READ allUnread NOTIFY unreadCountersChanged)
    Q_PROPERTY(int unreadMessages READ unreadMessages NOTIFY unreadCountersChanged)
    // 0 calls, 1 WhatsApp conversations.
    Q_PROPERTY(service::JournalService::JournalMode journalMode READ journalMode WRITE setJournalMode NOTIFY
            journalModeChanged)

public:
    explicit JournalController(QObject* parent = nullptr);
    ~JournalController() override;

    void initController() override;

    data::JournalEntryPtr selectedEntry() const { return m_selected; }
    data::JournalEntry* selectedEntryPtr() const { return m_selected.data(); }
    data::JournalEntryQmlProxy selectedEntryProxy() const { return data::JournalEntryQmlProxy(m_selected); }
    QString selectedPredicate() const;
    void setSelectedPredicate(const QString& predicate);
    // The call history of the team selected in the team views.
    data::ui::TeamSqlJournal* currentTeamJournal() const { return m_teamJournal; }
    int unreadCalls() const { return m_unreadCalls; }
    int allUnread() const { return m_allUnread; }
    int unreadMessages() const { return m_unreadMessages; }
    service::JournalService::JournalMode journalMode() const;
    void setJournalMode(service::JournalService::JournalMode mode);

    // Opens an entry: its details are read again from the store and an unread entry becomes read.
    Q_INVOKABLE void selectEntry(const QString& name);
    Q_INVOKABLE void toggleHandled(const QString& name, bool handled);
    // Marks read what the list in view shows as unread.
    Q_INVOKABLE void markAllRead();
    Q_INVOKABLE void sendNote(const QString& text, int symbol);
    Q_INVOKABLE void setLabel(const QString& displayName, const QString& value);
    Q_INVOKABLE void removeLabel(const QString& displayName);
    Q_INVOKABLE void updateUnreadCounters();
    // Shows that team's calls in the team's list, with the filter last used for the team.
    void showTeamJournal(const QString& teamName);

    // Asks the PBX for the phonebook entry of a running call's other party and sets it on the call
    // (and, for a call from outside, as the call's participant).
    Q_INVOKABLE void fetchPhonebookEntry(data::call::PhonecallQmlProxy callProxy);

    // Notes typed during a call, one per phone number. A note for a call whose history entry exists
    // already goes out at once; any other waits for the entry.
    Q_INVOKABLE void saveTemporaryCallNote(const QString& callChainId, const QString& phonecallId,
        const QString& phoneNumber, bool outbound, const QString& displayName, const QString& avatarId,
        const QString& text, int symbol);
    Q_INVOKABLE bool hasTemporaryNoteForCall(const QString& phoneNumber) const;
    // "text", "symbol", "phoneNumber", "displayName", "avatarId" and "outbound" of the number's
    // note; empty without one.
    Q_INVOKABLE QVariantMap getTemporaryNoteData(const QString& phoneNumber) const;
    data::TemporaryCallNote getTemporaryNoteForEntry(const data::JournalEntryPtr& entry) const override;
    void clearTemporaryNote(const QString& phoneNumber) override;

public Q_SLOTS:
    // Asks the PBX for what the selected entry's details show that the table does not hold (the
    // hops of its call, its recordings, its voicemail); fetchDetailsFailed() when no request can
    // go out now.
    void doFetchDetails();
    void updateSelectedEntry();
    void onSelectedTeamChanged();
    // Takes the stored quick filter once the client database is open.
    void onStoreReady();

Q_SIGNALS:
    void currentTeamJournalChanged();
    void selectedEntryChanged();
    void selectedPredicateChanged();
    void unreadCountersChanged();
    void journalModeChanged();
    void fetchDetailsFailed();
    void doSendTemporaryNoteForExistingEntry(
        QSharedPointer<data::JournalEntry> entry, QString eventName, QString text, int symbol);

private:
    void reloadSelected();
    void fetchChain(data::PhonecallChain* chain);
    void fetchRecordings(data::recording::Recordings* recordings);
    void fetchVoicemail(data::VoicemailEntry* voicemail);
    // The other party's phonebook entry of the selected entry, once its own hop is known.
    void fetchSelectedPhonebookEntry();
    // Asks the PBX for the phonebook entry with that id; the request lives as long as parent.
    void findPhonebookEntry(
        QObject* parent, int id, std::function<void(const qv::cmd::phonebook::PhonebookEntry&)> onReply);
    QSharedPointer<service::AbstractPhonebookService> phonebookServiceFor(bool isPrivate) const;
    void initTeamJournal();
    // The unread calls of the selected team with its list's filter, on the team's roster item.
    void updateTeamCounter();
    // A guard for one details request: deleted at its answer or after the waiting time.
    QObject* newFetchGuard(QObject* owner);

    QSharedPointer<service::store::JournalStore> m_store;
    QSharedPointer<service::JournalService> m_service;
    QSharedPointer<service::store::WhatsappStore> m_whatsapp;
    QSharedPointer<service::VoicemailService> m_voicemails;
    QSharedPointer<service::RecordingService> m_recordingService;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<TeamController> m_teamController;
    data::ui::TeamSqlJournal* m_teamJournal = nullptr;
    QSharedPointer<service::PhonecallService> m_phonecalls;
    QSharedPointer<service::ConnectionService> m_connection;
    QSharedPointer<service::AbstractPhonebookService> m_privateBooks;
    QSharedPointer<service::AbstractPhonebookService> m_globalBooks;
    QHash<QString, data::TemporaryCallNote> m_temporaryNotes;
    data::JournalEntryPtr m_selected;
    QPointer<data::VoicemailEntry> m_announcedVoicemail;
    int m_unreadCalls = 0;
    int m_allUnread = 0;
    int m_unreadMessages = 0;
};

} // namespace ui
