#pragma once

#include <QEnableSharedFromThis>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimeZone>
#include <QUuid>

namespace data::profile {

class AbstractProfileAction;
class AbstractProfileTrigger;
class ProfileActionList;
class ProfileActionListProxyModel;
class ProfileTriggerList;
class ProfileTriggerListProxyModel;

// A presence profile: a named status with its icon and colour, the actions the PBX runs on
// entering and on leaving it, and the triggers that switch into it. Owned by shared pointers (the
// account's list, the editor); its QObject parent is the thread's shared-pointer holder.
class Profile : public QObject, public QEnableSharedFromThis<Profile>
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/profile/AbstractProfileAction.h")
    Q_MOC_INCLUDE("data/profile/AbstractProfileTrigger.h")
    Q_MOC_INCLUDE("data/profile/ProfileActionList.h")
    Q_MOC_INCLUDE("data/profile/ProfileActionListProxyModel.h")
    Q_MOC_INCLUDE("data/profile/ProfileTriggerList.h")
    Q_MOC_INCLUDE("data/profile/ProfileTriggerListProxyModel.h")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QString translatedDisplayName READ translatedDisplayName WRITE setDisplayName NOTIFY
            displayNameChanged FINAL)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged FINAL)
    Q_PROPERTY(StatusIcon icon READ icon WRITE setIcon NOTIFY iconChanged FINAL)
    Q_PROPERTY(StatusColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool editable READ editable NOTIFY nameChanged FINAL)
    Q_PROPERTY(bool publishIcon READ publishIcon WRITE setPublishIcon NOTIFY publishIconChanged FINAL)
    Q_PROPERTY(data::profile::ProfileActionListProxyModel* activateActionsProxyModel READ
            activateActionsProxyModel CONSTANT FINAL)
    Q_PROPERTY(data::profile::ProfileActionList* activateActions READ activateActions CONSTANT FINAL)
    Q_PROPERTY(data::profile::ProfileActionListProxyModel* deactivateActionsProxyModel READ
            deactivateActionsProxyModel CONSTANT FINAL)
    Q_PROPERTY(data::profile::ProfileActionList* deactivateActions READ deactivateActions CONSTANT FINAL)
    Q_PROPERTY(bool existingProfile READ existingProfile CONSTANT FINAL)
    Q_PROPERTY(bool isSystemProfile READ isSystemProfile CONSTANT FINAL)
    Q_PROPERTY(bool isAdminProfile READ isAdminProfile CONSTANT FINAL)
    Q_PROPERTY(data::profile::ProfileTriggerListProxyModel* profileTriggerListProxyModel READ
            profileTriggerListProxyModel CONSTANT FINAL)
    Q_PROPERTY(data::profile::ProfileTriggerList* profileTriggerList READ profileTriggerList CONSTANT FINAL)
    Q_PROPERTY(
        bool resistTriggers READ resistTriggers WRITE setResistTriggers NOTIFY resistTriggersChanged FINAL)
    Q_PROPERTY(QString timeZoneName READ timeZoneName NOTIFY timeZoneChanged FINAL)
    Q_PROPERTY(bool showTimeZone READ showTimeZone NOTIFY showTimeZoneChanged FINAL)

