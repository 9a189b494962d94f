#include "ui/journal/JournalController.h"

#include "cmd/phonebook/FindPhonebookEntry.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "data/Account.h"
#include "data/Environment.h"
#include "data/journal/PhonecallChain.h"
#include "data/journal/PhonecallRecord.h"
#include "data/journal/VoicemailEntry.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/recording/Record.h"
#include "data/recording/Recordings.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/roster/TeamEntry.h"
#include "data/ui/SqlJournal.h"
#include "data/ui/TeamSqlJournal.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/journal/JournalService.h"
#include "service/journal/VoicemailService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/recording/RecordingService.h"
#include "service/registry/Registry.h"
#include "service/session/IdentityService.h"
#include "service/settings/SettingsKeys.h"
#include "service/store/JournalStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/WhatsappStore.h"
#include "ui/queue/TeamController.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTimer>

#include <limits>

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
    if (m_service && m_service->temporaryNoteKeeper() == this)
        m_service->setTemporaryNoteKeeper(nullptr);
}

void JournalController::initController()
{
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
    initTeamJournal();
    if (getRegistry()->has<service::PhonecallService>())
        m_phonecalls = getRegistry()->get<service::PhonecallService>();
    if (getRegistry()->has<service::ConnectionService>())
        m_connection = getRegistry()->get<service::ConnectionService>();
    if (getRegistry()->has<service::PrivatePhonebookService>())
        m_privateBooks = getRegistry()->get<service::PrivatePhonebookService>();
    if (getRegistry()->has<service::GlobalPhonebookService>())
        m_globalBooks = getRegistry()->get<service::GlobalPhonebookService>();
    // The quick filter is the user's choice: it comes back with the stored settings.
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
    // The notes typed during calls: the service sends the one of each new entry.
    m_service->setTemporaryNoteKeeper(this);
    connect(this, &JournalController::doSendTemporaryNoteForExistingEntry, m_service.data(),
        &service::JournalService::onSendTemporaryNoteForExistingEntry);
    connect(m_service.data(), &service::JournalService::journalModeChanged, this,
        &JournalController::journalModeChanged);
    // The services follow the selected entry (the file service wires its fax download).
    connect(this, &JournalController::selectedEntryChanged, m_service.data(),
        [this] { Q_EMIT m_service->selectedEntryChanged(m_selected); });
    if (data::ui::SqlJournal* journal = account()->journal()) {
        // Every new statement of the list may change what is unread, and the selected entry.
        connect(journal, &data::ui::SqlJournal::queryChanged, this, [this] {
            updateUnreadCounters();
            reloadSelected();
        });
    }
}

void JournalController::initTeamJournal()
{
    m_teamJournal = new data::ui::TeamSqlJournal(account());
    // The team's statement: the store binds the team's name as a value.
    connect(m_teamJournal, &data::ui::SqlJournal::resetQuery, this, [this] {
        m_teamJournal->setQuery(QSqlQuery(QString(), QSqlDatabase()));
        if (!m_teamJournal->teamName().isEmpty()) {
            if (journalMode() == service::JournalService::Messages) {
                if (m_whatsapp)
                    m_teamJournal->setQuery(
                        m_whatsapp->selectQueryWithFilter(m_teamJournal->filterOptions()));
            } else if (m_store) {
                m_teamJournal->setQuery(m_store->selectQueryWithFilter(m_teamJournal->filterOptions()));
            }
        }
        updateTeamCounter();
    });
    // The team's list shows calls or WhatsApp conversations as the account's list does.
    connect(m_service.data(), &service::JournalService::journalModeChanged, this, [this] {
        if (!m_teamJournal->teamName().isEmpty())
            m_teamJournal->reset(true);
    });
    connect(m_teamJournal, &data::ui::TeamSqlJournal::saveToDb, this, [this](const QJsonObject& json) {
        const QString team = m_teamJournal->teamName();
        if (m_settings && !team.isEmpty())
            m_settings->setJsonObject(QString(service::keys::journalTeamFilterOptions).arg(team), json);
    });
    // New and changed entries reach the team's list as they reach the user's.
    if (data::ui::SqlJournal* journal = account()->journal()) {
        connect(journal, &data::ui::SqlJournal::queryChanged, this, [this](bool resetUI) {
            if (!resetUI && !m_teamJournal->teamName().isEmpty())
                m_teamJournal->reset(false);
        });
    }
    if (getRegistry()->has<TeamController>()) {
        m_teamController = getRegistry()->get<TeamController>();
        connect(m_teamController.data(), &TeamController::selectedTeamChanged, this,
            &JournalController::onSelectedTeamChanged, Qt::UniqueConnection);
    }
    Q_EMIT currentTeamJournalChanged();
}

