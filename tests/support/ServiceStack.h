#pragma once

#include "../service/connection/ConnectionFixture.h"

#include <functional>
#include <initializer_list>

// The connected services of one area (the history, the chat, the groups) on the connection
// services of ConnectionFixture: the area's services are added in the order given (the registry
// starts them by priority, equal priorities in that order), the registry starts, the account is
// named once its store is ready and the client signs in against the simulator with the stored
// login. One per test program, like the fixture it builds on; everything it made goes with it.
class ServiceStack : public ConnectionFixture
{
public:
    // One service of the area with the priority it starts at (lower first). The stack takes it.
    class Service
    {
    public:
        template<typename T>
        Service(T* service, int priority)
            : m_add([service, priority](ServiceStack& stack) { stack.add(service, priority); })
        { }

    private:
        friend class ServiceStack;
        std::function<void(ServiceStack&)> m_add;
    };

    using Services = std::initializer_list<Service>;

    static constexpr int onlineTimeoutMs = 20000;

    // withMachine: false for a stack without the connection's state machine (no sign-in).
    ServiceStack(int hostNumber, Services services, bool withMachine = true);

    // Starts the registry, runs started (what must see the services right after their init pass,
    // a controller's init) and waits until the store is ready and the machine, if any, waits for
    // credentials; then names the account. No simulator. False, with a warning, when it gets stuck.
    bool startServices(const QString& accountName, const std::function<void()>& started = {});

    // startServices() against the simulator, started here unless the test started it before (to
    // give it a login reply or users of its own).
    bool startSignedOut(const QString& accountName, const std::function<void()>& started = {});

    // After startSignedOut(): signs in with the stored login and waits until the client is online.
    bool signIn(int timeoutMs = onlineTimeoutMs);

    // Waits until the client is online and caught up (the machine in FastForward).
    bool waitOnline(int timeoutMs = onlineTimeoutMs);
};
