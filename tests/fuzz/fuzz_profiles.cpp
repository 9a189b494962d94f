// Fuzzes the profile conversion from the wire: whatever a full profile list or a fetched profile
// holds (unknown action and trigger kinds, times past the day's end, any time-zone text, status
// numbers out of range), it becomes profile objects or is dropped, and converting the result back
// into a message never crashes.

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/profile/Profile.h"
#include "message.pb.h"
#include "profile.pb.h"
#include "service/profile/ProfileConversion.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdint>

namespace {

// Kept until the process ends: nothing is torn down after the last input.
QSharedPointer<data::Account>* s_account = nullptr;
service::ProfileConversion* s_conversion = nullptr;
QObject* s_context = nullptr;

void roundTrip(const qv::proto::profile::Profile& message)
{
    const data::profile::ProfilePtr profile = s_conversion->profileFromProtoProfile(message);
    qv::proto::profile::Profile back;
    s_conversion->protoProfileFromProfile(*profile, true, &back);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    s_account = new QSharedPointer<data::Account>(data::Account::create());
    (*s_account)->setName(QStringLiteral("users/user-7"));
    s_context = new QObject;
    s_conversion = new service::ProfileConversion(s_account->data(), s_context);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qv::proto::message::ServerMessage message;
    if (!message.ParseFromArray(data, int(size)))
        return 0;
    // Both clock modes read and write the trigger times differently.
    (*s_account)->environment()->setAmPm(size % 2 == 1);
    if (message.has_full_profile_list_event()) {
        for (const auto& entry : message.full_profile_list_event().entries())
            service::ProfileConversion::profileFromListEntry(entry);
    }
    if (message.has_get_profile_response())
        roundTrip(message.get_profile_response().profile());
    if (message.has_update_profile_response())
        roundTrip(message.update_profile_response().profile());
    return 0;
}
