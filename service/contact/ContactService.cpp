#include "service/contact/ContactService.h"

#include "data/Account.h"
#include "data/Environment.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/registry/Registry.h"

#include <QLoggingCategory>

namespace service {

Q_LOGGING_CATEGORY(lcContacts, "service.ContactService")

ContactService::ContactService() = default;

ContactService::~ContactService() = default;

void ContactService::init()
{
    AbstractService::init();
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState().value() == data::Account::ConnectionSyncing)
            requestContactList();
    });
}

void ContactService::requestContactList()
{
    auto* dispatcher = new ServerMessageDispatcher(getRegistry()->get<ConnectionService>(), this);
    dispatcher->messageListener.addListener<qv::proto::contact::GetContactListResponse>(
        qv::proto::message::ServerMessage::kGetContactListResponse, this);
    qv::proto::message::ClientMessage message;
    message.mutable_getcontactlistrequest();
    dispatcher->sendMessage(message);
}

void ContactService::onMessage(const qv::proto::contact::GetContactListResponse& response)
{
    m_lastContactCount = response.contactlist().contactfolders_size();
    qCInfo(lcContacts) << "Contact list with" << m_lastContactCount << "folders";
    // The first contact list completes the client's first synchronisation.
    account()->environment()->setIsInitialized(true);
}

} // namespace service
