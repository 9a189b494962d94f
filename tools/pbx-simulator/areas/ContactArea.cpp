#include "areas/ContactArea.h"

#include "PbxSimulator.h"
#include "areas/ProfileArea.h"

#include <QDateTime>

namespace pbxsim {

namespace {

void setNow(google::protobuf::Timestamp* time)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    time->set_seconds(now / 1000);
    time->set_nanos(int(now % 1000) * 1000000);
}

} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> ContactArea::cases() const
{
    return { ClientMessage::kGetContactListRequest, ClientMessage::kAddContactRequest,
        ClientMessage::kRemoveContactRequest, ClientMessage::kSubscribeContactChangedRequest,
        ClientMessage::kGetContactItemsRequest, ClientMessage::kUpdateUserContactRequest,
        ClientMessage::kOpenDoorRequest, ClientMessage::kUpdateDoorbellRequest };
}

QList<SimulatorArea::ServerMessage> ContactArea::answer(const ClientMessage& message, int connection)
{
    Request record { message.msg_case(), connection, {}, QDateTime::currentMSecsSinceEpoch() };
    ServerMessage reply;
    reply.set_id(message.id());
    QList<ServerMessage> answers;
    switch (message.msg_case()) {
    case ClientMessage::kGetContactListRequest:
        if (const PbxSimulator::UserAccount* account = simulator()->accountOf(connection))
            *reply.mutable_getcontactlistresponse() = account->contactList;
        else
            *reply.mutable_getcontactlistresponse() = m_contactList;
        answers.append(reply);
        break;
    case ClientMessage::kAddContactRequest:
    case ClientMessage::kRemoveContactRequest: {
        const bool add = message.msg_case() == ClientMessage::kAddContactRequest;
        const auto& parent
            = add ? message.addcontactrequest().parent() : message.removecontactrequest().parent();
        const auto& contact
            = add ? message.addcontactrequest().contact() : message.removecontactrequest().contact();
        record.names = { QString::fromStdString(parent), QString::fromStdString(contact) };
        if (add)
            reply.mutable_addcontactresponse();
        else
            reply.mutable_removecontactresponse();
        answers.append(reply);
        // The list event follows the answer, as on the PBX.
        m_requests.append(record);
        if (add)
            addToFolder(record.names.at(0), record.names.at(1));
        else
            removeFromFolder(record.names.at(0), record.names.at(1));
        return answers;
    }
    case ClientMessage::kSubscribeContactChangedRequest: {
        QSet<QString> names;
        for (const qv::proto::contact::ContactItem& item :
            message.subscribecontactchangedrequest().contacts()) {
            names.insert(QString::fromStdString(item.contact()));
            record.names.append(QString::fromStdString(item.contact()));
        }
        qv::proto::contact::SubscribeContactChangedResponse* response
            = reply.mutable_subscribecontactchangedresponse();
        if (names.size() > 100) {
            response->set_outcome(
                qv::proto::contact::SubscribeContactChangedResponse::OUTCOME_TOO_MANY_ELEMENTS);
            response->set_text("at most 100 contacts");
            answers.append(reply);
            break;
        }
        response->set_outcome(qv::proto::contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS);
        answers.append(reply);
        const QSet<QString> before = m_subscriptions.value(connection);
        m_subscriptions.insert(connection, names);
        // Newly subscribed contacts come with their current details.
        QList<Contact> details;
        for (const QString& name : std::as_const(names)) {
            if (!before.contains(name) && m_contacts.contains(name))
                details.append(m_contacts.value(name));
        }
        if (!details.isEmpty())
            answers.append(changedEvent(details, {}));
        break;
    }
    case ClientMessage::kGetContactItemsRequest: {
        QList<Contact> details;
        for (const qv::proto::contact::ContactItem& item : message.getcontactitemsrequest().contactitems()) {
            const QString name = QString::fromStdString(item.contact());
            record.names.append(name);
            if (m_contacts.contains(name))
                details.append(m_contacts.value(name));
        }
        reply.mutable_getcontactitemsresponse();
        answers.append(reply);
        if (!details.isEmpty())
            answers.append(changedEvent(details, {}));
        break;
    }
    case ClientMessage::kUpdateUserContactRequest: {
        const qv::proto::contact::UpdateUserContactRequest& request = message.updateusercontactrequest();
        record.names = { QString::fromStdString(request.name()) };
        reply.mutable_updateusercontactresponse();
        answers.append(reply);
        Contact own = m_contacts.value(record.names.at(0));
        own.set_name(request.name());
        if (request.has_status_text())
            *own.mutable_usercontact()->mutable_status_text() = request.status_text();
        if (request.has_profile()) {
            // The profile's status becomes the user's presence, as the profile area keeps it.
            QString user = record.names.at(0);
            user.replace(QLatin1String("contacts/"), QLatin1String("users/"));
            const QString profile = QString::fromStdString(request.profile().value());
            ProfileArea* profiles = simulator()->area<ProfileArea>();
            *own.mutable_usercontact()->mutable_profile_info()
                = profiles ? profiles->switchTo(user, profile) : qv::proto::profile::ProfileInfo();
            record.names.append(profile);
        }
        if (request.has_avatar()) {
            *own.mutable_avatar() = request.avatar();
            m_avatars.append(QByteArray::fromStdString(request.avatar().value()));
            m_avatarContactName = record.names.at(0);
        }
        setNow(own.mutable_update_time());
        m_contacts.insert(record.names.at(0), own);
        m_requests.append(record);
        changeContact(own);
        return answers;
    }
    case ClientMessage::kOpenDoorRequest:
        record.names = { QString::fromStdString(message.opendoorrequest().name()) };
        if (m_refuseOpenDoor)
            reply.mutable_failure()->set_message("the door did not open");
        else
            reply.mutable_opendoorresponse();
        answers.append(reply);
        break;
    case ClientMessage::kUpdateDoorbellRequest: {
        // The doorbell's name, then the fields the mask names.
        const qv::proto::telephony::UpdateDoorbellRequest& request = message.updatedoorbellrequest();
        record.names = { QString::fromStdString(request.doorbell().name()) };
        for (const std::string& path : request.update_mask().paths())
            record.names.append(QString::fromStdString(path));
        *reply.mutable_updatedoorbellresponse()->mutable_doorbell() = request.doorbell();
        answers.append(reply);
        break;
    }
    default:
        break;
    }
    m_requests.append(record);
    return answers;
}

