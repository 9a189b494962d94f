#pragma once

#include "../service/chat/ChatPeers.h"
#include "areas/GroupArea.h"
#include "data/chat/Group.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/RosterList.h"
#include "service/group/GroupService.h"
#include "service/store/ChatMessageStore.h"
#include "support/ServiceStack.h"
#include "ui/chat/ChatController.h"
#include "ui/chat/ChatListController.h"
#include "ui/roster/RosterController.h"

#include <QTest>

#include <memory>

// The client of the chat tests against the simulator on 127.0.0.<hostNumber>: the chat store and
// the group service in a service stack, Alice and Bob known to the simulator (which confirms a new
// group through the contact list), and the controllers of the roster, the chat and, where asked
// for, the chat list, set up by hand once the services run. start() signs in and waits until the
// contact is in the roster.
class ChatStack
{
public:
    enum class ChatList { Without, With };

    explicit ChatStack(int hostNumber, ChatList chatList = ChatList::Without)
        : services(std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services {
                { new service::store::ChatMessageStore, 100 }, { new service::GroupService, 100 } }))
        , m_withChatList(chatList == ChatList::With)
    { }

    ~ChatStack()
    {
        // The user's own participant holds the account: let go of it before the account goes.
        if (services->account()) {
            for (const QSharedPointer<data::RosterItem>& item : services->account()->roster()->items()) {
                if (const auto group = item.objectCast<data::Group>())
                    group->participants()->initParticipants({});
            }
        }
        services.reset();
    }

    ChatStack(const ChatStack&) = delete;
    ChatStack& operator=(const ChatStack&) = delete;

    // False, with a warning, where a step failed.
    bool start(const QString& account, const QString& contact)
    {
        if (!services->startSimulator())
            return failed("the simulator did not start");
        setUpAliceAndBob(services->sim.get());
        services->sim->area<pbxsim::GroupArea>()->setConfirmThroughContacts(true);
        roster = new ui::RosterController;
        roster->setParent(&services->registry);
        roster->setRegistry(&services->registry);
        chat = new ui::ChatController(&services->registry);
        chat->setRegistry(&services->registry);
        if (m_withChatList) {
            chatList = new ui::ChatListController(&services->registry);
            chatList->setRegistry(&services->registry);
        }
        const bool started = services->startSignedOut(account, [this] {
            roster->initController();
            chat->initController();
            if (chatList)
                chatList->initController();
        });
        if (!started)
            return failed("the client did not start");
        if (!services->signIn())
            return failed("the client did not come online");
        if (!QTest::qWaitFor([&] { return !services->account()->roster()->findItem(contact).isNull(); }))
            return failed("the contact is not in the roster");
        return true;
    }

    std::unique_ptr<ServiceStack> services;
    ui::RosterController* roster = nullptr;
    ui::ChatController* chat = nullptr;
    // Only with ChatList::With.
    ui::ChatListController* chatList = nullptr;

private:
    static bool failed(const char* what)
    {
        qWarning("Chat stack: %s", what);
        return false;
    }

    bool m_withChatList = false;
};
