#include "DemoDataSet.h"

#include "PbxSimulator.h"
#include "UpdateServer.h"
#include "areas/CallArea.h"
#include "util/ClientVersion.h"

#include <QDateTime>
#include <QList>

namespace pbxsim {

namespace {

struct Colleague
{
    int id;
    const char* name;
    const char* extension;
    qv::proto::contact::PhoneState phone;
    qv::proto::contact::ClientState client;
    const char* status;
};

const QList<Colleague> colleagues {
    { 2, "Bob Baker", "102", qv::proto::contact::PHONE_AVAILABLE, qv::proto::contact::CLIENT_DESKTOP, "" },
    { 3, "Carol Clark", "103", qv::proto::contact::PHONE_CONNECTED, qv::proto::contact::CLIENT_DESKTOP,
        "In a meeting until 3" },
    { 4, "Dan Diaz", "104", qv::proto::contact::PHONE_ABSENT, qv::proto::contact::CLIENT_OFFLINE, "" },
    { 5, "Erin Evans", "105", qv::proto::contact::PHONE_RINGING, qv::proto::contact::CLIENT_MOBILE,
        "On the road" },
};

QString userName(int id)
{
    return QStringLiteral("users/user-%1").arg(id);
}

// One of the user's telephony devices at the location, with the capabilities of a controllable phone.
void addDevice(qv::proto::legacy::Location* location, int id, const char* name, const char* caption, const char* type)
{
    qv::proto::legacy::Phonedevice* device = location->add_deviceentries()->mutable_phonedevice();
    device->set_id(id);
    device->set_name(name);
    device->set_caption(caption);
    device->set_type(type);
    for (const char* capability : { "dial", "offhook", "hold", "transfer", "conference", "dtmf" })
        device->add_capabilities(capability);
}

qv::proto::api::CreateSessionResponse sessionResponse(const QString& login)
{
    qv::proto::api::CreateSessionResponse response;
    qv::proto::legacy::UserInfo* user = response.mutable_user_info();
    user->set_name("Alice Example");
    user->set_appliance("4711");
    qv::proto::legacy::Identity* identity = user->mutable_identity();
    identity->set_userid(1);
    identity->set_extension("101");
    identity->set_callwaiting(true);
    identity->set_authmethod(qv::proto::legacy::Identity::AUTH_METHOD_LOCAL);
    identity->set_display_name("Alice Example");
    identity->set_username(login.toStdString());
    qv::proto::legacy::Role* role = user->mutable_rolelist()->add_roles();
    role->set_id(1);
    role->set_name("Default");
    role->mutable_roletypelist()->add_roletypes()->set_name("chat.allowed");
    role->mutable_roletypelist()->add_roletypes()->set_name("profile.personal");
    qv::proto::legacy::Location* location = user->mutable_locationlist()->add_locations();
    location->set_id(1);
    location->set_name("Office");
    location->set_isstatic(true);
    location->set_username(login.toStdString());
    addDevice(location, 11, "desk", "Desk phone", "Yealink T54W");
    addDevice(location, 12, "softphone", "Softphone", "Integrated Softphone");
    return response;
}

qv::proto::contact::GetContactListResponse contactList()
{
    qv::proto::contact::GetContactListResponse response;
    qv::proto::contact::ContactList* list = response.mutable_contactlist();
    list->set_name("contactlists/contactlist-1");
    list->mutable_me()->set_contact(userName(1).toStdString());
    qv::proto::contact::ContactFolder* folder = list->add_contactfolders();
    folder->set_name("contactlists/contactlist-1/folders/folder-1");
    folder->set_displayname("Colleagues");
    for (const Colleague& colleague : colleagues)
        folder->add_contactitems()->set_contact(userName(colleague.id).toStdString());
    return response;
}

qv::proto::contact::ContactsChangedEvent contactDetails()
{
    qv::proto::contact::ContactsChangedEvent event;
    for (const Colleague& colleague : colleagues) {
        qv::proto::contact::Contact* contact = event.add_contacts();
        contact->set_name(userName(colleague.id).toStdString());
        contact->mutable_display_name()->set_value(colleague.name);
        qv::proto::contact::Contact::UserContact* user = contact->mutable_usercontact();
        user->set_phone_state(colleague.phone);
        user->set_client_state(colleague.client);
        user->mutable_extension()->set_value(colleague.extension);
        if (*colleague.status)
            user->mutable_status_text()->set_value(colleague.status);
    }
    return event;
}

void setTime(google::protobuf::Timestamp* timestamp, const QDateTime& time)
{
    timestamp->set_seconds(time.toSecsSinceEpoch());
}

void addChat(PbxSimulator& simulator, int from, int to, const char* text, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source(userName(from).toStdString());
    event.set_target(userName(to).toStdString());
    setTime(event.mutable_update_time(), time);
    event.mutable_payload()->mutable_chat_textmessage()->set_message(text);
    simulator.appendEvent(event);
}

void addCall(PbxSimulator& simulator, bool inbound, const char* name, const char* number,
    qv::proto::call::Result result, quint64 duration, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source(userName(1).toStdString());
    setTime(event.mutable_update_time(), time);
    qv::proto::call::JournalEntry* entry = event.mutable_payload()->mutable_call_journalentry();
    entry->set_inbound(inbound);
    entry->set_display_name(name);
    entry->set_number(number);
    entry->set_result(result);
    entry->set_duration(duration);
    entry->set_connected(time.toSecsSinceEpoch());
    entry->set_annotatable(true);
    simulator.appendEvent(event);
}

} // namespace

void DemoDataSet::apply(PbxSimulator& simulator, const QString& userName, const QString& password)
{
    simulator.addUser(userName, password);
    simulator.setSessionResponse(sessionResponse(userName));
    simulator.setContactList(contactList());
    if (auto* calls = simulator.area<CallArea>())
        calls->setDeviceIds({ { QStringLiteral("11"), QStringLiteral("desk") },
            { QStringLiteral("12"), QStringLiteral("softphone") } });

    // Subscribing to the roster's changes brings the details of every colleague.
    simulator.setHandler(qv::proto::message::ClientMessage::kSubscribeContactChangedRequest,
        [](const qv::proto::message::ClientMessage& request) {
            qv::proto::message::ServerMessage response;
            response.set_id(request.id());
            response.mutable_subscribecontactchangedresponse()->set_outcome(
                qv::proto::contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS);
            qv::proto::message::ServerMessage details;
            *details.mutable_contact_contactschangedevent() = contactDetails();
            return QList<qv::proto::message::ServerMessage> { response, details };
        });

    const QDateTime now = QDateTime::currentDateTimeUtc();
    addChat(simulator, 2, 1, "Morning! Are we still on for the review at 10?", now.addSecs(-3 * 3600));
    addChat(simulator, 1, 2, "Yes, see you in room 2.", now.addSecs(-3 * 3600 + 120));
    addChat(simulator, 3, 1, "Could you call the customer back about the invoice?", now.addSecs(-2 * 3600));
    addCall(
        simulator, true, "Carol Clark", "103", qv::proto::call::RESULT_HANGUP, 184, now.addSecs(-5 * 3600));
    addCall(simulator, false, "Customer Service", "+49301234567", qv::proto::call::RESULT_HANGUP, 612,
        now.addSecs(-4 * 3600));
    addCall(simulator, true, "", "+4989765432", qv::proto::call::RESULT_NOANSWER, 0, now.addSecs(-1800));
}

void DemoDataSet::applyUpdates(UpdateServer& updates)
{
    const QByteArray descriptor
        = UpdateServer::descriptor(QStringLiteral("linux"), util::clientVersion(), QUrl());
    updates.setDescriptor(QStringLiteral("cloud"), descriptor);
    updates.setDescriptor(QStringLiteral("beta"), descriptor);
}

} // namespace pbxsim
