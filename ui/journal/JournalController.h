#pragma once

#include "data/call/Phonecall.h"
#include "data/journal/JournalAnnotation.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/TemporaryCallNote.h"
#include "service/journal/JournalService.h"
#include "service/journal/TemporaryNoteKeeper.h"
#include "ui/controller/AbstractController.h"

#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace data {
class NoteSymbolList;
class RosterItem;
} // namespace data
namespace data::ui {
class TeamSqlJournal;
}
namespace data::recording {
class Recordings;
}
namespace service {
class AbstractPhonebookService;
class ContactService;
class PhonebookSearchService;
class PhonecallService;
class RecordingService;
class SettingsStore;
class VoicemailService;
namespace store {
class JournalStore;
class WhatsappStore;
} // namespace store
} // namespace service

namespace ui {

class MainFormController;
class QuveraTheme;
class QvViewPortManager;
class TeamController;

// What the history views work with: the selected entry and its details, the quick filter, the
// unread counters, the list of the selected team, and the views' requests (read marks, notes,
// labels), handed to the journal service. It also keeps the notes typed during calls until their
// history entries exist, and answers the views' small questions (icons and colours).
class JournalController : public ui::AbstractController, public service::TemporaryNoteKeeper
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/sqlmodel/TeamSqlJournal.h")
    Q_MOC_INCLUDE("data/journal/NoteSymbolList.h")
    Q_MOC_INCLUDE("ui/viewport/QvViewPortManager.h")
    Q_PROPERTY(data::ui::TeamSqlJournal* currentTeamJournal READ currentTeamJournal NOTIFY
            currentTeamJournalChanged FINAL)
    Q_PROPERTY(int unreadCalls READ unreadCalls NOTIFY unreadEntriesChanged FINAL)
    Q_PROPERTY(int unreadMessages READ unreadMessages NOTIFY unreadEntriesChanged FINAL)
    Q_PROPERTY(int allUnreadEntries READ allUnreadEntries NOTIFY unreadEntriesChanged FINAL)
    Q_PROPERTY(QString selectedPredicate READ selectedPredicate WRITE setSelectedPredicate NOTIFY
            selectedPredicateChanged FINAL)
    Q_PROPERTY(int journalDetailsTabIdx READ journalDetailsTabIdx WRITE setJournalDetailsTabIdx NOTIFY
            journalDetailsTabIdxChanged FINAL)
    // 0 calls, 1 WhatsApp conversations.
    Q_PROPERTY(service::JournalService::JournalMode journalMode READ journalMode WRITE setJournalMode NOTIFY
            journalModeChanged FINAL)
    Q_PROPERTY(
        data::JournalEntryQmlProxy selectedEntry READ selectedEntryProxy NOTIFY selectedEntryChanged FINAL)
    // The entry whose voicemail was last played from its row (null before), open or not.
    Q_PROPERTY(data::JournalEntryQmlProxy playedEntry READ playedEntryProxy NOTIFY playedEntryChanged FINAL)
    Q_PROPERTY(int maxNoteTextLength READ maxNoteTextLength CONSTANT FINAL)
    Q_PROPERTY(ui::QvViewPortManager* viewPortManager READ viewPortManager CONSTANT FINAL)

public:
    using NoteSymbol = data::JournalAnnotation::NoteSymbol;

    explicit JournalController(QObject* parent = nullptr);
    ~JournalController() override;

    void initController() override;

    data::JournalEntryPtr selectedEntry() const { return m_selected; }
    data::JournalEntryQmlProxy selectedEntryProxy() const { return data::JournalEntryQmlProxy(m_selected); }
    data::JournalEntryPtr playedEntry() const { return m_played; }
    data::JournalEntryQmlProxy playedEntryProxy() const { return data::JournalEntryQmlProxy(m_played); }
    QString selectedPredicate() const;
    void setSelectedPredicate(const QString& predicate);
    int journalDetailsTabIdx() const { return m_journalDetailsTabIdx; }
    void setJournalDetailsTabIdx(int index);
    // The call history of the team selected in the team views.
    data::ui::TeamSqlJournal* currentTeamJournal() const { return m_teamJournal; }
    // The counters are read from the store at every read.
    int unreadCalls() const;
    int unreadMessages() const;
    int allUnreadEntries() const;
    service::JournalService::JournalMode journalMode() const;
    void setJournalMode(service::JournalService::JournalMode mode);
    int maxNoteTextLength() const { return 5000; }
    QvViewPortManager* viewPortManager() const { return m_viewPortManager; }

    // Opens an entry: read from the store, its details asked for, the people it shows watched.
    Q_INVOKABLE void selectEntry(const QString& name);
    // Plays the voicemail of the entry of that name without opening the entry: its details are
    // fetched first when they are not known yet. Nothing while it plays or waits to play.
    Q_INVOKABLE void playVoicemail(const QString& name);
    // Shows that team's calls in the team's list, with the filter last used for the team, and keeps
    // the unread counters of the team's roster item current.
    void showTeamJournal(const QString& teamName);

