/*
 * Drives the journal views: it holds the selected entry and the played one, feeds the account's
 * list and a second list for one team, and turns the views' actions into calls to services and
 * stores. initController() must run first, because the team list and the journal service are used
 * unchecked in several places. An entry is opened through selectEntry(), which reads it from the
 * store, requests its details and subscribes to the people in it. The answers arrive later, and
 * guard objects or checks in the handlers stop those that come too late. Filters, the quick filter
 * and the details tab are kept in the settings.
 */
#include "ui/journal/JournalController.h"

#include "cmd/phonebook/PhonebookEntry.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/journal/JournalAnnotationListModel.h"
#include "data/journal/NoteSymbolList.h"
#include "data/journal/PhonecallChain.h"
#include "data/journal/PhonecallRecord.h"
#include "data/journal/VoicemailEntry.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/queue/TeamEntry.h"
#include "data/recording/Record.h"
#include "data/recording/Recordings.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/sqlmodel/JournalFilterModel.h"
#include "data/sqlmodel/SqlJournal.h"
#include "data/sqlmodel/TeamSqlJournal.h"
#include "service/call/PhonecallService.h"
#include "service/contact/ContactService.h"
#include "service/journal/JournalService.h"
#include "service/journal/VoicemailService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PhonebookSearchService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/recording/RecordingService.h"
#include "service/session/EventService.h"
#include "service/session/IdentityService.h"
#include "service/store/JournalStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/WhatsappStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/main/MainFormController.h"
#include "ui/queue/TeamController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/viewport/QvViewPortManager.h"

#include <QDateTime>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QSqlQuery>
#include <QTimer>

#include <limits>

Q_LOGGING_CATEGORY(lcJournalController, "controller.JournalController")

namespace ui {

namespace {

// How long a details request may wait for its answer.
constexpr int kFetchGuardMs = 5000;

} // namespace

JournalController::JournalController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("JournalController"));
}

JournalController::~JournalController()
{
    // Another keeper may have been set meanwhile, so the pointer is cleared only while it still
    // names this object. The service must not go on asking a destroyed controller for notes.
    if (m_service && m_service->temporaryNoteKeeper() == this)
        m_service->setTemporaryNoteKeeper(nullptr);
}

