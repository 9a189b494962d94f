#pragma once

#include "SimulatorArea.h"
#include "contact.pb.h"

namespace pbxsim {

// The contact list: GetContactListRequest is answered with the configured list.
class ContactArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("contacts"); }
    QList<ClientMessage::MsgCase> cases() const override { return { ClientMessage::kGetContactListRequest }; }
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;

    void setContactList(const qv::proto::contact::GetContactListResponse& response) { m_contactList = response; }

private:
    qv::proto::contact::GetContactListResponse m_contactList;
};

} // namespace pbxsim