    // A list of the last three calls with the number; the caller owns it.
    Q_INVOKABLE QVariant last3Calls(const QString& number);
    Q_INVOKABLE QString lastOutgoingNumber();
    Q_INVOKABLE QString getImageForJournalEntry(data::JournalEntry::JournalType type, bool isFax) const;
    Q_INVOKABLE QString getColorForJournalEntry(data::JournalEntry::JournalType type) const;
    // The symbols a note can carry, built at the first call (with the colours of the theme then).
    Q_INVOKABLE const data::NoteSymbolList* noteSymbols();
    Q_INVOKABLE QString getColor(data::JournalAnnotation::NoteSymbol symbol) const;
    Q_INVOKABLE QString getIcon(data::JournalAnnotation::NoteSymbol symbol) const;
    Q_INVOKABLE QString getName(data::JournalAnnotation::NoteSymbol symbol) const;
    Q_INVOKABLE QString getPredicate(data::JournalAnnotation::NoteSymbol symbol) const;
    Q_INVOKABLE QString getSection(data::JournalAnnotation::NoteSymbol symbol) const;
    Q_INVOKABLE QVariantList getEnumKeys() const;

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
    // Brings the main window up and shows the entry's details in the view; without a name the list.
    void doOpenDetails(const QString& name, const QString& currentView, bool fromJournalDetails = false);
    // Asks the PBX for what the selected entry's details show that the table does not hold (the
    // hops of its call, its recordings, its voicemail); fetchDetailsFailed() when no request can
    // go out now.
    void doFetchDetails();
    // New or changed history: the team's list reads again, except while the account catches up.
    void onJournalEvents(const QList<qv::proto::event::Event>& events);
    void onHideSystemCallsChanged(bool value);
    void onSelectedTeamChanged();
    void updateSelectedEntry();
    // Takes the stored quick filter, details tab and the account list's filter once the client
    // database is open.
    void onStoreReady();
    // The details view closed: its people are no longer watched.
    void onJournalDetailsClosed();

Q_SIGNALS:
    void journalDetailsTabIdxChanged();
    void currentTeamJournalChanged();
    void selectedEntryChanged();
    void playedEntryChanged();
    void fetchDetailsFailed();
    // Requests of the views, carried out by the journal service.
    void toggleHandled(const QString& name, bool handled);
    void unreadEntriesChanged();
    void selectedPredicateChanged();
    // An entry was opened: it is marked read when unread.
    void changeEntry();
    // Marks read the unread entries of the team's list (a team's resource name) or, with an empty
    // target, of the user's own list.
    void markAllHandled(const QString& target = QString());
    void doSendJournalNote(
        const QString& eventId, const QString& text, data::JournalAnnotation::NoteSymbol symbol);
    void doSendJournalLabel(const QString& eventId, const QString& displayName, const QString& value);
    void doRemoveJournalLabel(const QString& eventId, const QString& displayName);
    void doSendTemporaryNoteForExistingEntry(
        QSharedPointer<data::JournalEntry> entry, QString eventName, QString text, int symbol);
    void journalModeChanged();

private:
    void reloadSelected();
    void fetchChain(data::PhonecallChain* chain);
    void fetchRecordings(data::recording::Recordings* recordings);
    // The details of the entry's voicemail; play plays it once they are there.
    void fetchVoicemail(const data::JournalEntryPtr& entry, bool play);
    void setPlayed(const data::JournalEntryPtr& entry);
    // The other party's phonebook entry of the selected entry, once its own hop is known.
    void fetchSelectedPhonebookEntry();
    QSharedPointer<service::AbstractPhonebookService> phonebookServiceFor(bool isPrivate) const;
    void initTeamJournal();
    // The filter of the account's own list (every switch off without one).
    AbstractFilterOptions accountListOptions() const;
    void showTeam(const QString& teamName, data::RosterItem* item);
    // The unread calls and messages of the counted team with its list's filter, on its roster item.
    void updateTeamCounters();
    // Watches the people the selected entry's details show.
    void subscribeSelected();
    void onChangeEntry();
    void onMarkAllHandled(const QString& target);
    // A guard for one details request: deleted at its answer or after the waiting time.
    QObject* newFetchGuard(QObject* owner);

    QSharedPointer<service::store::JournalStore> m_store;
    QSharedPointer<service::JournalService> m_service;
    QSharedPointer<service::store::WhatsappStore> m_whatsapp;
    QSharedPointer<service::VoicemailService> m_voicemails;
    QSharedPointer<service::RecordingService> m_recordingService;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::ContactService> m_contacts;
    QSharedPointer<MainFormController> m_mainForm;
    QSharedPointer<QuveraTheme> m_theme;
    QSharedPointer<TeamController> m_teamController;
    data::ui::TeamSqlJournal* m_teamJournal = nullptr;
    QvViewPortManager* m_viewPortManager = nullptr;
    data::NoteSymbolList* m_noteSymbolList = nullptr;
    QSharedPointer<service::PhonecallService> m_phonecalls;
    QSharedPointer<service::PhonebookSearchService> m_phonebookSearch;
    QSharedPointer<service::AbstractPhonebookService> m_privateBooks;
    QSharedPointer<service::AbstractPhonebookService> m_globalBooks;
    QHash<QString, data::TemporaryCallNote> m_temporaryNotes;
    data::JournalEntryPtr m_selected;
    data::JournalEntryPtr m_played;
    // The name last opened: a WhatsApp conversation has no journal entry to select.
    QString m_openedName;
    QPointer<data::VoicemailEntry> m_announcedVoicemail;
    // The voicemail whose details are fetched to play it.
    QPointer<data::VoicemailEntry> m_voicemailToPlay;
    // The roster item whose counters follow the team's list.
    QPointer<data::RosterItem> m_countedTeam;
    QMetaObject::Connection m_teamFilterCounting;
    QMetaObject::Connection m_teamUnreadCounting;
    int m_journalDetailsTabIdx = 0;
};

} // namespace ui
