#pragma once

#include "contact.pb.h"
#include "service/registry/AbstractService.h"

namespace service {

// The contact list of the account.
// Stand-in until contacts land: while synchronising it asks the server for the contact list and
// logs how many folders came, nothing more.
class ContactService : public AbstractService
{
    Q_OBJECT

public:
    ContactService();
    ~ContactService() override;

    void init() override;
    void onMessage(const qv::proto::contact::GetContactListResponse& response);

    int lastContactCount() const { return m_lastContactCount; }

private:
    void requestContactList();

    int m_lastContactCount = -1;
};

} // namespace service