void JournalController::initController()
{
    // The store and the journal service are fetched without a has() check and are therefore
    // required. The ones below are optional: their members stay null when the registry lacks them,
    // and the methods using them test for that.
    m_store = getRegistry()->get<service::store::JournalStore>();
    m_service = getRegistry()->get<service::JournalService>();
    if (getRegistry()->has<service::store::WhatsappStore>())
        m_whatsapp = getRegistry()->get<service::store::WhatsappStore>();
    if (getRegistry()->has<service::VoicemailService>())
        m_voicemails = getRegistry()->get<service::VoicemailService>();
    if (getRegistry()->has<service::RecordingService>())
        m_recordingService = getRegistry()->get<service::RecordingService>();
    if (getRegistry()->has<service::SettingsStore>())
        m_settings = getRegistry()->get<service::SettingsStore>();
    if (getRegistry()->has<service::PhonecallService>())
        m_phonecalls = getRegistry()->get<service::PhonecallService>();
    if (getRegistry()->has<service::PhonebookSearchService>())
        m_phonebookSearch = getRegistry()->get<service::PhonebookSearchService>();
    if (getRegistry()->has<service::PrivatePhonebookService>())
        m_privateBooks = getRegistry()->get<service::PrivatePhonebookService>();
    if (getRegistry()->has<service::GlobalPhonebookService>())
        m_globalBooks = getRegistry()->get<service::GlobalPhonebookService>();
    if (getRegistry()->has<service::ContactService>())
        m_contacts = getRegistry()->get<service::ContactService>();
    if (getRegistry()->has<MainFormController>())
        m_mainForm = getRegistry()->get<MainFormController>();
    if (getRegistry()->has<QuveraTheme>())
        m_theme = getRegistry()->get<QuveraTheme>();
    // The presence of the people in the visible rows of the history.
    if (m_contacts) {
        // Created only with a contact service, so setSelectedPredicate() has to test the pointer.
        // The parent set on the next line ties its lifetime to the controller.
        m_viewPortManager = new QvViewPortManager(m_contacts, service::ContactService::JournalViewPort);
        m_viewPortManager->setParent(this);
    }
    if (getRegistry()->has<service::EventService>()) {
        const auto events = getRegistry()->get<service::EventService>();
        using Group = service::EventService::GroupedPayload;
        // All five groups go to one handler, which ignores their content and merely lists the
        // team's entries again.
        for (Group group : { Group::WhatsappEntry, Group::JournalEntry, Group::JournalAnnotation,
                 Group::TranscriptionRecord, Group::JournalNote })
            events->subscribe(this, &JournalController::onJournalEvents, group);
    }
    if (getRegistry()->has<TeamController>()) {
        m_teamController = getRegistry()->get<TeamController>();
        connect(m_teamController.data(), &TeamController::selectedTeamChanged, this,
            &JournalController::onSelectedTeamChanged, Qt::UniqueConnection);
    }
    // The account list's filter is stored at every change, and restored once its team filter knows
    // the teams (the stored object holds a switch per team).
    if (data::ui::SqlJournal* journal = account()->journal()) {
        connect(
            journal->journalFilterModel(), &data::ui::JournalFilterModel::initialized, this, [this, journal] {
                if (m_settings)
                    journal->initFilterOptions(
                        m_settings->getValueAsJson(service::keys::journalFilterOptions));
            });
        // The unread counters are queried with this list's filter, so a changed filter changes the
        // counts as well and has to be announced even when there are no settings to write to.
        connect(journal, &data::ui::SqlJournal::saveToDb, this, [this](const QJsonObject& json) {
            if (m_settings)
                m_settings->setJsonObject(service::keys::journalFilterOptions, json);
            Q_EMIT unreadEntriesChanged();
        });
    }
    connect(
        this, &JournalController::selectedPredicateChanged, this, &JournalController::unreadEntriesChanged);
    initTeamJournal();
    if (data::ui::SqlJournal* journal = account()->journal()) {
        connect(journal, &data::ui::SqlJournal::resetQuery, this, &JournalController::unreadEntriesChanged);
        // Every new statement of the list may change the selected entry.
        connect(journal, &data::ui::SqlJournal::queryChanged, this, [this] { reloadSelected(); });
    }
    // A new quick filter lists both lists again from their tops.
    connect(this, &JournalController::selectedPredicateChanged, this, [this] {
        // Without a team name the team list has no statement to renew. The name is tested and not
        // the pointer, because initTeamJournal() has already created the list.
        if (!m_teamJournal->teamName().isEmpty())
            m_teamJournal->reset(true);
        if (account()->journal())
            account()->journal()->reset(true);
    });
    // The stored quick filter and details tab are not read here but in onStoreReady(), each time
    // the account reports its store as ready.
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    // A signed-out or cleared account shows no entry of its own any more.
    if (data::Environment* environment = account()->environment()) {
        connect(environment, &data::Environment::isInitializedChanged, this, [this, environment] {
            if (!environment->isInitialized())
                m_selected.reset();
        });
    }
    connect(account(), &data::Account::clearData, this, [this] {
        m_selected.reset();
        Q_EMIT selectedEntryChanged();
    });
    // The views' requests go to the journal service; opening an entry and marking a whole list read
    // run once the view's handler has returned.
    connect(
        this, &JournalController::toggleHandled, m_service.data(), &service::JournalService::onToggleHandled);
    // The queued connection matters: selectEntry() emits changeEntry before it replaces
    // m_selected. A direct call would look at the previously selected entry and mark that one
    // read.
    connect(
        this, &JournalController::changeEntry, this, &JournalController::onChangeEntry, Qt::QueuedConnection);
    connect(this, &JournalController::markAllHandled, this, &JournalController::onMarkAllHandled,
        Qt::QueuedConnection);
    // The service takes the symbol as a plain int, hence the lambda. With the service as context
    // object, the connection ends when either side is destroyed.
    connect(this, &JournalController::doSendJournalNote, m_service.data(),
        [this](const QString& eventId, const QString& text, NoteSymbol symbol) {
            m_service->sendJournalNote(eventId, text, int(symbol));
        });
    connect(this, &JournalController::doSendJournalLabel, m_service.data(),
        &service::JournalService::sendJournalLabel);
    connect(this, &JournalController::doRemoveJournalLabel, m_service.data(),
        &service::JournalService::removeJournalLabel);
    // The notes typed during calls: the service sends the one of each new entry.
    m_service->setTemporaryNoteKeeper(this);
    connect(this, &JournalController::doSendTemporaryNoteForExistingEntry, m_service.data(),
        &service::JournalService::onSendTemporaryNoteForExistingEntry);
    connect(m_service.data(), &service::JournalService::journalModeChanged, this,
        &JournalController::journalModeChanged);
    // The services follow the selected entry (the file service wires its fax download).
    connect(this, &JournalController::selectedEntryChanged, m_service.data(),
        [this] { Q_EMIT m_service->selectedEntryChanged(m_selected); });
}

void JournalController::initTeamJournal()
{
    // Made once and kept for every team: showTeam() gives it another name and filter. Until the
    // first team is shown its name is empty, which the handlers below take as nothing to list.
    m_teamJournal = new data::ui::TeamSqlJournal(account());
    connect(m_teamJournal, &data::ui::SqlJournal::saveToDb, this, [this](const QJsonObject& json) {
        // Each team's filter has a settings key of its own, formed by putting the team's name into
        // the key text. Without a name there is no key to store under.
        const QString team = m_teamJournal->teamName();
        if (m_settings && !team.isEmpty())
            m_settings->setJsonObject(QString(service::keys::journalTeamFilterOptions).arg(team), json);
    });
    // The team's list shows calls or WhatsApp conversations as the account's list does.
    connect(m_service.data(), &service::JournalService::journalModeChanged, this, [this] {
        if (!m_teamJournal->teamName().isEmpty())
            m_teamJournal->reset(true);
    });
    // The team's statement: the store binds the team's name as a value.
    connect(m_teamJournal, &data::ui::SqlJournal::resetQuery, this, [this] {
        // Emptied at once, on the store's connection.
        if (m_store)
            m_teamJournal->setQuery(m_store->emptyQuery());
        else
            m_teamJournal->clear();
        // Three cases follow. Without a team the list stays empty, in the Messages mode the
        // WhatsApp store supplies the statement if there is one, and otherwise the journal store
        // does. The counters are announced in each case, also when the list ended up empty.
        if (!m_teamJournal->teamName().isEmpty()) {
            if (journalMode() == service::JournalService::Messages) {
                if (m_whatsapp)
                    m_teamJournal->setQuery(
                        m_whatsapp->selectQueryWithFilter(m_teamJournal->filterOptions()));
            } else if (m_store) {
                m_teamJournal->setQuery(m_store->selectQueryWithFilter(m_teamJournal->filterOptions()));
            }
        }
        Q_EMIT unreadEntriesChanged();
    });
    // The user's own changes (read marks, notes) reach the team's list with the account's; the
    // PBX's come as events.
    if (data::ui::SqlJournal* journal = account()->journal()) {
        connect(journal, &data::ui::SqlJournal::queryChanged, this, [this](bool resetUI) {
            // Only a change without a UI reset is passed on, because the quick filter and the
            // journal mode already reset the team's list through their own handlers. Nothing is
            // listed again while the account is syncing.
            if (!resetUI && !m_teamJournal->teamName().isEmpty() && !account()->isSyncing())
                m_teamJournal->reset(false);
        });
    }
    Q_EMIT currentTeamJournalChanged();
}