public:
    // The numbers of the protocol's status colour and icon.
    enum StatusColor {
        Green = 1,
        Red = 2,
        Yellow = 3,
        Blue = 4,
        Purple = 5,
    };
    Q_ENUM(StatusColor)

    enum StatusIcon {
        Available = 1,
        Homeoffice = 2,
        HardWorking = 3,
        Dnd = 4,
        DndAlt = 5,
        DndMeeting = 6,
        Coffee = 7,
        Tea = 8,
        Smoking = 9,
        Dining = 10,
        Pause = 11,
        Lunch = 12,
        Calendar = 13,
        Clock = 14,
        Shopping = 15,
        Beach = 16,
        Nature = 17,
        Moon = 18,
        Stroller = 19,
        Sick = 20,
        Commute = 21,
        Walking = 22,
        Car = 23,
        Bus = 24,
        Train = 25,
        Motorbike = 26,
        Bike = 27,
        Plane = 28,
        Checkmark = 29,
        Questionmark = 30,
        Cross = 31,
        Exclamationmark = 32,
        Pin = 33,
        Anchor = 34,
    };
    Q_ENUM(StatusIcon)

    Profile();
    ~Profile() override;

    QString name() const { return m_data.name; }
    void setName(const QString& name);
    QString displayName() const { return m_data.displayName; }
    QString translatedDisplayName() const;
    void setDisplayName(const QString& displayName);
    StatusIcon icon() const { return m_data.icon; }
    void setIcon(StatusIcon icon);
    StatusColor color() const { return m_data.color; }
    void setColor(StatusColor color);
    bool publishIcon() const { return m_data.publishIcon; }
    void setPublishIcon(bool publishIcon);
    bool resistTriggers() const { return m_data.resistTriggers; }
    void setResistTriggers(bool resist);
    bool showTimeZone() const { return m_data.showTimeZone; }
    void setShowTimeZone(bool show);
    QTimeZone timeZone() const { return m_data.timeZone; }
    void setTimeZone(const QTimeZone& timeZone);
    QString timeZoneName() const;

    // Follow the name: read from it, or noted when it is set.
    bool editable() const;
    bool existingProfile() const;
    bool isSystemProfile() const { return m_data.systemProfile; }
    bool isAdminProfile() const { return m_data.adminProfile; }
    // The name the profile lists show (the translated one for a system profile), case-folded and
    // noted when the name or display name is set: lists sort by it without regard to case and
    // without folding on every comparison.
    const QString& sortKey() const { return m_data.sortKey; }

    // The lists and their proxies are made on first use and then stay for the profile's life: the
    // entries of the full list, which never show actions, do without them.
    ProfileActionList* activateActions() const { return lists().activateActions; }
    ProfileActionList* deactivateActions() const { return lists().deactivateActions; }
    ProfileActionListProxyModel* activateActionsProxyModel() const { return lists().activateActionsProxy; }
    ProfileActionListProxyModel* deactivateActionsProxyModel() const
    {
        return lists().deactivateActionsProxy;
    }
    ProfileTriggerList* profileTriggerList() const { return lists().triggers; }
    ProfileTriggerListProxyModel* profileTriggerListProxyModel() const { return lists().triggersProxy; }

    // Empties both action lists (no profileDataChanged).
    void clearActions();

public Q_SLOTS:
    void removeProfileActionById(QUuid id);
    void removeProfileTriggerById(QUuid id);
    // The same by the object the views hold (nothing for null).
    void removeProfileAction(data::profile::AbstractProfileAction* action);
    void removeProfileTrigger(data::profile::AbstractProfileTrigger* trigger);

Q_SIGNALS:
    void nameChanged();
    void displayNameChanged();
    void iconChanged();
    void colorChanged();
    void publishIconChanged();
    void profileDataChanged();
    void resistTriggersChanged();
    void timeZoneChanged();
    void showTimeZoneChanged();

private:
    struct Data
    {
        QString name;
        QString displayName;
        QString sortKey;
        bool systemProfile = false;
        bool adminProfile = false;
        StatusIcon icon = Available;
        StatusColor color = Green;
        bool publishIcon = true;
        bool resistTriggers = false;
        bool showTimeZone = false;
        QTimeZone timeZone;
    };

    struct Lists
    {
        ProfileActionList* activateActions = nullptr;
        ProfileActionList* deactivateActions = nullptr;
        ProfileActionListProxyModel* activateActionsProxy = nullptr;
        ProfileActionListProxyModel* deactivateActionsProxy = nullptr;
        ProfileTriggerList* triggers = nullptr;
        ProfileTriggerListProxyModel* triggersProxy = nullptr;
    };

    const Lists& lists() const;
    void updateSortKey();

    Data m_data;
    // Children of the profile once made.
    mutable Lists m_lists;
};

using ProfilePtr = QSharedPointer<Profile>;

} // namespace data::profile
