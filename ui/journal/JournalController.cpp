#include "ui/journal/JournalController.h"

#include "data/Account.h"
#include "data/journal/PhonecallChain.h"
#include "data/journal/VoicemailEntry.h"
#include "data/recording/Record.h"
#include "data/recording/Recordings.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/roster/TeamEntry.h"
#include "data/ui/SqlJournal.h"
#include "data/ui/TeamSqlJournal.h"
#include "service/call/PhonecallService.h"
#include "service/journal/JournalService.h"
#include "service/journal/VoicemailService.h"
#include "service/recording/RecordingService.h"
#include "service/registry/Registry.h"
#include "service/settings/SettingsKeys.h"
#include "service/store/JournalStore.h"
#include "service/store/SettingsStore.h"
#include "ui/queue/TeamController.h"
#include "service/store/WhatsappStore.h"

#include <QSqlQuery>
#include <QTimer>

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

JournalController::~JournalController() = default;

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
                    m_teamJournal->setQuery(m_whatsapp->selectQueryWithFilter(m_teamJournal->filterOptions()));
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

void JournalController::setSelectedPredicate(const QString& predicate)
{
    if (!m_store || m_store->selectedPredicate() == predicate)
        return;
    m_store->setSelectedPredicate(predicate);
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
    if (m_phonecalls)
        m_phonecalls->fetchChain(chain);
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