void JournalController::onSelectedTeamChanged()
{
    // When no team is selected any more, nothing is done and the list keeps showing the last team.
    if (data::TeamEntry* team = m_teamController ? m_teamController->selectedTeam() : nullptr)
        showTeam(team->name(), team);
}

void JournalController::showTeamJournal(const QString& teamName)
{
    // The roster item carries the team's counters. If there is no roster or no such team, the list
    // is still shown and only the counting is dropped, as updateTeamCounters() returns for a null
    // item.
    const QSharedPointer<data::RosterItem> item
        = account()->roster() ? account()->roster()->findItem(teamName) : nullptr;
    showTeam(teamName, item.data());
}

void JournalController::showTeam(const QString& teamName, data::RosterItem* item)
{
    if (teamName.isEmpty())
        return;
    // The order counts: the name is part of the key under which saveToDb stores the filter, the
    // filter is part of the statement, and reset() makes the list build that statement. Without
    // settings the filter starts from an empty object.
    m_teamJournal->setTeamName(teamName);
    const QJsonObject stored = m_settings
        ? m_settings->getValueAsJson(QString(service::keys::journalTeamFilterOptions).arg(teamName))
        : QJsonObject();
    m_teamJournal->initFilterOptions(stored);
    m_teamJournal->reset(true);
    // Only the shown team's item follows the list.
    disconnect(m_teamFilterCounting);
    disconnect(m_teamUnreadCounting);
    m_countedTeam = item;
    updateTeamCounters();
    // The two handles are kept so that the next call can take off exactly these connections.
    // Otherwise each team shown would add another pair, and one change would run the counting
    // several times.
    m_teamFilterCounting = connect(m_teamJournal, &data::ui::SqlJournal::filterOptionsChanged, this,
        &JournalController::updateTeamCounters);
    m_teamUnreadCounting = connect(
        this, &JournalController::unreadEntriesChanged, this, &JournalController::updateTeamCounters);
}

void JournalController::updateTeamCounters()
{
    if (!m_countedTeam || !m_store)
        return;
    // Both counts use the team list's current filter, so they describe the filtered list and not
    // everything that is unread for the team.
    const AbstractFilterOptions options = m_teamJournal->filterOptions();
    const int calls = m_store->unreadCallsForTeamWithFilter(options);
    const int messages = m_store->unreadMessagesForTeamWithFilter(options);
    m_countedTeam->setUnreadMessages(messages);
    m_countedTeam->setUnreadCalls(calls);
}

QString JournalController::selectedPredicate() const
{
    return m_store ? m_store->selectedPredicate() : QString();
}

void JournalController::onStoreReady()
{
    if (!m_store || !m_settings)
        return;
    // Set on the store directly, because setSelectedPredicate() would write the value just read
    // back to the settings. The signal after it makes both lists start again with the restored
    // quick filter.
    m_store->setSelectedPredicate(m_settings->getValueAsString(service::keys::journalFilterPredicate));
    Q_EMIT selectedPredicateChanged();
    m_journalDetailsTabIdx = m_settings->getValueAs<int>(service::keys::journalJournalDetailsTabIdx, 0);
    Q_EMIT journalDetailsTabIdxChanged();
}

void JournalController::setSelectedPredicate(const QString& predicate)
{
    // An unchanged value must stop here, since the signal below sends both lists back to their
    // tops.
    if (!m_store || m_store->selectedPredicate() == predicate)
        return;
    // The rows now visible are about to be replaced, so the view port is cleared before the lists
    // change.
    if (m_viewPortManager)
        m_viewPortManager->clearViewPort(false);
    // The store has to hold the new value before the signal goes out: selectedPredicate() reads it
    // from there, and the handlers reset both lists directly from the signal. In the settings, an
    // empty quick filter removes the key instead of storing an empty text.
    m_store->setSelectedPredicate(predicate);
    if (m_settings) {
        if (predicate.isEmpty())
            m_settings->deleteAny(service::keys::journalFilterPredicate);
        else
            m_settings->setString(service::keys::journalFilterPredicate, predicate);
    }
    Q_EMIT selectedPredicateChanged();
}

void JournalController::setJournalDetailsTabIdx(int index)
{
    // Setting the same tab again neither writes the settings nor notifies the views, which also
    // ends a loop between the property and a view bound to it.
    if (m_journalDetailsTabIdx == index)
        return;
    m_journalDetailsTabIdx = index;
    if (m_settings)
        m_settings->setInt(service::keys::journalJournalDetailsTabIdx, index);
    Q_EMIT journalDetailsTabIdxChanged();
}

void JournalController::onHideSystemCallsChanged(bool value)
{
    if (m_settings)
        m_settings->setBool(service::keys::journalHideSystemCalls, value);
}

AbstractFilterOptions JournalController::accountListOptions() const
{
    // Without an account or a list, default options are returned, so that the counters can still
    // be asked for.
    const data::ui::SqlJournal* journal = account() ? account()->journal() : nullptr;
    return journal ? journal->filterOptions() : AbstractFilterOptions();
}

int JournalController::unreadCalls() const
{
    // Counted under the filter of the account's list, unlike allUnreadEntries(), which passes no
    // filter. The two can therefore differ while a filter is set.
    return m_store ? m_store->unreadCalls(accountListOptions()) : 0;
}

