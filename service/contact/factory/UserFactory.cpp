/*
 * Maps user contacts to data::RosterUser objects and merges each server message into them. The
 * signed-in user is special: messages about that name go into the shared account object instead of
 * a separate roster user. Optional fields are copied when present, so a partial message changes
 * just what it carries.
 */
#include "service/contact/factory/UserFactory.h"

#include "data/account/Account.h"
#include "data/roster/ClientState.h"
#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterUser.h"

namespace service::factory {

bool UserFactory::canHandle(const QString& name) const
{
    return data::NameUtils::isUserName(name);
}

bool UserFactory::canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const
{
    return itemCase == qv::proto::contact::Contact::kUserContact;
}

QSharedPointer<data::Contact> UserFactory::createEmptyContact(const QString& name) const
{
    return data::RosterUser::newShared(name);
}

QSharedPointer<data::Contact> UserFactory::updateContact(const qv::proto::contact::Contact& contact) const
{
    const qv::proto::contact::Contact::UserContact& proto = contact.usercontact();
    const QString name = resourceName(contact);
    QSharedPointer<data::RosterUser> user;
    // Without this branch the account's own contact could end up as a second object, and changes
    // from the server would not reach m_account.
    if (name == m_account->name())
        user = m_account;
    else
        user = findExisting<data::RosterUser>(contact);
    if (!user) {
        user = data::RosterUser::newShared(proto.has_username()
                ? QString::fromStdString(proto.username().value())
                : QString::fromStdString(contact.name()));
        user->setName(name);
    }
    fillContact(user, contact);
    if (proto.has_username()) {
        user->setUsername(QString::fromStdString(proto.username().value()));
        const QString domain = m_account->bareJid().split(QLatin1Char('@')).constLast();
        user->setBareJid(QStringLiteral("%1@%2").arg(user->username(), domain));
    }
    if (proto.has_extension())
        user->setPhoneNumber(QString::fromStdString(proto.extension().value()));
    if (proto.has_location_name())
        user->setLocation(QString::fromStdString(proto.location_name().value()));
    if (proto.has_activity_description())
        user->setActivityDescription(QString::fromStdString(proto.activity_description().value()));
    if (proto.has_status_text()) {
        // A present status text always gives exactly one change signal.
        const QString text = QString::fromStdString(proto.status_text().value());
        // Compared before the setter runs; afterwards the two texts would match and the signal
        // would be emitted by hand every time.
        const bool same = user->statusText() == text;
        user->setStatusText(text);
        if (same)
            emit user->statusTextChanged();
    }
    if (proto.has_profile_info()) {
        const qv::proto::profile::ProfileInfo& profile = proto.profile_info();
        const int color = int(profile.color());
        const int icon = int(profile.icon());
        // Values outside 2 to 5 fall back to green, so 1 and 6 both give ColorGreen. The icon
        // works the same way with 2 to 34, where 35 gives IconAvailable.
        user->setStatusColor(color >= 2 && color <= 5 ? color : data::RosterUser::ColorGreen);
        user->setStatusIcon(icon >= 2 && icon <= 34 ? icon : data::RosterUser::IconAvailable);
        user->setProfileDisplayName(QString::fromStdString(profile.display_name()));
        user->setPublishIcon(profile.publish_icon());
    }
    if (const QSharedPointer<data::ClientState> state = clientState(proto.client_state()))
        user->setClientState(state);
    if (const QSharedPointer<data::PhoneState> state = phoneState(proto.phone_state())) {
        // The new state object replaces the old one, so the redirection is carried over first or
        // it would be lost.
        state->setRedirection(user->phoneState()->redirection());
        user->setPhoneState(state);
    }
    // Comes after the replacement so that the redirection lands in the current state object and
    // overrides the carried-over one.
    if (proto.has_phone_redirection())
        user->phoneState()->setRedirection(QString::fromStdString(proto.phone_redirection().value()));
    return user;
}

} // namespace service::factory
