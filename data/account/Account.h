/*
 * Gives views and services one object through which the user's models are reached and on which the
 * user's state is set. The models are created with the account and not exchanged later, so their
 * properties are CONSTANT; state that changes is announced by signals such as storeStateChanged().
 * Instances come from create(), because the constructor is private and because proxy() and
 * sharedUser() need the weak self pointer that create() fills. Views read the properties, while
 * the setters are plain C++ methods without property access.
 */
#pragma once

#include "cmd/event/Subscription.h"
#include "cmd/xmppuser/UserInfo.h"
#include "data/account/AccountQmlProxy.h"
#include "data/roster/SignedInUser.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

#include <cstdint>
#include <functional>

namespace util::ui {
// Only named as a pointer in the signals below, so a declaration is enough here.
class Callback;
}

namespace data {

// These model classes appear here only as pointers or inside smart pointers, which keeps their
// headers out of every user of this one. A property of such a type also needs its Q_MOC_INCLUDE
// line, since the generated meta-object code wants the full type.
class Environment;
class Role;
class LocationList;
class DeviceList;
class Conversation;
class FileTransferList;
class PhonebookList;
class LabelListModel;
class OutboundRuleList;
class OutboundRuleListProxyModel;
class OnlyTrunksProxyModel;
class LimitedRowsProxyModel;
namespace roster {
class RosterList;
}
namespace call {
class PhonecallList;
}
namespace pickup {
class PickupList;
}
namespace ui {
class SqlJournal;
}
namespace profile {
class ProfilesList;
class ProfilesListProxyModel;
} // namespace profile

// The one signed-in user of the client and the root of the user's data models. Other components
// write its state (connection, local store, synchronisation, configuration, roles); logout clears it.
// (Bases named in full: the views' type descriptions know a base only by its full name.)
class Account : public data::SignedInUser
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/account/Environment.h")
    Q_MOC_INCLUDE("data/call/LimitedRowsProxyModel.h")
    Q_MOC_INCLUDE("data/call/OnlyTrunksProxyModel.h")
    Q_MOC_INCLUDE("data/call/OutboundRuleList.h")
    Q_MOC_INCLUDE("data/call/PhonecallList.h")
    Q_MOC_INCLUDE("data/chat/Conversation.h")
    Q_MOC_INCLUDE("data/chat/FileTransferList.h")
    Q_MOC_INCLUDE("data/device/DeviceList.h")
    Q_MOC_INCLUDE("data/device/LocationList.h")
    Q_MOC_INCLUDE("data/label/LabelListModel.h")
    Q_MOC_INCLUDE("data/phonebook/PhonebookList.h")
    Q_MOC_INCLUDE("data/pickup/PickupList.h")
    Q_MOC_INCLUDE("data/profile/ProfilesListProxyModel.h")
    Q_MOC_INCLUDE("data/roster/RosterList.h")
    Q_MOC_INCLUDE("data/sqlmodel/SqlJournal.h")
    Q_PROPERTY(data::LocationList* locations READ locations CONSTANT)
    Q_PROPERTY(data::DeviceList* devices READ devices CONSTANT)
    Q_PROPERTY(data::Conversation* conversation READ conversation CONSTANT)
    Q_PROPERTY(data::roster::RosterList* roster READ roster CONSTANT)
    Q_PROPERTY(data::PhonebookList* phonebooks READ phonebooks CONSTANT)
    Q_PROPERTY(data::FileTransferList* fileTransfers READ fileTransfers CONSTANT)
    Q_PROPERTY(data::call::PhonecallList* calls READ calls CONSTANT)
    Q_PROPERTY(data::ui::SqlJournal* journal READ journal CONSTANT)
    Q_PROPERTY(data::OutboundRuleList* outboundRuleList READ outboundRuleList CONSTANT)
    Q_PROPERTY(
        data::OutboundRuleListProxyModel* outboundRuleListProxyModel READ outboundRuleListProxyModel CONSTANT)
    Q_PROPERTY(data::OutboundRuleListProxyModel* outboundRuleListRedirectionProxyModel READ
            outboundRuleListRedirectionProxyModel CONSTANT)
    Q_PROPERTY(data::LimitedRowsProxyModel* outboundRuleListThreeProxyModel READ
            outboundRuleListThreeProxyModel CONSTANT)
    Q_PROPERTY(data::pickup::PickupList* pickups READ pickups CONSTANT)
    Q_PROPERTY(data::LabelListModel* allLabels READ allLabels CONSTANT)
    Q_PROPERTY(QString groupExternalNumber READ groupExternalNumber CONSTANT)
    Q_PROPERTY(QString externalFqdn READ externalFqdn CONSTANT)
    Q_PROPERTY(StoreState storeState READ storeState NOTIFY storeStateChanged)
    Q_PROPERTY(data::Environment* environment READ environment CONSTANT)
    Q_PROPERTY(int connectionState READ connectionStateValue)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY connectionStateChanged)
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY connectionStateChanged)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY connectionStateChanged)
    Q_PROPERTY(
        data::profile::ProfilesListProxyModel* profilesListProxyModel READ profilesListProxyModel CONSTANT)
    Q_PROPERTY(data::AccountQmlProxy proxy READ proxy CONSTANT)
    // As an int: the views' type descriptions know no uint16_t.
    Q_PROPERTY(int syncPercentage READ syncPercentage NOTIFY syncPercentageChanged)

