#include "service/profile/ProfileService.h"

#include "base.pb.h"
#include "data/account/Account.h"
#include "data/profile/ProfilesList.h"
#include "message.pb.h"
#include "profile.pb.h"
#include "service/call/OutboundService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/ui/Callback.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace service {

namespace {
using ClientMessage = qv::proto::message::ClientMessage;
using ServerMessage = qv::proto::message::ServerMessage;
using Failure = qv::proto::base::Failure;
namespace pb = qv::proto::profile;
} // namespace

ProfileService::ProfileService(QObject* parent)
    : AbstractService(parent)
{ }

ProfileService::~ProfileService() = default;

void ProfileService::init()
{
    AbstractService::init();
    m_connection = getRegistry()->get<ConnectionService>();
    m_conversion = std::make_unique<ProfileConversion>(account(), this);
    m_connection->messageListener.addListener<pb::FullProfileListEvent, ProfileService>(
        ServerMessage::kFullProfileListEvent, this);
}

void ProfileService::onMessage(const pb::FullProfileListEvent& event)
{
    // The server sends the whole list again after every change, mostly the same profiles in the
    // same order: a profile listed again stays the same object with its status brought up to date,
    // so that views holding it keep it and the list only tells the rows that come and go. Names
    // are matched row by row while the order holds, by a table of the rest after that.
    data::profile::ProfilesList* list = account()->profilesList();
    const QList<data::profile::ProfilePtr> listed = list->allProfiles();
    QHash<QString, data::profile::ProfilePtr> rest;
    bool restMade = false;
    QList<data::profile::ProfilePtr> profiles;
    profiles.reserve(event.entries_size());
    for (int row = 0; row < event.entries_size(); ++row) {
        const pb::FullProfileListEvent::ProfileListEntry& entry = event.entries(row);
        const QString name = QString::fromStdString(entry.name());
        data::profile::ProfilePtr profile;
        // Once the table is made, a row's profile is still to be had only while the table holds it.
        if (row < listed.size() && listed.at(row)->name() == name && (!restMade || rest.remove(name))) {
            profile = listed.at(row);
        } else {
            if (!restMade) {
                rest.reserve(std::max<qsizetype>(0, listed.size() - row));
                for (qsizetype later = row; later < listed.size(); ++later)
                    rest.insert(listed.at(later)->name(), listed.at(later));
                restMade = true;
            }
            profile = rest.take(name);
        }
        if (profile)
            ProfileConversion::updateFromListEntry(*profile, entry);
        else
            profile = ProfileConversion::profileFromListEntry(entry);
        profiles.append(profile);
    }
    list->setProfiles(profiles);
}

void ProfileService::editProfile(const QString& name)
{
    if (getRegistry()->has<OutboundService>())
        getRegistry()->get<OutboundService>()->createOutboundRouteRequest();
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    ClientMessage message;
    message.mutable_get_profile_request()->set_name(name.toStdString());
    const QPointer<ProfileService> guard(this);
    dispatcher->messageListener.addListener<pb::GetProfileResponse>(
        ServerMessage::kGetProfileResponse, [guard](const pb::GetProfileResponse& response) {
            if (guard)
                Q_EMIT guard->profileReceived(
                    guard->m_conversion->profileFromProtoProfile(response.profile()));
        });
    dispatcher->messageListener.addListener<Failure>(
        ServerMessage::kFailure, [guard](const Failure& failure) {
            if (guard)
                guard->logFailure(failure.reason(), false);
        });
    dispatcher->sendMessage(message);
}

void ProfileService::deleteProfile(const QString& name)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    ClientMessage message;
    message.mutable_delete_profile_request()->set_name(name.toStdString());
    const QPointer<ProfileService> guard(this);
    dispatcher->messageListener.addListener<pb::DeleteProfileResponse>(
        ServerMessage::kDeleteProfileResponse, [guard, name](const pb::DeleteProfileResponse&) {
            if (guard)
                guard->account()->profilesList()->removeProfile(name);
        });
    dispatcher->messageListener.addListener<Failure>(
        ServerMessage::kFailure, [guard](const Failure& failure) {
            if (guard)
                guard->logFailure(failure.reason(), false);
        });
    dispatcher->sendMessage(message);
}

void ProfileService::createProfile(data::profile::Profile* profile, util::ui::Callback* callback)
{
    saveProfile(profile, callback, true);
}

void ProfileService::updateProfile(data::profile::Profile* profile, util::ui::Callback* callback)
{
    saveProfile(profile, callback, false);
}

void ProfileService::saveProfile(data::profile::Profile* profile, util::ui::Callback* callback, bool create)
{
    if (!profile)
        return;
    ClientMessage message;
    pb::Profile* body = create ? message.mutable_create_profile_request()->mutable_profile()
                               : message.mutable_update_profile_request()->mutable_profile();
    bool inCall = false;
    if (!m_conversion->protoProfileFromProfile(*profile, !create, body, &inCall)) {
        const QString text = tr("A trigger's time is not a valid time of day. Please correct it.");
        qCWarning(lcProfileService).noquote() << "Not saving profile" << profile->name() << ":" << text;
        if (getRegistry()->has<ToastService>())
            Q_EMIT getRegistry()->get<ToastService>()->warning(lcProfileService(), text, QString(), 5000);
        if (callback)
            Q_EMIT callback->failure(text);
        return;
    }
    if (create)
        message.mutable_create_profile_request()->set_parent(
            QStringLiteral("%1/profiles").arg(account()->name()).toStdString());
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    if (create)
        dispatcher->messageListener.addListener<pb::CreateProfileResponse>(
            ServerMessage::kCreateProfileResponse, [](const pb::CreateProfileResponse&) {});
    else
        dispatcher->messageListener.addListener<pb::UpdateProfileResponse>(
            ServerMessage::kUpdateProfileResponse, [](const pb::UpdateProfileResponse&) {});
    const QPointer<ProfileService> guard(this);
    dispatcher->messageListener.addListener<Failure>(
        ServerMessage::kFailure, [guard, inCall](const Failure& failure) {
            if (guard)
                guard->logFailure(failure.reason(), inCall);
        });
    if (callback)
        dispatcher->connectCallback(callback);
    dispatcher->sendMessage(message);
}

void ProfileService::logFailure(int reason, bool inCall)
{
    QString text;
    switch (reason) {
    case Failure::FAILURE_PROFILE_CRUD_PERMISSIONS:
        text = tr("You are not allowed to create, change or delete profiles.");
        break;
    case Failure::FAILURE_PROFILE_CRUD_ACTIVE:
        text = tr("The profile is active and cannot be deleted.");
        break;
    case Failure::FAILURE_PROFILE_TIMEZONE_INVALID:
        text = tr("The profile cannot be saved: the PBX cannot use the current time zone \"%1\".")
                   .arg(ProfileConversion::systemTimeZone().displayName(
                       QDateTime::currentDateTime(), QTimeZone::LongName, QLocale::system()));
        break;
    default:
        text = inCall
            ? tr("The profile was not saved. Is the Microsoft Teams integration enabled on the PBX?")
            : tr("The profile was not saved. Please try again.");
        break;
    }
    qCWarning(lcProfileService).noquote() << "Profile request failed with reason" << reason;
    if (getRegistry()->has<ToastService>())
        Q_EMIT getRegistry()->get<ToastService>()->warning(lcProfileService(), text, QString(), 5000);
}

} // namespace service