void JournalController::onSelectedTeamChanged()
{
    if (data::TeamEntry* team = m_teamController ? m_teamController->selectedTeam() : nullptr)
        showTeamJournal(team->name());
}

void JournalController::showTeamJournal(const QString& teamName)
{
    if (teamName.isEmpty())
        return;
    m_teamJournal->setTeamName(teamName);
    const QJsonObject stored = m_settings
        ? m_settings->getValueAsJson(QString(service::keys::journalTeamFilterOptions).arg(teamName))
        : QJsonObject();
    m_teamJournal->initFilterOptions(stored);
    m_teamJournal->reset(true);
}

void JournalController::updateTeamCounter()
{
    const QString name = m_teamJournal->teamName();
    if (name.isEmpty() || !m_store || !account()->roster())
        return;
    if (const QSharedPointer<data::RosterItem> team = account()->roster()->findItem(name))
        team->setUnreadCalls(m_store->unreadCallsForTeamWithFilter(m_teamJournal->filterOptions()));
}

QString JournalController::selectedPredicate() const
{
    return m_store ? m_store->selectedPredicate() : QString();
}

void JournalController::onStoreReady()
{
    if (!m_store || !m_settings)
        return;
    m_store->setSelectedPredicate(m_settings->getValueAsString(service::keys::journalFilterPredicate));
    Q_EMIT selectedPredicateChanged();
    // The lists may have been read before the stored filter was known.
    if (account()->journal())
        account()->journal()->reset(true);
    if (!m_teamJournal->teamName().isEmpty())
        m_teamJournal->reset(true);
}

void JournalController::setSelectedPredicate(const QString& predicate)
{
    if (!m_store || m_store->selectedPredicate() == predicate)
        return;
    m_store->setSelectedPredicate(predicate);
    if (m_settings) {
        if (predicate.isEmpty())
            m_settings->deleteAny(service::keys::journalFilterPredicate);
        else
            m_settings->setString(service::keys::journalFilterPredicate, predicate);
    }
    Q_EMIT selectedPredicateChanged();
    if (account()->journal())
        account()->journal()->reset(true);
    if (!m_teamJournal->teamName().isEmpty())
        m_teamJournal->reset(true);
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
    m_selected = m_store ? m_store->findJournalEntryByName(name) : data::JournalEntryPtr();
    Q_EMIT selectedEntryChanged();
    doFetchDetails();
    if (m_selected && m_selected->annotatable() && m_selected->handled() < 1)
        toggleHandled(name, true);
    // A conversation of the messages list has no call details; opening it reads it.
    if (!m_selected && journalMode() == service::JournalService::Messages && m_whatsapp) {
        const data::WhatsappEntryPtr message = m_whatsapp->findWhatsappEntryByName(name);
        if (message && message->handled() < 1)
            toggleHandled(name, true);
    }
}

void JournalController::updateSelectedEntry()
{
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
        Q_EMIT fetchDetailsFailed();
        return;
    }
    if (data::PhonecallChain* chain = m_selected->callChain())
        fetchChain(chain);
    if (data::recording::Recordings* recordings = m_selected->recordings())
        fetchRecordings(recordings);
    if (data::VoicemailEntry* voicemail = m_selected->voicemailEntry())
        fetchVoicemail(voicemail);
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
    m_recordingService->updateRecordings(recordings);
}

QObject* JournalController::newFetchGuard(QObject* owner)
{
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
        if (m_selected && m_selected->callChain() && m_selected->callChain()->myPhonecallRecord())
            fetchSelectedPhonebookEntry();
    });
    m_phonecalls->fetchChain(chain);
}

QSharedPointer<service::AbstractPhonebookService> JournalController::phonebookServiceFor(bool isPrivate) const
{
    return isPrivate ? m_privateBooks : m_globalBooks;
}

void JournalController::fetchSelectedPhonebookEntry()
{
    data::PhonecallChain* chain = m_selected->callChain();
    const data::PhonecallRecord* own = chain->myPhonecallRecord();
    const int id = m_selected->inbound() ? own->srcPhonebookId() : own->dstPhonebookId();
    if (id == 0 || !m_connection)
        return;
    // The entry is read again from the store whenever the list changes (opening it marks it read);
    // the copy takes the chain along, so the request lives with the chain and the answer goes to
    // whichever copy of the same entry is selected then.
    const QString name = m_selected->name();
    const QPointer<JournalController> self(this);
    findPhonebookEntry(chain, id, [self, name](const qv::cmd::phonebook::PhonebookEntry& reply) {
        if (!self || !self->m_selected || self->m_selected->name() != name)
            return;
        const auto books = self->phonebookServiceFor(data::QuveraPhonebookEntry::isPrivate(reply));
        if (!books)
            return;
        if (const data::PhonebookEntryPtr entry = books->createFromCommand(reply))
            self->m_selected->setPhonebookEntry(data::PhonebookEntryQmlProxy(entry));
    });
}