QList<ContactArea::Request> ContactArea::requests(ClientMessage::MsgCase msgCase) const
{
    QList<Request> result;
    for (const Request& request : m_requests) {
        if (request.msgCase == msgCase)
            result.append(request);
    }
    return result;
}

SimulatorArea::ServerMessage ContactArea::changedEvent(
    const QList<Contact>& contacts, const QStringList& newlyOnline) const
{
    ServerMessage event;
    qv::proto::contact::ContactsChangedEvent* changed = event.mutable_contact_contactschangedevent();
    for (const Contact& contact : contacts)
        *changed->add_contacts() = contact;
    for (const QString& name : newlyOnline)
        changed->add_newly_online_contacts(name.toStdString());
    setNow(changed->mutable_event_time());
    return event;
}

int ContactArea::changeContact(const Contact& contact, bool newlyOnline)
{
    const QString name = QString::fromStdString(contact.name());
    m_contacts.insert(name, contact);
    int pushed = 0;
    for (auto it = m_subscriptions.cbegin(); it != m_subscriptions.cend(); ++it) {
        if (!it.value().contains(name))
            continue;
        simulator()->push(
            changedEvent({ contact }, newlyOnline ? QStringList { name } : QStringList()), it.key());
        ++pushed;
    }
    return pushed;
}

int ContactArea::setPhoneState(const QString& contactName, qv::proto::contact::PhoneState state)
{
    Contact contact = m_contacts.value(contactName);
    contact.set_name(contactName.toStdString());
    contact.mutable_usercontact()->set_phone_state(state);
    setNow(contact.mutable_update_time());
    return changeContact(contact);
}

qv::proto::contact::ContactFolder* ContactArea::folder(const QString& name, bool create)
{
    qv::proto::contact::ContactList* list = m_contactList.mutable_contactlist();
    for (qv::proto::contact::ContactFolder& folder : *list->mutable_contactfolders()) {
        if (QString::fromStdString(folder.name()) == name)
            return &folder;
    }
    if (!create)
        return nullptr;
    qv::proto::contact::ContactFolder* folder = list->add_contactfolders();
    folder->set_name(name.toStdString());
    return folder;
}

void ContactArea::pushListEvent(const qv::proto::contact::ContactListEvent& event)
{
    ServerMessage message;
    *message.mutable_contactlistevent() = event;
    simulator()->push(message);
}

void ContactArea::addToFolder(const QString& folderName, const QString& contactName)
{
    qv::proto::contact::ContactFolder* target = folder(folderName, true);
    for (const qv::proto::contact::ContactItem& item : target->contactitems()) {
        if (QString::fromStdString(item.contact()) == contactName)
            return;
    }
    target->add_contactitems()->set_contact(contactName.toStdString());
    qv::proto::contact::ContactListEvent event;
    event.mutable_contactadded()->set_folder(folderName.toStdString());
    event.mutable_contactadded()->mutable_item()->set_contact(contactName.toStdString());
    pushListEvent(event);
}

void ContactArea::removeFromFolder(const QString& folderName, const QString& contactName)
{
    qv::proto::contact::ContactFolder* target = folder(folderName, false);
    if (!target)
        return;
    auto* items = target->mutable_contactitems();
    for (int i = 0; i < items->size(); ++i) {
        if (QString::fromStdString(items->Get(i).contact()) == contactName) {
            items->DeleteSubrange(i, 1);
            qv::proto::contact::ContactListEvent event;
            event.mutable_contactremoved()->set_folder(folderName.toStdString());
            event.mutable_contactremoved()->set_contact(contactName.toStdString());
            pushListEvent(event);
            return;
        }
    }
}

void ContactArea::addFolder(const QString& folderName)
{
    folder(folderName, true);
}

void ContactArea::removeFolder(const QString& folderName)
{
    auto* folders = m_contactList.mutable_contactlist()->mutable_contactfolders();
    for (int i = 0; i < folders->size(); ++i) {
        if (QString::fromStdString(folders->Get(i).name()) == folderName) {
            folders->DeleteSubrange(i, 1);
            return;
        }
    }
}

SimulatorArea::ServerMessage ContactArea::listChangedEvent() const
{
    ServerMessage message;
    *message.mutable_contactlistevent()->mutable_listchanged() = m_contactList.contactlist();
    return message;
}

void ContactArea::changeFolder(const QString& folderName, const QStringList& contactNames)
{
    qv::proto::contact::ContactFolder* target = folder(folderName, true);
    target->clear_contactitems();
    for (const QString& name : contactNames)
        target->add_contactitems()->set_contact(name.toStdString());
    qv::proto::contact::ContactListEvent event;
    *event.mutable_folderchanged() = *target;
    pushListEvent(event);
}

} // namespace pbxsim