public:
    // The numbers reach the views through the int property connectionState, so renumbering changes
    // what they see. Syncing, FastForward and Loss count as online; Disconnected, Failed and
    // FailedRateLimit clear the calls.
    enum ConnectionStateEnum {
        ConnectionInitial = 0,
        ConnectionDisconnected = 1,
        ConnectionNoCredentials = 2,
        ConnectionConnecting = 3,
        ConnectionFailed = 4,
        ConnectionError = 5,
        ConnectionCredentialsInvalid = 6,
        ConnectionFailedRateLimit = 7,
        ConnectionHandShake = 8,
        ConnectionSyncing = 9,
        ConnectionFastForward = 10,
        ConnectionNoEventReplication = 11,
        ConnectionLoss = 12,
    };
    // Also lets the log print the state's name through QMetaEnum.
    Q_ENUM(ConnectionStateEnum)

    enum StoreState {
        // Within the account only StoreFailure has an effect of its own: while it lasts,
        // setConnectionState() ignores every call.
        StoreInitial = 0,
        StoreFailure = 1,
        StoreCreating = 2,
        StoreMigrating = 3,
        StoreReady = 4,
    };
    Q_ENUM(StoreState)

    // One connection state, as the transport state machine hands it over.
    class ConnectionState
    {
    public:
        // Not explicit on purpose of use: an enumerator can be passed straight to
        // setConnectionState() or compared with a ConnectionState.
        ConnectionState(ConnectionStateEnum value = ConnectionInitial)
            : m_value(value)
        { }
        ConnectionStateEnum value() const { return m_value; }
        // Compares the wrapped enum value; the compiler derives != from it.
        bool operator==(const ConnectionState& other) const = default;

    private:
        ConnectionStateEnum m_value;
    };

    ~Account() override;

    // Builds the account and the shared pointer that owns it.
    static QSharedPointer<Account> create();
    // The owning shared pointer; null when the account was not made by create() or is gone.
    QSharedPointer<Account> sharedFromThis() const;
    // Wraps the owning shared pointer, so it depends on the account having been made by create().
    AccountQmlProxy proxy() const;

    ConnectionState connectionState() const;
    // The same state as connectionState(), as a plain int for the property. That property has no
    // notify signal; bindings that must follow the state can use isOnline, isOffline or isSyncing.
    int connectionStateValue() const;
    // Emits connectionStateChanged() only for a real change, but may adjust the failure counter
    // without one.
    void setConnectionState(ConnectionState state);
    // Failed attempts since the counter was last reset, at most 255.
    quint8 connectionFailedCount() const;

    StoreState storeState() const;
    // Leaving StoreFailure does not replay connection states that were ignored meanwhile; the next
    // setConnectionState() call has to bring the current one.
    void setStoreState(StoreState state);

    uint16_t syncPercentage() const;
    // The value is stored as given and not limited to 100.
    void setSyncPercentage(uint16_t percentage);

    // Derived from the connection state alone; the store state plays no part. isOffline() is its
    // exact opposite, so ConnectionInitial and ConnectionConnecting are offline too.
    bool isOnline() const;
    bool isOffline() const;
    bool isSyncing() const;

    // Returns a copy; changes to it have no effect until it is passed to setUserInfo().
    qv::cmd::xmppuser::UserInfo userInfo() const;
    void setUserInfo(const qv::cmd::xmppuser::UserInfo& info);
    // Who applies the current locations that come with the user's configuration: the location list
    // itself unless a handler is set. The locations service sets one, so that these locations wait
    // like the server's pushed changes while a call runs on a softphone. An empty handler restores
    // the default.
    using CurrentLocationHandler = std::function<void(const qv::cmd::location::LocationList&)>;
    // Takes effect with the next setUserInfo(); locations received earlier are not handed over
    // again. clear() leaves the handler in place, so whatever it captures must stay alive until it
    // is replaced or emptied.
    void setCurrentLocationHandler(CurrentLocationHandler handler)
    {
        m_currentLocationHandler = std::move(handler);
    }

    QList<QSharedPointer<Role>> roles() const;
    // Keeps the roles sorted by display name without regard to case, so roles() may differ in
    // order from the list passed in.
    void setRoles(const QList<QSharedPointer<Role>>& roles);

    QList<QString> skills() const;
    // Replaces the list without a signal, as setSubscriptions() does; readers have to ask again.
    void setSkills(const QList<QString>& skills);
    QList<qv::cmd::event::Subscription> subscriptions() const;
    void setSubscriptions(const QList<qv::cmd::event::Subscription>& subscriptions);

    QString groupExternalNumber() const;
    QString externalFqdn() const;

    // A function for the views, not a property, so bindings get no change signal from it.
    Q_INVOKABLE bool canEditProfiles() const override;
    // A changed right refreshes the profiles proxy; an equal value does nothing.
    void setCanEditProfiles(bool canEdit);

    LocationList* locations() const;
    DeviceList* devices() const override;
    bool amPm() const override;
    roster::RosterList* roster() const override;
    QSharedPointer<RosterUser> sharedUser() const override;
    bool sendingVideo() const override;
    PhonebookList* phonebooks() const;
    FileTransferList* fileTransfers() const;
    call::PhonecallList* calls() const;
    ui::SqlJournal* journal() const;
    OutboundRuleList* outboundRuleList() const;
    OutboundRuleListProxyModel* outboundRuleListProxyModel() const;
    // The object behind it is an OnlyTrunksProxyModel over the same source list as
    // outboundRuleListProxyModel().
    OutboundRuleListProxyModel* outboundRuleListRedirectionProxyModel() const;
    LimitedRowsProxyModel* outboundRuleListThreeProxyModel() const;
    pickup::PickupList* pickups() const;
    Conversation* conversation() const;
    LabelListModel* allLabels() const;
    Environment* environment() const;
    profile::ProfilesList* profilesList() const;
    profile::ProfilesListProxyModel* profilesListProxyModel() const;

