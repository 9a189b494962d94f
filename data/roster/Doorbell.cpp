/*
 * Builds a door intercom from its resource name and fills it from a database row. The setters for
 * the URLs and the open flag emit only on a real change, so reading an equal row again leaves them
 * silent. The phone state is a separate shared object that is swapped whole and is never null.
 */
#include "data/roster/Doorbell.h"

#include "data/roster/NameUtils.h"
#include "util/sql/SqlRecordValue.h"

#include <QSqlRecord>
#include <QUrl>

namespace data {

Doorbell::Doorbell(const QString& id)
    : RosterItem(id, Kind::Doorbell)
    , m_phoneState(PhoneState::newShared())
{ }

Doorbell::~Doorbell() = default;

QSharedPointer<Doorbell> Doorbell::newShared(const QString& name)
{
    // "telephony/doorbell-2" gives the id "2"; a name that idFromName can't parse gives an empty
    // id.
    QSharedPointer<Doorbell> doorbell(new Doorbell(NameUtils::idFromName(name)));
    doorbell->setName(name);
    return doorbell;
}

void Doorbell::setImageUrl(const QString& url)
{
    if (m_imageUrl == url)
        return;
    m_imageUrl = url;
    emit imageUrlChanged();
}

void Doorbell::setVideoUrl(const QString& url)
{
    if (m_videoUrl == url)
        return;
    m_videoUrl = url;
    emit videoUrlChanged();
}

QString Doorbell::prettyVideoUrl() const
{
    return QUrl(m_videoUrl, QUrl::TolerantMode).toDisplayString(QUrl::RemoveUserInfo);
}

void Doorbell::setCanOpen(bool canOpen)
{
    if (m_canOpen == canOpen)
        return;
    m_canOpen = canOpen;
    emit canOpenChanged();
}

void Doorbell::setPhoneState(const QSharedPointer<PhoneState>& phoneState)
{
    // Null becomes a fresh default state, so readers of m_phoneState need no null check.
    m_phoneState = phoneState ? phoneState : PhoneState::newShared();
    emit phoneStateChanged();
}

void Doorbell::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setImageUrl(util::sqlRecordValue(record, QStringLiteral("doorbell_image_url")).toString());
    setVideoUrl(util::sqlRecordValue(record, QStringLiteral("doorbell_video_url")).toString());
    setCanOpen(util::sqlRecordValue(record, QStringLiteral("doorbell_can_open_door")).toBool());
    // The type is set before the swap, so phoneStateChanged finds it already in place.
    const QSharedPointer<PhoneState> phoneState = PhoneState::newShared();
    phoneState->setType(static_cast<PhoneState::PhoneStateTypeEnum>(
        util::sqlRecordValue(record, QStringLiteral("phone_state")).toInt()));
    setPhoneState(phoneState);
}

} // namespace data
