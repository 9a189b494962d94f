#pragma once

#include "data/roster/RosterUser.h"

#include <QSharedPointer>

namespace data {

class DeviceList;

namespace roster {
class RosterList;
}

// The signed-in user as the data areas see it: its own roster entry, the roster list it holds, its
// right to manage the company phonebook, whether it sends video, and the logout broadcast. The
// account (data/account/) is the one implementation; the areas get it handed in at creation, so
// that none of them includes the account that holds their lists.
// (Bases named in full: the views' type descriptions know a base only by its full name.)
class SignedInUser : public data::RosterUser
{
    Q_OBJECT

public:
    ~SignedInUser() override;

    virtual roster::RosterList* roster() const = 0;
    // The owning shared pointer of the user; null when it was not made shared or is gone.
    virtual QSharedPointer<RosterUser> sharedUser() const = 0;
    virtual bool isPhonebookManager() const = 0;
    // The user's own camera picture goes out (the own row of a group's camera view shows then).
    virtual bool sendingVideo() const = 0;
    // The user's telephony devices.
    virtual DeviceList* devices() const = 0;
    // The right to edit the user's own presence profiles.
    virtual bool canEditProfiles() const = 0;
    // Times of day are shown on a 12-hour clock with AM and PM.
    virtual bool amPm() const = 0;

signals:
    // The logout broadcast: holders of the signed-in user's data drop it.
    void clearData();
    void sendingVideoChanged();

protected:
    explicit SignedInUser(const QString& name);
};

} // namespace data
