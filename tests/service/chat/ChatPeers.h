#pragma once

// What the chat tests' simulator knows of the signed-in user (Alice, user 7) and of Bob (user 1),
// who is in her contact list, so that the contact service keeps him in the roster.
#include "PbxSimulator.h"
#include "areas/ContactArea.h"

inline void setUpAliceAndBob(pbxsim::PbxSimulator* sim)
{
    qv::proto::api::CreateSessionResponse session;
    auto* info = session.mutable_user_info();
    info->set_name("Alice Example");
    info->mutable_identity()->set_userid(7);
    sim->setSessionResponse(session);
    qv::proto::contact::GetContactListResponse contactList;
    contactList.mutable_contactlist()->mutable_me()->set_contact("contacts/user-7");
    auto* folder = contactList.mutable_contactlist()->add_contactfolders();
    folder->set_name("roles/role-1");
    folder->add_contactitems()->set_contact("contacts/user-1");
    sim->setContactList(contactList);
    qv::proto::contact::Contact bob;
    bob.set_name("contacts/user-1");
    bob.mutable_display_name()->set_value("Bob");
    bob.mutable_usercontact()->mutable_extension()->set_value("101");
    sim->area<pbxsim::ContactArea>()->setContact(bob);
}
