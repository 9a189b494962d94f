#include "data/roster/Doorbell.h"

#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"

#include <QSqlRecord>

namespace data {

Doorbell::Doorbell(const QString& id)
    : RosterItem(id)
    , m_phoneState(PhoneState::newShared())
{ }

Doorbell::~Doorbell() = default;

QSharedPointer<Doorbell> Doorbell::newShared(const QString& name)
{
    QSharedPointer<Doorbell> doorbell(new Doorbell(NameUtils::idFromName(name)));
    doorbell->setName(name);
    return doorbell;
}

void Doorbell::setPhoneState(const QSharedPointer<PhoneState>& phoneState)
{
    m_phoneState = phoneState ? phoneState : PhoneState::newShared();
    emit phoneStateChanged();
}

void Doorbell::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setImageUrl(record.value(QStringLiteral("doorbell_image_url")).toString());
    setVideoUrl(record.value(QStringLiteral("doorbell_video_url")).toString());
    setCanOpen(record.value(QStringLiteral("doorbell_can_open_door")).toBool());
    m_phoneState->setType(
        static_cast<PhoneState::PhoneStateTypeEnum>(record.value(QStringLiteral("phone_state")).toInt()));
}

} // namespace data
