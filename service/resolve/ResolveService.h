#pragma once

#include "data/call/Phonecall.h"
#include "service/store/registry/AbstractService.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

#include <functional>

namespace data {
class Contact;
class JournalEntry;
} // namespace data
namespace data::pickup {
class PickupEntry;
}

namespace service {

class PhonecallService;
namespace provider {
class AbstractResolveProvider;
}

// Finds contacts for the numbers of new calls and new pickup entries by asking every registered
// resolve provider; the contact of the provider with the highest resolve priority wins. A resolved
// call shows the contact and tells the PBX the name through a caller-id update (for a team call
// once it is answered on this client's softphone); a call-history entry without a name gets the
// name of what the providers know at once.
class ResolveService : public AbstractService
{
    Q_OBJECT

public:
    using Results = QMap<int, QSharedPointer<data::Contact>>;
    using Callback = std::function<void(Results)>;

    explicit ResolveService(QObject* parent = nullptr);
    ~ResolveService() override;

    void init() override;

    void addResolveProvider(provider::AbstractResolveProvider* provider);
    QList<provider::AbstractResolveProvider*> providers() const { return m_providers; }

    // Asks every provider; the callback runs from the event loop once all answered or the time-out
    // ran out, unless parent is destroyed first.
    void resolveNumber(const QString& number, const QString& requestId, QObject* parent, Callback callback);
    Results resolveFast(const QString& number);

    // The wait for slow providers; tests shorten it.
    void setTimeout(int ms) { m_timeoutMs = ms; }
    int timeout() const;

Q_SIGNALS:
    void phonecallContactResolved(data::call::PhonecallPtr newCall);

private Q_SLOTS:
    void onNewPhonecallInitialized(data::call::PhonecallPtr newCall);
    void onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry);
    // A call-history entry read from the store without a name for its number gets one here.
    void onNewJournalEntry(QSharedPointer<data::JournalEntry> entry);

private:
    void applyToCall(const data::call::PhonecallPtr& call, const QSharedPointer<data::Contact>& contact);

    QList<provider::AbstractResolveProvider*> m_providers;
    QSharedPointer<PhonecallService> m_phonecallService;
    int m_timeoutMs = 2000;
};

} // namespace service
