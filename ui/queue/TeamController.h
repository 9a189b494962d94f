#pragma once

#include "data/queue/TeamEntry.h"
#include "ui/controller/AbstractController.h"

#include <QSharedPointer>
#include <QStringList>

namespace service {
class ContactService;
class SettingsStore;
class TeamService;
} // namespace service

namespace ui {

class QvViewPortManager;
class TextConverter;

// Serves the team views: the team the user opened (kept across restarts), the subscription of the
// shown team's live queue state, the PBX's pause reasons, the status line of a member, and the
// view-port manager that subscribes the presence of the visible members.
class TeamController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/viewport/QvViewPortManager.h")
    Q_PROPERTY(data::TeamEntryQmlProxy selectedTeam READ selectedTeamProxy NOTIFY selectedTeamChanged)
    Q_PROPERTY(ui::QvViewPortManager* viewPortManager READ viewPortManager CONSTANT)
    Q_PROPERTY(QStringList pauseReasons READ pauseReasons NOTIFY pauseReasonsChanged)

public:
    explicit TeamController(QObject* parent = nullptr);
    ~TeamController() override;

    void initController() override;
    void stop() override { }

    data::TeamEntry* selectedTeam() const { return m_selectedTeam.data(); }
    data::TeamEntryQmlProxy selectedTeamProxy() const { return data::TeamEntryQmlProxy(m_selectedTeam); }
    QvViewPortManager* viewPortManager() const { return m_viewPortManager; }
    QStringList pauseReasons() const { return m_pauseReasons; }
    QString subscribedTeam() const { return m_subscribedTeam; }

    Q_INVOKABLE void setPauseReasons(QStringList reasons);
    Q_INVOKABLE void selectTeam(QString name);
    Q_INVOKABLE QString getAgentStatus(QString name);
    Q_INVOKABLE void subscribeToQueueStates(QString teamName, bool agents, bool calls);
    Q_INVOKABLE void unsubscribeFromQueueStates();

public Q_SLOTS:
    void fetchPauseReasons();
    void reinitializeAfterRebind();

Q_SIGNALS:
    void selectedTeamChanged();
    void pauseReasonsChanged();

private Q_SLOTS:
    void onRosterInitialized();

private:
    QString m_subscribedTeam;
    bool m_subscribedAgents = false;
    bool m_subscribedCalls = false;
    data::TeamPtr m_selectedTeam;
    QSharedPointer<service::TeamService> m_teamService;
    QSharedPointer<service::SettingsStore> m_settingsStore;
    QSharedPointer<TextConverter> m_textConverter;
    QSharedPointer<service::ContactService> m_contactService;
    QvViewPortManager* m_viewPortManager = nullptr;
    QStringList m_pauseReasons;
};

} // namespace ui
