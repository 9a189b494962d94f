#pragma once

#include "data/profile/Profile.h"
#include "service/profile/ProfileConversion.h"
#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

namespace qv::proto::profile {
class FullProfileListEvent;
}

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;

// The client's side of the presence profiles that the PBX keeps for the user: the account's
// profile list follows the server's full list events; one profile is fetched in full for the
// editor; profiles are created, updated and deleted on the server; failures become warning
// toasts. Switching the active profile is the contact service's (a contact update).
class ProfileService : public AbstractService
{
    Q_OBJECT

public:
    explicit ProfileService(QObject* parent = nullptr);
    ~ProfileService() override;

    void init() override;

    void editProfile(const QString& name);
    void deleteProfile(const QString& name);
    // The profile is read, not kept. A profile whose trigger times cannot be sent is refused here:
    // the callback fails and nothing goes out.
    void createProfile(data::profile::Profile* profile, util::ui::Callback* callback);
    void updateProfile(data::profile::Profile* profile, util::ui::Callback* callback);

    void onMessage(const qv::proto::profile::FullProfileListEvent& event);

    // The conversions for the signed-in account.
    const ProfileConversion& conversion() const { return *m_conversion; }

Q_SIGNALS:
    // A profile fetched for editing; each answer is a new object, owned by the shared pointer.
    void profileReceived(QSharedPointer<data::profile::Profile> profile);

private:
    void saveProfile(data::profile::Profile* profile, util::ui::Callback* callback, bool create);
    void logFailure(int reason, bool inCall);

    QSharedPointer<ConnectionService> m_connection;
    std::unique_ptr<ProfileConversion> m_conversion;
};

} // namespace service
