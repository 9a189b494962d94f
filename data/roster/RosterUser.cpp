/*
 * Holds what a roster entry has beyond its contact data when it is a user: phone and client state,
 * location, activity and status texts. fromRecord fills it from a database row through the same
 * setters that later updates use, so both ways notify alike. Presence is read from the client
 * state, and replacing either state also reports a presence change, which marks the user's row in
 * the list. The call and fax requests are handed to the list that shows the user.
 */
#include "data/roster/RosterUser.h"

#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "util/AssignChanged.h"
#include "util/sql/SqlRecordValue.h"

#include <QSqlRecord>

namespace data {

namespace {

// The column holds text: empty, "0" and "false" in any case mean false.
bool textFlag(const QVariant& value)
{
    // "", " 0 " and "False" give false; other text, such as "1", "true" or even "no", gives true.
    const QString text = value.toString().trimmed();
    return !(text.isEmpty() || text == QLatin1String("0")
        || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

} // namespace

// Kind::User makes isUser true, and RosterList casts to RosterUser on the strength of that test
// alone, so every constructor of this class has to pass it on.
RosterUser::RosterUser(const QString& name)
    : RosterItem(name, Kind::User)
{ }

RosterUser::~RosterUser() = default;

QSharedPointer<RosterUser> RosterUser::newShared(const QString& name)
{
    return QSharedPointer<RosterUser>(new RosterUser(name));
}

// The states are made when first asked for: an entry read from the store gets its own at once, and
// the defaults that a new entry made only to have them replaced left holes in the heap (with
// 10,000 entries, megabytes that the start could not give back).
QSharedPointer<PhoneState> RosterUser::phoneState() const
{
    // Filled in from a const getter, so callers never get null and repeated calls return the same
    // object until a setter replaces it.
    if (!m_phoneState)
        m_phoneState = PhoneState::newShared();
    return m_phoneState;
}

QSharedPointer<ClientState> RosterUser::clientState() const
{
    if (!m_clientState)
        m_clientState = ClientState::newShared();
    return m_clientState;
}

// Null stands for a fresh default state. There is no comparison with the old state, so each call
// notifies, even with the same object.
void RosterUser::setPhoneState(const QSharedPointer<PhoneState>& phoneState)
{
    m_phoneState = phoneState ? phoneState : PhoneState::newShared();
    emit phoneStateChanged();
    // Presence does not depend on the phone state, but this call also marks the list row changed,
    // so views refresh it.
    notifyPresenceChanged();
}

void RosterUser::setClientState(const QSharedPointer<ClientState>& clientState)
{
    m_clientState = clientState ? clientState : ClientState::newShared();
    emit clientStateChanged();
    notifyPresenceChanged();
}

// Passes itself with its row because the list's signal needs a shared pointer, which the list
// looks up there. Outside a list nothing happens.
void RosterUser::doPickupCall()
{
    if (list())
        list()->requestPickupCall(this, listRow());
}

void RosterUser::doCallback()
{
    if (list())
        list()->requestCallback(this, listRow());
}

void RosterUser::doSendFax(const QUrl& fileUrl)
{
    if (list())
        list()->requestFax(this, listRow(), fileUrl);
}

// This and the setters for activity, status, profile name and icon publishing emit only their own
// signal; unlike the two states they do not call notifyPresenceChanged.
void RosterUser::setLocation(const QString& location)
{
    if (util::assignChanged(m_location, location))
        emit locationChanged();
}

void RosterUser::setActivityDescription(const QString& text)
{
    if (util::assignChanged(m_activityDescription, text))
        emit activityDescriptionChanged();
}

void RosterUser::setStatusIcon(int icon)
{
    if (util::assignChanged(m_statusIcon, icon))
        emit statusIconChanged();
}

void RosterUser::setStatusColor(int color)
{
    if (util::assignChanged(m_statusColor, color))
        emit statusColorChanged();
}

void RosterUser::setProfileDisplayName(const QString& name)
{
    if (util::assignChanged(m_profileDisplayName, name))
        emit profileDisplayNameChanged();
}

QString RosterUser::translatedProfileDisplayName() const
{
    return NameUtils::profileDisplayNameFromProto(m_profileDisplayName);
}

void RosterUser::setStatusText(const QString& text)
{
    if (util::assignChanged(m_statusText, text))
        emit statusTextChanged();
}

void RosterUser::setPublishIcon(bool publish)
{
    if (util::assignChanged(m_publishIcon, publish))
        emit publishIconChanged();
}

int RosterUser::presence() const
{
    // Goes through the getter, not the member, because the state may not exist yet; the first call
    // then creates the default one.
    return clientState()->presence();
}

void RosterUser::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setLocation(util::sqlRecordValue(record, QStringLiteral("location_name")).toString());
    setActivityDescription(util::sqlRecordValue(record, QStringLiteral("activity_description")).toString());

    // The new state is filled before it is set, so receivers of phoneStateChanged see the type and
    // redirection together. The client state below follows the same order.
    const QSharedPointer<PhoneState> phone = PhoneState::newShared();
    phone->setType(static_cast<PhoneState::PhoneStateTypeEnum>(
        util::sqlRecordValue(record, QStringLiteral("phone_state")).toInt()));
    phone->setRedirection(util::sqlRecordValue(record, QStringLiteral("redirection")).toString());
    setPhoneState(phone);
    const QSharedPointer<ClientState> client = ClientState::newShared();
    client->setType(static_cast<ClientState::ClientStateTypeEnum>(
        util::sqlRecordValue(record, QStringLiteral("client_state")).toInt()));
    // Both state setters mark the row, so an attached user is marked twice here; RosterList merges
    // the repeats into one announcement.
    setClientState(client);

    setStatusText(util::sqlRecordValue(record, QStringLiteral("status_text")).toString());
    setStatusIcon(util::sqlRecordValue(record, QStringLiteral("status_icon")).toInt());
    setStatusColor(util::sqlRecordValue(record, QStringLiteral("status_color")).toInt());
    setProfileDisplayName(util::sqlRecordValue(record, QStringLiteral("profile_displayName")).toString());
    setPublishIcon(textFlag(util::sqlRecordValue(record, QStringLiteral("publish_icon"))));
}

} // namespace data
