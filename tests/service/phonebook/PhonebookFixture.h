#pragma once

#include "../connection/ConnectionFixture.h"
#include "areas/PhonebookArea.h"
#include "service/connection/StoredCredentials.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PrivatePhonebookService.h"

#include <QTest>

// The connection services with both phonebook services, against the simulator's phonebooks;
// online as "alice" once goOnline() returned true.
class PhonebookFixture : public ConnectionFixture
{
public:
    explicit PhonebookFixture(int hostNumber)
        : ConnectionFixture(hostNumber)
    {
        add(new service::PrivatePhonebookService, 80);
        add(new service::GlobalPhonebookService, 80);
    }

    pbxsim::PhonebookArea* books() const { return sim->area<pbxsim::PhonebookArea>(); }

    // Signs in with the stored legacy login and waits for the connection to be up.
    bool goOnline()
    {
        start();
        if (!QTest::qWaitFor([this] { return account()->storeState() == data::Account::StoreReady; }, 30000))
            return false;
        auto settings = registry.get<service::SettingsStore>();
        if (!QTest::qWaitFor([this] { return state() == QStringLiteral("FailurePermanent"); }, 30000))
            return false;
        storeLegacyLogin(settings.data());
        secrets->load();
        if (!service::loadStoredCredentials(
                settings.data(), secrets, *account()->environment(), QDateTime::currentDateTimeUtc()))
            return false;
        emit machine->enterConnectingState();
        if (!QTest::qWaitFor(
                [this] { return connectionState() == data::Account::ConnectionFastForward; }, 30000))
            return false;
        account()->setUsername(QStringLiteral("alice"));
        return true;
    }
};