void JournalController::findPhonebookEntry(
    QObject* parent, int id, std::function<void(const qv::cmd::phonebook::PhonebookEntry&)> onReply)
{
    auto* dispatcher = new service::IQDispatcher(m_connection, parent);
    auto* command = new qv::cmd::phonebook::FindPhonebookEntry();
    command->setPhonebookEntryId(id);
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookEntry>(std::move(onReply));
    dispatcher->sendCommand(command, false);
}

void JournalController::fetchPhonebookEntry(data::call::PhonecallQmlProxy callProxy)
{
    const data::call::PhonecallPtr call = callProxy.call();
    if (!call || call->participantPhonebookId() == 0 || !m_connection)
        return;
    // The legacy command carries a 32-bit id.
    const qint64 id = call->participantPhonebookId();
    if (id < 0 || id > std::numeric_limits<int>::max())
        return;
    const QPointer<JournalController> self(this);
    // The handler holds the call until it has run (the dispatcher goes at the answer or its
    // time-out).
    findPhonebookEntry(call.data(), int(id), [self, call](const qv::cmd::phonebook::PhonebookEntry& reply) {
        if (!self || !self->account() || !self->account()->phonebooks())
            return;
        const auto books = self->phonebookServiceFor(data::QuveraPhonebookEntry::isPrivate(reply));
        if (!books)
            return;
        const data::AbstractPhonebook* book = self->account()->phonebooks()->byName(books->phonebookName());
        if (!book)
            return;
        const data::PhonebookEntryPtr entry
            = data::QuveraPhonebookEntry::newShared(reply, !book->editable(), book->name());
        books->onPhonebookEntryCreated(entry);
        call->setPhonebookEntry(data::PhonebookEntryQmlProxy(entry));
        if (call->internal())
            return;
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
    m_temporaryNotes.insert(phoneNumber, note);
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

void JournalController::fetchVoicemail(data::VoicemailEntry* voicemail)
{
    // A queue's voicemail lies in the queue's box: "queues/queue-<n>/..." names the queue.
    const QStringList parts = m_selected->target().split(QLatin1Char('/'));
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
    connect(voicemail, &data::VoicemailEntry::updated, guard, [this, guard, voicemail] {
        guard->deleteLater();
        // Announced once: the services wire an entry for good.
        if (m_selected && m_selected->voicemailEntry() == voicemail && m_announcedVoicemail != voicemail) {
            m_announcedVoicemail = voicemail;
            Q_EMIT m_service->newVoicemailEntry(voicemail);
        }
    });
}

void JournalController::reloadSelected()
{
    if (!m_selected || !m_store)
        return;
    const data::JournalEntryPtr fresh = m_store->findJournalEntryByName(m_selected->name());
    if (!fresh)
        return;
    // The fetched details (and a playback of the voicemail) stay with the entry.
    fresh->adoptDetailsOf(m_selected.data());
    m_selected = fresh;
    Q_EMIT selectedEntryChanged();
}

void JournalController::toggleHandled(const QString& name, bool handled)
{
    if (m_service)
        m_service->onToggleHandled(name, handled);
}

void JournalController::markAllRead()
{
    if (m_service && account()->journal())
        m_service->markAllHandled(account()->journal()->filterOptions());
}

void JournalController::sendNote(const QString& text, int symbol)
{
    if (m_service && m_selected && !text.trimmed().isEmpty())
        m_service->sendJournalNote(m_selected->name(), text.trimmed(), symbol);
}

void JournalController::setLabel(const QString& displayName, const QString& value)
{
    if (m_service && m_selected && !displayName.trimmed().isEmpty())
        m_service->sendJournalLabel(m_selected->name(), displayName.trimmed(), value);
}

void JournalController::removeLabel(const QString& displayName)
{
    if (m_service && m_selected)
        m_service->removeJournalLabel(m_selected->name(), displayName);
}

void JournalController::updateUnreadCounters()
{
    if (!m_store)
        return;
    const AbstractFilterOptions options
        = account()->journal() ? account()->journal()->filterOptions() : AbstractFilterOptions();
    const int calls = m_store->unreadCalls(options);
    const int all = m_store->allUnreadJournalEntries();
    const int messages = m_store->unreadMessages(options);
    if (calls == m_unreadCalls && all == m_allUnread && messages == m_unreadMessages)
        return;
    m_unreadCalls = calls;
    m_allUnread = all;
    m_unreadMessages = messages;
    Q_EMIT unreadCountersChanged();
}

} // namespace ui
