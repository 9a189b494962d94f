#include "service/resolve/ResolveService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/JournalEntryFromRecordNotifier.h"
#include "data/pickup/PickupList.h"
#include "data/roster/RosterItem.h"
#include "service/call/PhonecallService.h"
#include "service/resolve/AbstractResolveProvider.h"
#include "service/resolve/ResolverContext.h"
#include "service/session/IdentityService.h"
#include "service/store/registry/Registry.h"
#include "util/log/Redaction.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcResolveService, "service.ResolveService")

namespace service {

using data::call::Phonecall;
using data::call::PhonecallPtr;

ResolveService::ResolveService(QObject* parent)
    : AbstractService(parent)
{ }

ResolveService::~ResolveService() = default;

void ResolveService::init()
{
    AbstractService::init();
    connect(account()->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
        &ResolveService::onNewPhonecallInitialized);
    connect(
        account()->pickups(), &data::pickup::PickupList::entryAdded, this, &ResolveService::onNewPickupEntry);
    m_phonecallService = getRegistry()->get<PhonecallService>();
    connect(data::JournalEntryFromRecordNotifier::instance(),
        &data::JournalEntryFromRecordNotifier::newJournalEntry, this, &ResolveService::onNewJournalEntry);
}

void ResolveService::addResolveProvider(provider::AbstractResolveProvider* provider)
{
    m_providers.append(provider);
}

int ResolveService::timeout() const
{
    const data::Environment* environment = account()->environment();
    return environment && environment->isAndroidApp() ? m_timeoutMs + 500 : m_timeoutMs;
}

void ResolveService::resolveNumber(
    const QString& number, const QString& requestId, QObject* parent, Callback callback)
{
    auto* context
        = new ResolverContext(timeout(), m_providers.size(), requestId, std::move(callback), parent);
    for (provider::AbstractResolveProvider* provider : std::as_const(m_providers)) {
        // Queued: an answer given from inside resolve() still arrives after this loop.
        connect(provider, &provider::AbstractResolveProvider::resolved, context,
            &ResolverContext::onResolverResult, Qt::QueuedConnection);
        provider->resolve(requestId, number);
    }
}

ResolveService::Results ResolveService::resolveFast(const QString& number)
{
    Results results;
    for (provider::AbstractResolveProvider* provider : std::as_const(m_providers)) {
        if (const QSharedPointer<data::Contact> contact = provider->resolveFast(number))
            results.insert(provider->resolvePriority(), contact);
    }
    return results;
}

void ResolveService::onNewPhonecallInitialized(PhonecallPtr newCall)
{
    if (!newCall)
        return;
    if (newCall->internal()) {
        qCDebug(lcResolveService) << "Will not resolve number for internal call";
        return;
    }
    const QString number = newCall->participantNumber();
    qCInfo(lcResolveService) << "try to resolve number" << maskNumberForLog(number) << "for new call";
    const QWeakPointer<Phonecall> weakCall = newCall;
    resolveNumber(
        number, QString::number(newCall->id()), newCall.data(), [this, weakCall, number](Results results) {
            const PhonecallPtr call = weakCall.toStrongRef();
            if (!call)
                return;
            if (results.isEmpty()) {
                qCDebug(lcResolveService) << "No contact found for number" << number;
                return;
            }
            applyToCall(call, results.last());
        });
}

void ResolveService::onNewJournalEntry(QSharedPointer<data::JournalEntry> entry)
{
    if (!entry || !entry->displayName().isEmpty())
        return;
    const QString number = entry->phoneNumber();
    const Results results = resolveFast(number);
    if (results.isEmpty()) {
        qCDebug(lcResolveService) << "No contact found for journal entry" << number;
        return;
    }
    const QString name = results.last()->fullName();
    qCDebug(lcResolveService) << "Set name" << name << "for number" << number;
    entry->setDisplayName(name);
}

void ResolveService::applyToCall(const PhonecallPtr& call, const QSharedPointer<data::Contact>& contact)
{
    const data::Environment* environment = account()->environment();
    if (contact->avatar().isEmpty() && !(environment && environment->isAndroidService()))
        IdentityService::generateContactAvatar(contact);
    qCDebug(lcResolveService) << "Setting call participant to" << contact->fullName();
    call->setParticipant(contact);
    Q_EMIT phonecallContactResolved(call);

    if (!call->isTeamCall()) {
        m_phonecallService->sendCallerIdUpdate(call, call->participant()->fullName());
        return;
    }
    // A queue's call gets the name once it is answered on this client's softphone, and only once:
    // the watcher goes with the first update, or with the call.
    auto* watcher = new QObject(call.data());
    const qint64 id = call->id();
    data::call::PhonecallList* calls = account()->calls();
    const QSharedPointer<PhonecallService> phonecalls = m_phonecallService;
    const QPointer<QObject> guard(watcher);
    connect(call.data(), &Phonecall::stateChanged, watcher, [calls, phonecalls, guard, id] {
        const PhonecallPtr current = calls->findPhonecall(id);
        if (!guard || !current || !current->mySoftphone() || !current->isBusy() || !current->isTeamCall()
            || current->internal())
            return;
        guard->deleteLater();
        disconnect(current.data(), &Phonecall::stateChanged, guard.data(), nullptr);
        phonecalls->sendCallerIdUpdate(current, current->participant()->fullName());
    });
}

void ResolveService::onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry)
{
    if (!newEntry)
        return;
    const QSharedPointer<data::Contact> source = newEntry->source();
    if (!source || qobject_cast<data::RosterItem*>(source.data()))
        return;
    const QWeakPointer<data::pickup::PickupEntry> weakEntry = newEntry;
    resolveNumber(source->phoneNumber(), newEntry->eventId(), newEntry.data(), [weakEntry](Results results) {
        const QSharedPointer<data::pickup::PickupEntry> entry = weakEntry.toStrongRef();
        if (!entry || results.isEmpty())
            return;
        const QSharedPointer<data::Contact> contact = results.last();
        if (contact->avatar().isEmpty())
            IdentityService::generateContactAvatar(contact);
        entry->setSource(contact);
    });
}

} // namespace service
