#pragma once

#include "data/call/OutboundRule.h"
#include "data/journal/JournalEntry.h"
#include "ui/controller/AbstractController.h"
#include "util/ui/Callback.h"

#include <QSharedPointer>
#include <QString>

namespace service {
class OutboundService;
class SettingsStore;
} // namespace service

namespace ui {

class MainFormController;

// The views' access to the outbound route: the rule shown as selected and the route the server
// reports as active (both kept by the route service), the user's pick of a rule, and the short
// history of picks that orders the three-row drop-down. It also places a call back from the call
// history: at once, or after the user has confirmed the identity in the queue-callback popup.
class OutboundRuleController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString activeRoute READ activeRoute WRITE setActiveRoute NOTIFY activeRouteChanged)
    Q_PROPERTY(data::OutboundRuleQmlProxy selectedRule READ selectedRuleProxy NOTIFY selectedRuleChanged)

public:
    static constexpr int HistoryLength = 3;

    explicit OutboundRuleController(QObject* parent = nullptr);
    ~OutboundRuleController() override;

    void initController() override;

    QString activeRoute() const;
    void setActiveRoute(const QString& route);
    data::OutboundRulePtr selectedRule() const;
    void setSelectedRule(data::OutboundRulePtr rule);
    data::OutboundRuleQmlProxy selectedRuleProxy() const
    {
        return data::OutboundRuleQmlProxy(selectedRule());
    }

public Q_SLOTS:
    // The user picked the rule of that name: it goes to the front of the history and to the server.
    void tryToSetRoute(QString route);
    // Calls back the other party of a call-history entry, asking first which identity to use
    // when the entry ran through a team other than the one the next call goes out as.
    void requestCall(data::JournalEntryQmlProxy entry);

Q_SIGNALS:
    void dropDownOpened();
    void requestRules(QString teamName, util::ui::Callback* callback);
    void activeRouteChanged();
    void selectedRuleChanged();

private:
    void dialAtOnce(const data::JournalEntryPtr& entry);
    void openCallbackPopup(const data::JournalEntryPtr& entry);

    QSharedPointer<service::SettingsStore> m_settingsStore;
    QSharedPointer<MainFormController> m_mainForm;
    QSharedPointer<service::OutboundService> m_outboundService;
};

} // namespace ui
