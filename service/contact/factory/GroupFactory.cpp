/*
 * Makes and updates the roster objects of groups, which are created with the account they belong
 * to. An update writes the group's own fields where the message carries them and ends with the
 * common ones from fillContact.
 */
#include "service/contact/factory/GroupFactory.h"

#include "data/account/Account.h"
#include "data/chat/Group.h"
#include "data/roster/NameUtils.h"

#include <QUrl>

namespace service::factory {

bool GroupFactory::canHandle(const QString& name) const
{
    return data::NameUtils::isGroupName(name);
}

bool GroupFactory::canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const
{
    return itemCase == qv::proto::contact::Contact::kGroupContact;
}

QSharedPointer<data::Contact> GroupFactory::createEmptyContact(const QString& name) const
{
    return data::Group::newShared(name, m_account.data());
}

QSharedPointer<data::Contact> GroupFactory::updateContact(const qv::proto::contact::Contact& contact) const
{
    const qv::proto::contact::Contact::GroupContact& proto = contact.groupcontact();
    QSharedPointer<data::Group> group = findExisting<data::Group>(contact);
    if (!group)
        group = data::Group::newShared(resourceName(contact), m_account.data());
    if (proto.has_pin())
        group->setPin(QString::fromStdString(proto.pin().value()));
    if (proto.has_description())
        group->setDescription(QString::fromStdString(proto.description().value()));
    if (proto.has_uuid())
        group->setUuid(QString::fromStdString(proto.uuid().value()));
    // A deleted group is only hidden here and stays in the roster; a later message with the flag
    // false shows it again.
    if (proto.has_deleted())
        group->setIsHidden(proto.deleted().value());
    // UNKNOWN from the server leaves the type as it is. Any other value besides PRIVATE and PUBLIC
    // sets it to Unknown.
    if (proto.type() != qv::proto::chat::Group::UNKNOWN)
        group->setType(proto.type() == qv::proto::chat::Group::PRIVATE ? data::Group::Private
                : proto.type() == qv::proto::chat::Group::PUBLIC       ? data::Group::Public
                                                                       : data::Group::Unknown);
    if (proto.has_publicurl()) {
        const QString url
            = acceptedUrl(proto.publicurl().value(), { QStringLiteral("http"), QStringLiteral("https") });
        // A refused or empty URL keeps the group's present link, whereas a doorbell's URL would be
        // emptied.
        if (!url.isEmpty())
            group->setPublicUrl(QUrl(url, QUrl::TolerantMode));
    }
    fillContact(group, contact);
    return group;
}

} // namespace service::factory
