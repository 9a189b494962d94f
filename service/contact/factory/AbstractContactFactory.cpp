/*
 * Holds the steps the factories of the single kinds share. An update looks up the roster entry
 * under the converted name, sets the fields of its kind and hands the object to fillContact for
 * the common ones. Lookup and stored name both go through resourceName, so the next update finds
 * the same entry again. Values the server leaves out mostly keep what the object already has.
 */
#include "service/contact/factory/AbstractContactFactory.h"

#include "data/account/Account.h"
#include "data/roster/ClientState.h"
#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"

#include <QUrl>

namespace service::factory {

AbstractContactFactory::AbstractContactFactory(QSharedPointer<data::Account> account)
    : m_account(std::move(account))
{ }

AbstractContactFactory::~AbstractContactFactory() = default;

QString AbstractContactFactory::resourceName(const qv::proto::contact::Contact& contact)
{
    return data::NameUtils::contactNameToName(QString::fromStdString(contact.name()));
}

QSharedPointer<data::Contact> AbstractContactFactory::findItem(const QString& name) const
{
    // Gives the entry whatever its class; findExisting then casts it, so an entry of another class
    // counts as not found there.
    return m_account->roster()->findItem(name);
}

void AbstractContactFactory::fillContact(
    QSharedPointer<data::Contact> contact, const qv::proto::contact::Contact& proto) const
{
    // A display name that is sent but empty still overwrites the old one; only an absent one keeps
    // it.
    if (proto.has_display_name())
        contact->setFullName(QString::fromStdString(proto.display_name().value()));
    // An absent avatar reads as empty bytes, so absent and empty both leave the present picture
    // alone.
    const QByteArray avatar = QByteArray::fromStdString(proto.avatar().value());
    if (!avatar.isEmpty())
        contact->setAvatar(avatar);
    contact->setName(resourceName(proto));
    // Written on every update, in whole seconds. A message without an update time reads as 0 and
    // gives 1970-01-01 UTC.
    contact->setUpdateTmstmp(QDateTime::fromSecsSinceEpoch(proto.update_time().seconds(), Qt::UTC));
}

QString AbstractContactFactory::acceptedUrl(const std::string& text, const QStringList& schemes)
{
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !schemes.contains(url.scheme().toLower()))
        return {};
    return url.toString();
}

QSharedPointer<data::ClientState> AbstractContactFactory::clientState(qv::proto::contact::ClientState state)
{
    using data::ClientState;
    // Null tells the caller that nothing is known, which differs from Offline: any other value
    // without a case below ends as Offline.
    if (state == qv::proto::contact::CLIENT_UNKNOWN)
        return {};
    ClientState::ClientStateTypeEnum type = ClientState::Offline;
    switch (state) {
    case qv::proto::contact::CLIENT_STANDBY:
        type = ClientState::Standby;
        break;
    case qv::proto::contact::CLIENT_ABANDONED:
        type = ClientState::Abandoned;
        break;
    case qv::proto::contact::CLIENT_DESKTOP:
        type = ClientState::AvailableOnDesktop;
        break;
    case qv::proto::contact::CLIENT_MOBILE:
        type = ClientState::AvailableOnMobile;
        break;
    case qv::proto::contact::CLIENT_WEB:
        type = ClientState::AvailableOnWeb;
        break;
    default:
        break;
    }
    QSharedPointer<ClientState> result = ClientState::newShared();
    result->setType(type);
    return result;
}

QSharedPointer<data::PhoneState> AbstractContactFactory::phoneState(qv::proto::contact::PhoneState state)
{
    using data::PhoneState;
    // As for the client state, null means not known. PHONE_CONNECTED becomes Busy, and a value
    // without a case becomes Offline.
    if (state == qv::proto::contact::PHONE_UNKNOWN)
        return {};
    PhoneState::PhoneStateTypeEnum type = PhoneState::Offline;
    switch (state) {
    case qv::proto::contact::PHONE_AVAILABLE:
        type = PhoneState::Available;
        break;
    case qv::proto::contact::PHONE_RINGING:
        type = PhoneState::Ringing;
        break;
    case qv::proto::contact::PHONE_CONNECTED:
        type = PhoneState::Busy;
        break;
    default:
        break;
    }
    QSharedPointer<PhoneState> result = PhoneState::newShared();
    result->setType(type);
    return result;
}

} // namespace service::factory
