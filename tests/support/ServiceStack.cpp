#include "ServiceStack.h"

ServiceStack::ServiceStack(int hostNumber, Services services, bool withMachine)
    : ConnectionFixture(hostNumber, withMachine)
{
    for (const Service& service : services)
        service.m_add(*this);
}

bool ServiceStack::startServices(const QString& accountName, const std::function<void()>& started)
{
    start();
    if (started)
        started();
    if (!QTest::qWaitFor([this] { return account()->storeState() == data::Account::StoreReady; }, 5000)) {
        qWarning() << "The store did not get ready";
        return false;
    }
    if (machine && !QTest::qWaitFor([this] { return state() == QLatin1String("FailurePermanent"); }, 5000)) {
        qWarning() << "The connection does not wait for credentials but is in" << state();
        return false;
    }
    account()->setName(accountName);
    return true;
}

bool ServiceStack::startSignedOut(const QString& accountName, const std::function<void()>& started)
{
    if (!sim && !startSimulator())
        return false;
    return startServices(accountName, started);
}

bool ServiceStack::signIn(int timeoutMs)
{
    if (!connectWithStoredLogin()) {
        qWarning() << "No stored login to sign in with";
        return false;
    }
    return waitOnline(timeoutMs);
}

bool ServiceStack::waitOnline(int timeoutMs)
{
    if (QTest::qWaitFor([this] { return state() == QLatin1String("FastForward"); }, timeoutMs))
        return true;
    qWarning() << "The client is not online but in" << state();
    return false;
}
