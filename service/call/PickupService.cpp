/*
 * Turns the PBX's pickup events into entries of the account's pickup list and sends the user's own
 * pickup request. init() has to run first, since the other methods use the list and the service
 * pointers it fills without a check. From then on events arrive through onCommand(), which adds or
 * removes an entry by the event's id, while the roster's pickupCallRequested signal leads to
 * pickupCall(). That path does not touch the pickup list: here an entry goes when the PBX reports
 * the call as gone.
 */
#include "service/call/PickupService.h"

#include "cmd/base/Failure.h"
#include "cmd/base/Pickup.h"
#include "cmd/base/PickupEvent.h"
#include "cmd/base/Success.h"
#include "cmd/core/Constants.h"
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/label/LabelListModel.h"
#include "data/pickup/PickupEntry.h"
#include "data/pickup/PickupList.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPickupService, "service.PickupService")

namespace service {

PickupService::PickupService(QObject* parent)
    : AbstractService(parent)
{ }

PickupService::~PickupService() = default;

void PickupService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_connectionService->commandDispatcher.addListener<qv::cmd::base::PickupEvent>(
        [this](const qv::cmd::base::PickupEvent& event) { onCommand(event); });
    m_toastService = getRegistry()->get<ToastService>();
    m_pickups = account()->pickups();
    // The user's pickup request for the call ringing at a colleague.
    connect(account()->roster(), &data::roster::RosterList::pickupCallRequested, this,
        &PickupService::pickupCall);
}

void PickupService::stop() { }

void PickupService::onCommand(const qv::cmd::base::PickupEvent& event)
{
    // Events of a type other than ringing or gone fall through and change nothing.
    if (event.eventType() == qv::cmd::constants::PHONESTATE_RINGING)
        createPickupEntry(event);
    else if (event.eventType() == qv::cmd::constants::PHONESTATE_GONE)
        m_pickups->pickupGone(event.eventId());
}

void PickupService::createPickupEntry(const qv::cmd::base::PickupEvent& event)
{
    // The event holds the target as a number, so it is turned into text for the lookup. The cast
    // yields null for an unknown extension and also for a roster item that is not a user; either
    // way no entry is made.
    const QSharedPointer<data::RosterUser> target = account()
                                                        ->roster()
                                                        ->findItemByExtension(QString::number(event.target()))
                                                        .dynamicCast<data::RosterUser>();
    if (!target) {
        qCWarning(lcPickupService) << "Can't find target for pickup event";
        return;
    }
    const data::pickup::PickupEntryPtr entry = data::pickup::PickupEntry::newShared(event.eventId());
    entry->setTarget(target);
    QSharedPointer<data::Contact> source
        = account()->roster()->findItemByExtension(event.sourceNumber()).dynamicCast<data::RosterUser>();
    // A caller who is no roster user gets a contact built from the event's own fields. Its name is
    // the phonebook entry id as text, so id 42 gives the name "42", while the readable name goes
    // into the full name.
    if (!source) {
        source = QSharedPointer<data::Contact>::create(QString());
        source->setName(QString::number(event.sourcePhonebookEntryId()));
        source->setFullName(event.sourceName());
        source->setPhoneNumber(event.sourceNumber());
    }
    entry->setSource(source);
    if (!event.queueName().isEmpty()) {
        // The event names the queue by its full name only. The first team with that name is taken,
        // and without a match the entry is listed with no team.
        for (const QSharedPointer<data::RosterItem>& item : account()->roster()->items()) {
            const auto team = item.dynamicCast<data::TeamEntry>();
            if (team && team->fullName() == event.queueName()) {
                entry->setTeam(team);
                break;
            }
        }
    }
    entry->setLabels(new data::LabelListModel(event.labelList(), entry.data()));
    m_pickups->newPickupEntry(entry);
}

void PickupService::pickupCall(QSharedPointer<data::RosterUser> targetUser)
{
    if (!targetUser) {
        qCWarning(lcPickupService) << "Can't pickup call because target user is null";
        return;
    }
    data::Account* user = account();
    // Tested before anything is created, so a refused pickup leaves neither a temporary call in
    // the list nor a request at the PBX.
    if (user->calls()->callsCount() > 0) {
        Q_EMIT m_toastService->warning(lcPickupService(),
            tr("Pickup failed. Reason: %1")
                .arg(tr("Can't pickup call because there already is an active call")),
            QStringLiteral("NoPickupDuringActiveCall"), 5000);
        return;
    }
    const QSharedPointer<PhonecallService> phonecalls = getRegistry()->get<PhonecallService>();
    const data::call::PhonecallPtr call = phonecalls->createTemporaryPhonecall(
        targetUser->phoneNumber(), user->devices()->selectedDeviceName(), true, targetUser, true, false);
    // The flag is set before the call is listed, so that whatever reacts to the new list entry
    // already sees a picked-up call.
    call->setIsPickedCall(true);
    phonecalls->addCallToList(call);

    auto pickup = QSharedPointer<qv::cmd::base::Pickup>::create();
    pickup->setTarget(targetUser->phoneNumber());
    pickup->setDevice(user->devices()->selectedDeviceNameOrId());
    auto* dispatcher = new IQDispatcher(m_connectionService);
    // The PBX's confirmation ends the request; the call itself shows through its channel events.
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Failure>(
        [this](const qv::cmd::base::Failure& failure) {
            Q_EMIT m_toastService->warning(
                lcPickupService(), tr("Pickup failed. Reason: %1").arg(failure.message()), QString(), 5000);
        });
    dispatcher->sendCommand(pickup, true);
}

} // namespace service