signals:
    void conversationChanged();
    void rolesChanged();
    void syncPercentageChanged();
    void storeStateChanged();
    void connectionStateChanged();
    // The account's own methods do not emit this signal or the other do signals after it. The
    // callback travels as a bare pointer, so the signal settles neither its owner nor its
    // lifetime.
    void doFetchRedirection(util::ui::Callback* callback);
    void doRedirect(QString targetNumber, int redirectType, bool enabled, util::ui::Callback* callback);
    void doGenerateAvatar();
    void doChangePassword(QString newPassword, util::ui::Callback* callback);
    void doGetPin(util::ui::Callback* callback);
    void doActivateAutoAway();
    void doDeactivateAutoAway();

public slots:
    // Forgets the signed-in user; the connection and store states stay as they are.
    void clear();
    // A slot, so views can call it; the answer comes from the stored configuration at the time of
    // the call.
    bool isPhonebookManager() const override;
    bool isSupervisor();

private:
    // Private so that no account exists without the shared pointer from create(), on the stack for
    // instance.
    Account();
    // For changes in the account that the profiles list itself does not signal.
    void refreshProfilesProxy();

    // Stops at the type's maximum instead of wrapping.
    quint8 m_connectionFailedCount = 0;
    Environment* m_environment = nullptr;
    QList<QString> m_skills;
    // Kept sorted by setRoles(); code that changes the list directly must sort it as well.
    QList<QSharedPointer<Role>> m_roles;
    QList<qv::cmd::event::Subscription> m_subscriptions;
    // The source for isSupervisor(), isPhonebookManager(), externalFqdn() and
    // groupExternalNumber(), which keep no copies of their own.
    qv::cmd::xmppuser::UserInfo m_userInfo;
    // Empty by default, which means the location list handles received locations itself.
    CurrentLocationHandler m_currentLocationHandler;
    // This pointer and the other model pointers are set in the constructor and not changed
    // afterwards, so the getters need no null check.
    LocationList* m_locations = nullptr;
    DeviceList* m_devices = nullptr;
    OutboundRuleList* m_outboundRuleList = nullptr;
    OutboundRuleListProxyModel* m_outboundRuleListProxyModel = nullptr;
    OnlyTrunksProxyModel* m_outboundRuleListRedirectionProxyModel = nullptr;
    LimitedRowsProxyModel* m_outboundRuleListThreeProxyModel = nullptr;
    Conversation* m_conversation = nullptr;
    roster::RosterList* m_roster = nullptr;
    FileTransferList* m_fileTransfers = nullptr;
    PhonebookList* m_phonebooks = nullptr;
    call::PhonecallList* m_calls = nullptr;
    ui::SqlJournal* m_journal = nullptr;
    pickup::PickupList* m_pickups = nullptr;
    ConnectionStateEnum m_connectionState = ConnectionInitial;
    LabelListModel* m_allLabels = nullptr;
    // Weak, so it does not count as an owner; sharedFromThis() turns it into a strong pointer on
    // demand.
    QWeakPointer<Account> m_self;
    profile::ProfilesList* m_profilesList = nullptr;
    profile::ProfilesListProxyModel* m_profilesListProxyModel = nullptr;
    bool m_canEditProfiles = false;
    uint16_t m_syncPercentage = 0;
    StoreState m_storeState = StoreInitial;
};

} // namespace data
