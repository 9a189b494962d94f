#include "ui/call/PhonecallListController.h"

#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterList.h"

namespace ui {

PhonecallListController::PhonecallListController(QObject* parent)
    : AbstractController(parent)
    , m_proxy(new PhonecallListProxyModel(this))
{ }

PhonecallListController::~PhonecallListController() = default;

void PhonecallListController::initController()
{
    data::call::PhonecallList* calls = account()->calls();
    m_proxy->setSourceModel(calls);
    connect(calls, &data::call::PhonecallList::activeCallChanged, this,
        &PhonecallListController::onActiveCallChanged);
}

void PhonecallListController::setSelectedDoorbell(const QString& name)
{
    if (m_selectedDoorbell && m_selectedDoorbell->name() == name)
        return;
    m_selectedDoorbell = account()->roster()->findItem(name).dynamicCast<data::Doorbell>();
    Q_EMIT selectedDoorbellChanged();
}

void PhonecallListController::onActiveCallChanged()
{
    const data::call::PhonecallPtr active = account()->calls()->activeCall(QString());
    if (active && active->isDoorbellCall())
        setSelectedDoorbell(active->participant()->name());
    else
        setSelectedDoorbell(QString());
}

} // namespace ui
