#include "ui/queue/TeamController.h"

#include "data/account/Account.h"
#include "data/queue/TeamMember.h"
#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "service/contact/ContactService.h"
#include "service/queue/TeamService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/main/MainFormController.h"
#include "ui/text/TextConverter.h"
#include "ui/viewport/QvViewPortManager.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTeamController, "controller.TeamController")

namespace ui {

TeamController::TeamController(QObject* parent)
    : AbstractController(parent)
{ }

TeamController::~TeamController() = default;

void TeamController::initController()
{
    m_settingsStore = getRegistry()->get<service::SettingsStore>();
    m_teamService = getRegistry()->get<service::TeamService>();
    m_textConverter = getRegistry()->get<TextConverter>();
    m_contactService = getRegistry()->get<service::ContactService>();
    m_viewPortManager = new QvViewPortManager(m_contactService, service::ContactService::TeamViewPort);
    m_viewPortManager->setParent(this);
    connect(account()->roster(), &data::roster::RosterList::initialized, this,
        &TeamController::onRosterInitialized);
    connect(m_contactService.data(), &service::ContactService::contactsUpdated, this,
        &TeamController::onRosterInitialized);
    if (getRegistry()->has<MainFormController>())
        connect(getRegistry()->get<MainFormController>().data(), &MainFormController::teamOpened, this,
            &TeamController::selectTeam);
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState().value() == data::Account::ConnectionFastForward)
            fetchPauseReasons();
    });
}

void TeamController::onRosterInitialized()
{
    const QString name = m_settingsStore->getValueAsString(service::keys::teamControllerSelectedTeam);
    data::TeamPtr team = account()->roster()->findItem(name).dynamicCast<data::TeamEntry>();
    if (team && team->isHidden())
        team.reset();
    m_selectedTeam = team;
    emit selectedTeamChanged();
}

void TeamController::selectTeam(QString name)
{
    if (m_selectedTeam && m_selectedTeam->name() == name)
        return;
    m_selectedTeam = account()->roster()->findItem(name).dynamicCast<data::TeamEntry>();
    m_settingsStore->setString(service::keys::teamControllerSelectedTeam, name);
    emit selectedTeamChanged();
}

QString TeamController::getAgentStatus(QString name)
{
    if (!m_selectedTeam)
        return {};
    const QSharedPointer<data::queue::TeamMember> member
        = m_selectedTeam->members()->getTeamMemberByName(name);
    if (!member)
        return {};
    const data::TeamPresence* presence = member->memberPresence();
    if (presence->agentState() == data::TeamPresence::AgentPaused) {
        // One substitution: a reason that holds "%1" stays as it is.
        return presence->pauseReason().isEmpty() ? tr("Paused")
                                                 : tr("Paused: %1").arg(presence->pauseReason());
    }
    const QSharedPointer<data::RosterUser> user = member->member();
    if (!user)
        return {};
    const QSharedPointer<data::PhoneState> phone = user->phoneState();
    if (phone && phone->type() == data::PhoneState::Busy && !user->activityDescription().isEmpty())
        return m_textConverter->formatNumberWithLocation(user->activityDescription());
    return user->statusText().isEmpty() ? user->translatedProfileDisplayName() : user->statusText();
}

void TeamController::subscribeToQueueStates(QString teamName, bool agents, bool calls)
{
    if (account()->roster()->findItem(teamName).dynamicCast<data::TeamEntry>()) {
        m_teamService->subscribeQueueStates(teamName, agents, calls);
        m_subscribedTeam = teamName;
        m_subscribedAgents = agents;
        m_subscribedCalls = calls;
        qCDebug(lcTeamController) << "Currently subscribed team:" << teamName << "agents:" << agents
                                  << "calls:" << calls;
        return;
    }
    qCWarning(lcTeamController) << "Team" << teamName << "does not exist, can't subscribe for queue events";
    unsubscribeFromQueueStates();
}

void TeamController::unsubscribeFromQueueStates()
{
    if (m_subscribedTeam.isEmpty()) {
        qCDebug(lcTeamController) << "No team subscribed, doing nothing";
        return;
    }
    qCDebug(lcTeamController) << "Unsubscribing from queue events for team:" << m_subscribedTeam;
    m_teamService->subscribeQueueStates(m_subscribedTeam, false, false);
    m_subscribedTeam.clear();
    m_subscribedAgents = false;
    m_subscribedCalls = false;
}

void TeamController::reinitializeAfterRebind()
{
    if (!m_subscribedTeam.isEmpty())
        subscribeToQueueStates(m_subscribedTeam, m_subscribedAgents, m_subscribedCalls);
}

void TeamController::fetchPauseReasons()
{
    m_teamService->fetchPauseReasons(this, [this](const QStringList& reasons) { setPauseReasons(reasons); });
}

void TeamController::setPauseReasons(QStringList reasons)
{
    if (reasons == m_pauseReasons)
        return;
    m_pauseReasons = reasons;
    emit pauseReasonsChanged();
}

} // namespace ui
