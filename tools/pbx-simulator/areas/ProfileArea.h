#pragma once

#include "SimulatorArea.h"
#include "base.pb.h"
#include "profile.pb.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace pbxsim {

// The presence profiles of each user: created, fetched, updated and deleted on request, the full
// list pushed to the user's connections after every change and once after the session starts (for
// a user it was given profiles for).
// Failures carry the reasons the PBX gives (a system or admin profile is not the user's to change,
// the active profile is not deleted, an unknown time zone is refused). What it received is
// recorded decoded.
//
// It also keeps each user's active profile (switched by a contact update) and, on an injected
// clock, runs the weekly triggers: advanceClock() switches a user into the profile whose trigger
// fired last, as the PBX does, and pushes the user's contact change.
class ProfileArea : public SimulatorArea
{
public:
    using Profile = qv::proto::profile::Profile;
    using Failure = qv::proto::base::Failure;

    struct Request
    {
        ClientMessage::MsgCase msgCase;
        int connection;
        QString user; // "users/user-7"
        QString name; // the profile's name (given or assigned); the parent of a create
        Profile profile; // the profile that came with a create or an update
        Failure::Reason failure; // FAILURE_UNKNOWN when it succeeded
    };

    struct Switch
    {
        QString user;
        QString profile;
        QDateTime at;
    };

    QString name() const override { return QStringLiteral("profiles"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    QList<ServerMessage> afterSessionStart(int connection) override;
    void clearRecord() override
    {
        m_requests.clear();
        m_switches.clear();
    }

    // The user whose profiles a connection sees when the simulator has no accounts.
    void setDefaultUser(const QString& user) { m_defaultUser = user; }
    void setProfiles(const QString& user, const QList<Profile>& profiles)
    {
        m_profiles.insert(user, profiles);
    }
    QList<Profile> profiles(const QString& user) const { return m_profiles.value(user); }
    const Profile* profile(const QString& user, const QString& name) const;
    // The next request of that case fails with the reason (once).
    void failNext(ClientMessage::MsgCase msgCase, Failure::Reason reason, const QString& text = QString());

    QString activeProfile(const QString& user) const { return m_active.value(user); }
    // Makes the profile the user's active one; its status, or an empty one for an unknown name.
    qv::proto::profile::ProfileInfo switchTo(const QString& user, const QString& name);

    // The clock the triggers run on: setClock() starts it, advanceClock() moves it on and runs
    // the triggers that fired in between. Returns the switches made.
    void setClock(const QDateTime& now) { m_clock = now; }
    QDateTime clock() const { return m_clock; }
    QList<Switch> advanceClock(const QDateTime& now);

    ServerMessage fullListEvent(const QString& user) const;
    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(ClientMessage::MsgCase msgCase) const;
    QList<Switch> switches() const { return m_switches; }

private:
    QString userOf(int connection) const;
    void pushList(const QString& user);
    Failure::Reason check(const ClientMessage& message, const QString& user) const;

    QString m_defaultUser;
    QHash<QString, QList<Profile>> m_profiles;
    QHash<QString, QString> m_active;
    QHash<int, QPair<Failure::Reason, QString>> m_failNext;
    int m_nextProfile = 100;
    QDateTime m_clock;
    QList<Request> m_requests;
    QList<Switch> m_switches;
};

} // namespace pbxsim