int JournalController::unreadMessages() const
{
    return m_store ? m_store->unreadMessages(accountListOptions()) : 0;
}

int JournalController::allUnreadEntries() const
{
    return m_store ? m_store->allUnreadJournalEntries() : 0;
}

service::JournalService::JournalMode JournalController::journalMode() const
{
    return m_service ? m_service->journalMode() : service::JournalService::Calls;
}

void JournalController::setJournalMode(service::JournalService::JournalMode mode)
{
    if (m_service)
        m_service->setJournalMode(mode);
}

void JournalController::selectEntry(const QString& name)
{
    // Remembered even if the journal store knows no such entry: in the Messages mode the name
    // belongs to a conversation, and onChangeEntry() needs it to find that one.
    m_openedName = name;
    // Emitted before the check for the same entry, so that opening an entry again still marks it
    // read if it has become unread in the meantime.
    Q_EMIT changeEntry();
    if (m_selected && m_selected->name() == name) {
        qCDebug(lcJournalController) << "entry did not change, return";
        return;
    }
    // The result may be null. The steps below allow for that: no details are requested and nobody
    // is subscribed, but the views are still told that the selection changed.
    m_selected = m_store ? m_store->findJournalEntryByName(name) : data::JournalEntryPtr();
    // A voicemail played from the row goes on playing in the details.
    if (m_selected && m_played && m_played->name() == name) {
        // Details are taken over before the played entry is switched, so both members then point
        // to one object and playVoicemail() finds the same voicemail through either of them.
        m_selected->adoptDetailsOf(m_played.data());
        setPlayed(m_selected);
    }
    doFetchDetails();
    Q_EMIT selectedEntryChanged();
    subscribeSelected();
}

void JournalController::subscribeSelected()
{
    if (!m_selected || !m_contacts)
        return;
    // A set, so that a person who is both the caller and the author of a note is subscribed once.
    QSet<QString> names;
    // Extensions and trunks are nobody to watch.
    const QString source = m_selected->source();
    if (!source.startsWith(QLatin1String("extensions")) && !source.startsWith(QLatin1String("trunks")))
        names.insert(data::NameUtils::contactNameToName(source));
    names.insert(data::NameUtils::contactNameToName(m_selected->target()));
    if (data::JournalAnnotationListModel* annotations = m_selected->journalAnnotationList()) {
        // Notes may come without an author, and the list may hold null annotations, so both are
        // checked before a name is taken.
        for (const data::JournalAnnotationPtr& annotation : annotations->allAnnotations()) {
            if (annotation && annotation->author())
                names.insert(annotation->author()->name());
        }
    }
    // All names are handed over in one call under the JournalDetails source.
    // onJournalDetailsClosed() removes the subscriptions of that same source and so leaves those
    // of the visible rows alone.
    m_contacts->replaceSubs(service::ContactService::JournalDetails, names);
}

void JournalController::onJournalDetailsClosed()
{
    if (m_contacts)
        m_contacts->removeAllSubsBySource(service::ContactService::JournalDetails);
}

void JournalController::onChangeEntry()
{
    if (m_selected) {
        // Only an annotatable entry with handled() below 1 sends a read mark, so opening an entry
        // that is already read causes no request.
        if (m_selected->annotatable() && m_selected->handled() < 1)
            Q_EMIT toggleHandled(m_selected->name(), true);
        return;
    }
    // A conversation of the messages list has no call details; opening it reads it.
    if (journalMode() == service::JournalService::Messages && m_whatsapp && !m_openedName.isEmpty()) {
        const data::WhatsappEntryPtr message = m_whatsapp->findWhatsappEntryByName(m_openedName);
        if (message && message->handled() < 1)
            Q_EMIT toggleHandled(m_openedName, true);
    }
}

void JournalController::onMarkAllHandled(const QString& target)
{
    if (!m_service)
        return;
    // An empty target stands for the account's list and any other text for the team's list. The
    // filter in force goes along, so entries hidden by it are not meant.
    m_service->markAllHandled(target.isEmpty() ? accountListOptions() : m_teamJournal->filterOptions());
}

void JournalController::doOpenDetails(
    const QString& name, const QString& currentView, bool fromJournalDetails)
{
    if (m_mainForm)
        Q_EMIT m_mainForm->showMainForm();
    // Without a name only the journal is opened, and the current selection stays as it was.
    if (name.isEmpty()) {
        qCDebug(lcJournalController) << "No name given, open journal instead of journal details";
        if (m_mainForm)
            Q_EMIT m_mainForm->openJournal();
        return;
    }
    // Selected before the details are opened, so that the view finds the new entry in place when
    // it appears.
    selectEntry(name);
    if (m_mainForm) {
        Q_EMIT m_mainForm->openJournalDetails(fromJournalDetails);
        m_mainForm->setCurrentView(currentView);
    }
}

void JournalController::onJournalEvents(const QList<qv::proto::event::Event>& events)
{
    Q_UNUSED(events)
    if (account()->isSyncing())
        return;
    // Refreshes the list without sending it back to its top, as the user may be reading further
    // down when an event arrives.
    m_teamJournal->reset(false);
}

void JournalController::updateSelectedEntry()
{
    // Requests the details again for the object already selected. The entry itself is not read
    // anew from the store, which is the task of reloadSelected().
    if (m_selected)
        doFetchDetails();
}

