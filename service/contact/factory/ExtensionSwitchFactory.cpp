/*
 * Makes and updates the roster objects of extension switches. State and extension are written only
 * when the message carries them, so an update with just a new display name leaves the switch's
 * state alone.
 */
#include "service/contact/factory/ExtensionSwitchFactory.h"

#include "data/roster/ExtensionSwitch.h"
#include "data/roster/NameUtils.h"

namespace service::factory {

bool ExtensionSwitchFactory::canHandle(const QString& name) const
{
    return data::NameUtils::isExtensionSwitchName(name);
}

bool ExtensionSwitchFactory::canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const
{
    return itemCase == qv::proto::contact::Contact::kExtensionSwitchContact;
}

QSharedPointer<data::Contact> ExtensionSwitchFactory::createEmptyContact(const QString& name) const
{
    return data::ExtensionSwitch::newShared(name);
}

QSharedPointer<data::Contact> ExtensionSwitchFactory::updateContact(
    const qv::proto::contact::Contact& contact) const
{
    const qv::proto::contact::Contact::ExtensionSwitchContact& proto = contact.extensionswitchcontact();
    // Null both for a name the roster lacks and for an entry of another class; a new object then
    // starts out with only the fields set below.
    QSharedPointer<data::ExtensionSwitch> extensionSwitch = findExisting<data::ExtensionSwitch>(contact);
    if (!extensionSwitch)
        extensionSwitch = data::ExtensionSwitch::newShared(resourceName(contact));
    // Tests presence and not the value, so a state sent with its default value is still applied.
    if (proto.has_state())
        extensionSwitch->setState(proto.state().value());
    if (proto.has_extension())
        extensionSwitch->setExtension(QString::fromStdString(proto.extension().value()));
    fillContact(extensionSwitch, contact);
    return extensionSwitch;
}

} // namespace service::factory
