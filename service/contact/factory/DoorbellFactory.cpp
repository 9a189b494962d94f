/*
 * Makes and updates the roster objects of doorbells. An update touches only the fields the message
 * carries, then lets fillContact set the common ones, so a partial message leaves the other
 * details as they were.
 */
#include "service/contact/factory/DoorbellFactory.h"

#include "data/roster/Doorbell.h"
#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"

namespace service::factory {

bool DoorbellFactory::canHandle(const QString& name) const
{
    return data::NameUtils::isDoorbellName(name);
}

bool DoorbellFactory::canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const
{
    return itemCase == qv::proto::contact::Contact::kDoorbellContact;
}

QSharedPointer<data::Contact> DoorbellFactory::createEmptyContact(const QString& name) const
{
    return data::Doorbell::newShared(name);
}

QSharedPointer<data::Contact> DoorbellFactory::updateContact(const qv::proto::contact::Contact& contact) const
{
    const qv::proto::contact::Contact::DoorbellContact& proto = contact.doorbellcontact();
    QSharedPointer<data::Doorbell> doorbell = findExisting<data::Doorbell>(contact);
    if (!doorbell)
        doorbell = data::Doorbell::newShared(resourceName(contact));
    if (proto.has_video_url()) {
        doorbell->setVideoUrl(acceptedUrl(proto.video_url().value(),
            { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("rtsp") }));
    }
    if (proto.has_image_url())
        doorbell->setImageUrl(
            acceptedUrl(proto.image_url().value(), { QStringLiteral("http"), QStringLiteral("https") }));
    if (proto.has_extension())
        doorbell->setPhoneNumber(QString::fromStdString(proto.extension().value()));
    if (proto.has_can_open_door())
        doorbell->setCanOpen(proto.can_open_door().value());
    // PHONE_UNKNOWN gives null, and the doorbell then keeps its last phone state.
    if (const QSharedPointer<data::PhoneState> state = phoneState(proto.phone_state()))
        doorbell->setPhoneState(state);
    fillContact(doorbell, contact);
    return doorbell;
}

} // namespace service::factory