void JournalController::doFetchDetails()
{
    if (!m_selected)
        return;
    const int state = account()->connectionStateValue();
    if (state != data::Account::ConnectionSyncing && state != data::Account::ConnectionFastForward
        && state != data::Account::ConnectionLoss) {
        // The views learn at once that no answer will come. The entry stays selected and shows
        // what is already known of it.
        Q_EMIT fetchDetailsFailed();
        return;
    }
    // A read mark changes the counters.
    connect(m_selected.data(), &data::JournalEntry::handledChanged, this,
        &JournalController::unreadEntriesChanged,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // The three requests do not depend on each other: an entry without a chain, recordings or a
    // voicemail skips that part, and the answers may arrive in any order.
    if (data::PhonecallChain* chain = m_selected->callChain())
        fetchChain(chain);
    if (data::recording::Recordings* recordings = m_selected->recordings())
        fetchRecordings(recordings);
    if (m_selected->voicemailEntry())
        fetchVoicemail(m_selected, false);
}

void JournalController::playVoicemail(const QString& name)
{
    // The objects already held are preferred to a new copy from the store, because only they know
    // whether the voicemail is playing. A fresh copy would look stopped and could start a second
    // playback.
    data::JournalEntryPtr entry;
    if (m_selected && m_selected->name() == name)
        entry = m_selected;
    else if (m_played && m_played->name() == name)
        entry = m_played;
    else if (m_store)
        entry = m_store->findJournalEntryByName(name);
    data::VoicemailEntry* voicemail = entry ? entry->voicemailEntry() : nullptr;
    // Nothing happens for an entry without a voicemail, for one that is not stopped, or while a
    // fetch that will play this very voicemail is still running. A double press thus starts one
    // playback.
    if (!voicemail || voicemail->state() != data::AudioEntry::Stopped || m_voicemailToPlay == voicemail)
        return;
    // The shared pointer keeps the entry alive from here on, so the user can select another one
    // while the voicemail is fetched or played.
    setPlayed(entry);
    // An empty folder is taken as a sign that the voicemail's details are still to be fetched.
    // Playing then starts in the answer's handler in fetchVoicemail().
    if (voicemail->folder().isEmpty()) {
        fetchVoicemail(entry, true);
        return;
    }
    // Announced again, the services keep one wiring of it.
    m_announcedVoicemail = voicemail;
    Q_EMIT m_service->newVoicemailEntry(voicemail);
    Q_EMIT voicemail->doPlay();
}

void JournalController::setPlayed(const data::JournalEntryPtr& entry)
{
    // Objects are compared, not names: a fresh copy of the same entry counts as a change, and the
    // views are told to use it.
    if (m_played == entry)
        return;
    m_played = entry;
    Q_EMIT playedEntryChanged();
}

void JournalController::fetchRecordings(data::recording::Recordings* recordings)
{
    if (!m_recordingService)
        return;
    QObject* guard = newFetchGuard(recordings);
    // The answer adds all its records at once, before the guard's deferred deletion: each is
    // announced, so that the file service wires it for playing and downloading.
    connect(recordings, &data::recording::Recordings::recordAdded, guard,
        [this, guard](data::recording::Record* record) {
            guard->deleteLater();
            Q_EMIT m_service->newRecord(record);
        });
    // Requested only after the connection is made, so that no record can arrive unnoticed.
    m_recordingService->updateRecordings(recordings);
}

QObject* JournalController::newFetchGuard(QObject* owner)
{
    // The guard serves as the context object of an answer's connection and ends it by being
    // deleted. That happens when the answer arrives, when the owner is destroyed, or after about
    // 5000 ms. An answer coming after 6 seconds therefore finds no handler any more. The timer has
    // the guard as context too, so it does not fire for one already gone.
    auto* guard = new QObject(owner);
    QTimer::singleShot(kFetchGuardMs, Qt::CoarseTimer, guard, [guard] { guard->deleteLater(); });
    return guard;
}

void JournalController::fetchChain(data::PhonecallChain* chain)
{
    if (!m_phonecalls)
        return;
    QObject* guard = newFetchGuard(chain);
    connect(chain, &data::PhonecallChain::myPhonecallRecordChanged, guard, [this, guard] {
        guard->deleteLater();
        // The selection may have changed since the request. fetchSelectedPhonebookEntry() uses the
        // entry, its chain and the user's own record without testing them, so they are tested
        // here.
        if (m_selected && m_selected->callChain() && m_selected->callChain()->myPhonecallRecord())
            fetchSelectedPhonebookEntry();
    });
    m_phonecalls->fetchChain(chain);
}

QSharedPointer<service::AbstractPhonebookService> JournalController::phonebookServiceFor(bool isPrivate) const
{
    // Either service may be absent, so callers have to expect null.
    return isPrivate ? m_privateBooks : m_globalBooks;
}

void JournalController::fetchSelectedPhonebookEntry()
{
    // Needs a selected entry with a chain and an own record, which the caller in fetchChain() has
    // checked.
    data::PhonecallChain* chain = m_selected->callChain();
    const data::PhonecallRecord* own = chain->myPhonecallRecord();
    // The other party is the source of an inbound call and the destination of an outbound one.
    // With source id 17 and destination id 0, an inbound entry looks up 17, while an outbound one
    // gets 0, meaning no phonebook entry, and stops.
    const int id = m_selected->inbound() ? own->srcPhonebookId() : own->dstPhonebookId();
    if (id == 0 || !m_phonebookSearch)
        return;
    // The entry is read again from the store whenever the list changes (opening it marks it read);
    // the copy takes the chain along, so the request lives with the chain and the answer goes to
    // whichever copy of the same entry is selected then.
    const QString name = m_selected->name();
    // The request is tied to the chain and not to the controller, so its handler may run after the
    // controller is gone. The weak pointer reveals that.
    const QPointer<JournalController> self(this);
    m_phonebookSearch->findEntry(
        id, chain, nullptr, [self, name](const qv::cmd::phonebook::PhonebookEntry& reply) {
            if (!self || !self->m_selected || self->m_selected->name() != name)
                return;
            // The reply itself tells whether the entry is private, and that decides which service
            // builds it.
            const auto books = self->phonebookServiceFor(data::QuveraPhonebookEntry::isPrivate(reply));
            if (!books)
                return;
            if (const data::PhonebookEntryPtr entry = books->createFromCommand(reply))
                self->m_selected->setPhonebookEntry(data::PhonebookEntryQmlProxy(entry));
        });
}

void JournalController::fetchPhonebookEntry(data::call::PhonecallQmlProxy callProxy)
{
    const data::call::PhonecallPtr call = callProxy.call();
    if (!call || call->participantPhonebookId() == 0 || !m_phonebookSearch)
        return;
    // The legacy command carries a 32-bit id.
    const qint64 id = call->participantPhonebookId();
    // The id is 64 bits wide here and is narrowed to int below. 2147483647 still passes, but
    // 2147483648 would turn into another number and ask for a wrong entry, so it is dropped, as
    // are negative ids.
    if (id < 0 || id > std::numeric_limits<int>::max())
        return;
    const QPointer<JournalController> self(this);
    // The handler holds the call until it has run (the dispatcher goes at the answer or its
    // time-out).
    m_phonebookSearch->findEntry(
        int(id), call.data(), nullptr, [self, call](const qv::cmd::phonebook::PhonebookEntry& reply) {
            // The account and its phonebooks are checked again, since they may have gone between
            // the request and the answer.
            if (!self || !self->account() || !self->account()->phonebooks())
                return;
            const auto books = self->phonebookServiceFor(data::QuveraPhonebookEntry::isPrivate(reply));
            if (!books)
                return;
            const data::AbstractPhonebook* book
                = self->account()->phonebooks()->byName(books->phonebookName());
            if (!book)
                return;
            // Built with the book's own name and editability, so a book that is not in the
            // account's list yields no entry at all. The service is told of the new entry before
            // the call gets it.
            const data::PhonebookEntryPtr entry
                = data::QuveraPhonebookEntry::newShared(reply, !book->editable(), book->name());
            books->onPhonebookEntryCreated(entry);
            call->setPhonebookEntry(data::PhonebookEntryQmlProxy(entry));
            // An internal call keeps the participant it has and only gains the phonebook entry.
            if (call->internal())
                return;
            // A second object from the same reply, apart from the entry handed to the service and
            // the call. The avatar generated below for a participant without one is thus made for
            // this object.
            const data::PhonebookEntryPtr participant
                = data::QuveraPhonebookEntry::newShared(reply, !book->editable(), book->name());
            call->setParticipant(participant);
            if (participant->avatar().isEmpty())
                service::IdentityService::generateContactAvatar(participant);
        });
}

void JournalController::saveTemporaryCallNote(const QString& callChainId, const QString& phonecallId,
    const QString& phoneNumber, bool outbound, const QString& displayName, const QString& avatarId,
    const QString& text, int symbol)
{
    // Returns before anything is stored, so an empty text does not erase a note kept earlier for
    // the same number. clearTemporaryNote() does that.
    if (text.isEmpty() || phonecallId.isEmpty())
        return;
    data::TemporaryCallNote note;
    note.callChainId = callChainId;
    note.phonecallId = phonecallId;
    note.phoneNumber = phoneNumber;
    note.outbound = outbound;
    note.displayName = displayName;
    note.avatarId = avatarId;
    note.text = text;
    note.symbol = symbol;
    note.timestamp = QDateTime::currentMSecsSinceEpoch();
    // Notes are keyed by phone number, so a second note for the same number replaces the first,
    // even if it belongs to another call.
    m_temporaryNotes.insert(phoneNumber, note);
    // If the journal has no entry for the chain yet, as during a running call, the note waits in
    // the map until the service asks for it through getTemporaryNoteForEntry(). If there is one,
    // the note is sent at once and its copy is removed, so that it is not sent a second time.
    const data::JournalEntryPtr entry = m_store ? m_store->findJournalEntryByChainId(callChainId) : nullptr;
    if (!entry)
        return;
    Q_EMIT doSendTemporaryNoteForExistingEntry(entry, entry->name(), text, symbol);
    m_temporaryNotes.remove(phoneNumber);
}

bool JournalController::hasTemporaryNoteForCall(const QString& phoneNumber) const
{
    return m_temporaryNotes.contains(phoneNumber);
}

QVariantMap JournalController::getTemporaryNoteData(const QString& phoneNumber) const
{
    // An empty map means that there is no note. The chain, the phonecall id and the timestamp are
    // left out of the result.
    const auto it = m_temporaryNotes.constFind(phoneNumber);
    if (it == m_temporaryNotes.cend())
        return {};
    return { { QStringLiteral("text"), it->text }, { QStringLiteral("symbol"), it->symbol },
        { QStringLiteral("phoneNumber"), it->phoneNumber },
        { QStringLiteral("displayName"), it->displayName }, { QStringLiteral("avatarId"), it->avatarId },
        { QStringLiteral("outbound"), it->outbound } };
}

data::TemporaryCallNote JournalController::getTemporaryNoteForEntry(const data::JournalEntryPtr& entry) const
{
    if (!entry || entry->record().isEmpty())
        return {};
    // The whole chain of the record, not a part of it: "chain-1" must not take the note of "chain-12".
    const QString chain = data::NameUtils::recordToChainId(entry->record());
    // The map is keyed by number while an entry is known by its chain, so all notes are searched.
    // Notes without a chain id are passed over, because an empty id would equal the empty chain of
    // an unreadable record. If nothing fits, a default note with an empty text is returned.
    for (const data::TemporaryCallNote& note : m_temporaryNotes) {
        if (!note.callChainId.isEmpty() && note.callChainId == chain)
            return note;
    }
    return {};
}

void JournalController::clearTemporaryNote(const QString& phoneNumber)
{
    m_temporaryNotes.remove(phoneNumber);
}

void JournalController::fetchVoicemail(const data::JournalEntryPtr& entry, bool play)
{
    // Used unchecked below, so callers pass only entries that have a voicemail.
    data::VoicemailEntry* voicemail = entry->voicemailEntry();
    // A queue's voicemail lies in the queue's box: "queues/queue-<n>/..." names the queue.
    const QStringList parts = entry->target().split(QLatin1Char('/'));
    // For example, "queues/queue-7/a/b" splits into four parts, and the first two, joined again as
    // "queues/queue-7", are looked up in the roster. The mailbox is then the phone number of that
    // queue. With another number of parts, another prefix or an unknown queue, the mailbox stays
    // unchanged.
    if (parts.size() == 4 && parts.first() == QLatin1String("queues") && account()->roster()) {
        const QSharedPointer<data::RosterItem> queue
            = account()->roster()->findItem(QStringLiteral("%1/%2").arg(parts.at(0), parts.at(1)));
        if (queue)
            voicemail->setMailbox(queue->phoneNumber());
    }
    if (!m_voicemails)
        return;
    m_voicemails->updateVoicemailEntry(voicemail);
    QObject* guard = newFetchGuard(voicemail);
    // One fetch to play at a time: a further press waits for its answer or its end.
    if (play) {
        m_voicemailToPlay = voicemail;
        // The guard's end covers both an answer and the time-out, so a fetch that gets no answer
        // blocks further presses for about five seconds and no longer. The voicemail may be half
        // destroyed at this point, as the guard is its child, and its pointer is only compared,
        // never followed.
        connect(guard, &QObject::destroyed, this, [this, voicemail] {
            // A later press may have taken the slot. If A is being fetched and B is pressed before
            // the answer, the slot names B, and the end of A's guard must leave it alone.
            if (m_voicemailToPlay == voicemail)
                m_voicemailToPlay = nullptr;
        });
    }
    connect(voicemail, &data::VoicemailEntry::updated, guard, [this, guard, voicemail, play] {
        guard->deleteLater();
        // Announced once: the services wire an entry for good.
        const bool shown = m_selected && m_selected->voicemailEntry() == voicemail;
        // An answer for an entry that is no longer selected is announced only if it is to be
        // played. The voicemail announced last is remembered, so the same one is not announced
        // twice in a row.
        if ((shown || play) && m_announcedVoicemail != voicemail) {
            m_announcedVoicemail = voicemail;
            Q_EMIT m_service->newVoicemailEntry(voicemail);
        }
        // Playing may have been started in another way while the answer was on its way, so the
        // state is tested again.
        if (play && voicemail->state() == data::AudioEntry::Stopped)
            Q_EMIT voicemail->doPlay();
    });
}

void JournalController::reloadSelected()
{
    if (!m_selected || !m_store)
        return;
    const data::JournalEntryPtr fresh = m_store->findJournalEntryByName(m_selected->name());
    // An entry that the store no longer returns stays selected in its old copy, so the open
    // details do not vanish from under the user.
    if (!fresh)
        return;
    // The fetched details (and a playback of the voicemail) stay with the entry.
    fresh->adoptDetailsOf(m_selected.data());
    // Compared before m_selected is replaced, because afterwards the two could no longer be equal.
    // If the selected entry is the played one, both members have to move to the new copy.
    if (m_played == m_selected)
        setPlayed(fresh);
    m_selected = fresh;
    Q_EMIT selectedEntryChanged();
}

QVariant JournalController::last3Calls(const QString& number)
{
    // Each call makes a new list, independent of the account's and the team's. Without a store it
    // is returned with no statement set.
    auto* list = new data::ui::SqlJournal(account());
    // The view's engine owns it.
    list->setParent(nullptr);
    // The engine's garbage collector deletes only objects without a parent, so both steps are
    // needed. With a parent, each call would leave a list behind for as long as that parent lives.
    QJSEngine::setObjectOwnership(list, QJSEngine::JavaScriptOwnership);
    if (m_store)
        list->setQuery(m_store->selectLast3Query(number));
    return QVariant::fromValue(list);
}

QString JournalController::lastOutgoingNumber()
{
    return m_store ? m_store->lastOutgoingNumber() : QString();
}

QString JournalController::getImageForJournalEntry(data::JournalEntry::JournalType type, bool isFax) const
{
    // Tested first, so a fax gets the same symbol whichever direction it had and whether it failed
    // or not.
    if (isFax)
        return QStringLiteral("print");
    using Type = data::JournalEntry::JournalType;
    // A call picked up by someone else shares the symbol of an answered one here and differs only
    // by its colour in getColorForJournalEntry(). The switch has no default, and the return after
    // it serves values outside the listed cases.
    switch (type) {
    case Type::InboundFailed:
        return QStringLiteral("phone_incoming_missed");
    case Type::Inbound:
    case Type::InboundPickedUp:
        return QStringLiteral("phone_callback");
    case Type::OutboundFailed:
        return QStringLiteral("phone_outgoing_missed");
    case Type::Outbound:
        return QStringLiteral("phone_outgoing");
    case Type::InboundRedirected:
    case Type::InboundElsewhere:
        return QStringLiteral("phone_missed");
    case Type::OutboundRedirected:
        return QStringLiteral("phone_outgoing_redirected");
    }
    return QStringLiteral("local_phone");
}

QString JournalController::getColorForJournalEntry(data::JournalEntry::JournalType type) const
{
    if (!m_theme)
        return {};
    using Type = data::JournalEntry::JournalType;
    // Red marks failed calls and green the normal ones. Yellow groups those that were redirected,
    // taken elsewhere or picked up, in either direction. Any other value gets a neutral text
    // colour.
    switch (type) {
    case Type::InboundFailed:
    case Type::OutboundFailed:
        return m_theme->highlightRed().name();
    case Type::Inbound:
    case Type::Outbound:
        return m_theme->highlightGreen().name();
    case Type::InboundRedirected:
    case Type::OutboundRedirected:
    case Type::InboundElsewhere:
    case Type::InboundPickedUp:
        return m_theme->highlightYellow().name();
    }
    return m_theme->text2().name();
}

const data::NoteSymbolList* JournalController::noteSymbols()
{
    // Built at the first request and returned unchanged from then on, so the views always share
    // one list.
    if (m_noteSymbolList)
        return m_noteSymbolList;
    m_noteSymbolList = new data::NoteSymbolList(account());
    const QMetaEnum symbols = QMetaEnum::fromType<NoteSymbol>();
    // The symbols come from the enumeration's meta data, so a new enumerator shows up here by
    // itself. It then also needs a case in getIcon(), getName() and getPredicate(), which
    // otherwise return empty texts for it. The loop leaves out the first key.
    for (int i = 1; i < symbols.keyCount(); ++i) {
        const auto value = NoteSymbol(symbols.value(i));
        // None, Record and Whatsapp are left out of the list offered to the views, although
        // getIcon() and its siblings do know Whatsapp.
        if (value == data::JournalAnnotation::None || value == data::JournalAnnotation::Record
            || value == data::JournalAnnotation::Whatsapp)
            continue;
        data::NoteSymbol symbol;
        symbol.icon = getIcon(value);
        symbol.color = getColor(value);
        symbol.iconVal = value;
        symbol.name = getName(value);
        symbol.predicate = getPredicate(value);
        m_noteSymbolList->addItem(symbol, -1);
    }
    return m_noteSymbolList;
}

QString JournalController::getColor(NoteSymbol symbol) const
{
    if (!m_theme)
        return {};
    // CheckMark has no case of its own and gets the default green, as does every other symbol not
    // named here.
    switch (symbol) {
    case data::JournalAnnotation::Note:
        return m_theme->highlightGrey().name();
    case data::JournalAnnotation::ExclamationMark:
        return m_theme->highlightRed().name();
    case data::JournalAnnotation::Clock:
        // The only colour here that depends on the theme, as the dark one uses a different blue.
        return (m_theme->theme() == QuveraTheme::Dark ? m_theme->highlightBlue2() : m_theme->highlightBlue1())
            .name();
    case data::JournalAnnotation::QuestionMark:
        return m_theme->highlightYellow().name();
    default:
        return m_theme->highlightGreen().name();
    }
}

QString JournalController::getIcon(NoteSymbol symbol) const
{
    // An empty text means that the symbol has no icon. Whatsapp is answered although noteSymbols()
    // skips it, so an annotation of that kind can still be shown.
    switch (symbol) {
    case data::JournalAnnotation::Note:
        return QStringLiteral("edit_note");
    case data::JournalAnnotation::ExclamationMark:
        return QStringLiteral("priority_high");
    case data::JournalAnnotation::Clock:
        return QStringLiteral("schedule");
    case data::JournalAnnotation::QuestionMark:
        return QStringLiteral("question_mark");
    case data::JournalAnnotation::CheckMark:
        return QStringLiteral("check");
    case data::JournalAnnotation::Whatsapp:
        return QStringLiteral("whatsapp");
    default:
        return {};
    }
}

QString JournalController::getName(NoteSymbol symbol) const
{
    // Translated at each call, but noteSymbols() stores the result, so its list keeps the names in
    // the language that was active when it was built.
    switch (symbol) {
    case data::JournalAnnotation::Note:
        return tr("Note");
    case data::JournalAnnotation::ExclamationMark:
        return tr("Attention");
    case data::JournalAnnotation::Clock:
        return tr("Clock");
    case data::JournalAnnotation::QuestionMark:
        return tr("Question");
    case data::JournalAnnotation::CheckMark:
        return tr("Done");
    case data::JournalAnnotation::Whatsapp:
        return tr("WhatsApp");
    default:
        return {};
    }
}

QString JournalController::getPredicate(NoteSymbol symbol) const
{
    // These texts are stored beside each symbol in the list of noteSymbols(). Unlike the names
    // they are not translated, so they stay the same in every language.
    switch (symbol) {
    case data::JournalAnnotation::Note:
        return QStringLiteral("type:note");
    case data::JournalAnnotation::ExclamationMark:
        return QStringLiteral("type:exclamation");
    case data::JournalAnnotation::Clock:
        return QStringLiteral("type:clock");
    case data::JournalAnnotation::QuestionMark:
        return QStringLiteral("type:question");
    case data::JournalAnnotation::CheckMark:
        return QStringLiteral("type:check");
    case data::JournalAnnotation::Whatsapp:
        return QStringLiteral("type:whatsapp");
    default:
        return {};
    }
}

QString JournalController::getSection(NoteSymbol symbol) const
{
    // Whatsapp alone counts as an external message, and every other symbol falls under the
    // internal notes.
    return symbol == data::JournalAnnotation::Whatsapp ? tr("External message") : tr("Internal note");
}

QVariantList JournalController::getEnumKeys() const
{
    return { 1, 2, 3, 4 };
}

} // namespace ui
