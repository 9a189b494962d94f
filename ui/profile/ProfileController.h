#pragma once

#include "data/profile/AbstractProfileAction.h"
#include "data/profile/AbstractProfileTrigger.h"
#include "data/profile/Profile.h"
#include "ui/controller/AbstractController.h"
#include "ui/profile/HourModel.h"
#include "ui/profile/MinuteModel.h"

#include <QList>
#include <QMetaObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace data::profile {
class StatusColorList;
class StatusIconList;
} // namespace data::profile

namespace service {
class ContactService;
class ProfileService;
} // namespace service

namespace util::ui {
class Callback;
}

namespace ui {

class MainFormController;
class QuveraTheme;

// Everything the views do with presence profiles. It keeps the one profile being edited (a full
// copy fetched from the PBX, or a new one not saved yet), the action or trigger being edited in
// it (always a copy until it is saved into the profile), and whether each of them was changed, so
// that the pages ask before dropping changes. It offers the templates of new actions and triggers,
// the status colours and icons with their lookups for every view that shows a presence, and the
// hour and minute choices of the time-trigger page. Switching the profile and the status text go
// to the contact service, fetching and saving profiles to the profile service; the editor's pages
// open through the main window controller.
//
// The profile, action and trigger being edited are held by shared pointers (the views only see
// them); one that is replaced or dropped goes once the event loop has served the views.
class ProfileController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/profile/StatusColorList.h")
    Q_MOC_INCLUDE("data/profile/StatusIconList.h")
    Q_PROPERTY(data::profile::Profile* selectedProfile READ selectedProfile NOTIFY selectedProfileChanged)
    Q_PROPERTY(data::profile::AbstractProfileAction* selectedProfileAction READ selectedProfileAction WRITE
            setSelectedProfileAction NOTIFY selectedProfileActionChanged)
    Q_PROPERTY(data::profile::AbstractProfileTrigger* selectedProfileTrigger READ selectedProfileTrigger WRITE
            setSelectedProfileTrigger NOTIFY selectedProfileTriggerChanged)
    Q_PROPERTY(bool profileEdited READ profileEdited NOTIFY profileEditedChanged)
    Q_PROPERTY(bool profileActionEdited READ profileActionEdited NOTIFY profileActionEditedChanged)
    Q_PROPERTY(
        bool profileTimeTriggerEdited READ profileTimeTriggerEdited NOTIFY profileTimeTriggerEditedChanged)
    Q_PROPERTY(ui::HourModel* hourModel READ hourModel NOTIFY hourModelChanged)
    Q_PROPERTY(ui::MinuteModel* minuteModel READ minuteModel NOTIFY minuteModelChanged)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)

public:
    explicit ProfileController(QObject* parent = nullptr);
    ~ProfileController() override;

    void initController() override;

    data::profile::Profile* selectedProfile() const { return m_selectedProfile.data(); }
    data::profile::AbstractProfileAction* selectedProfileAction() const { return m_selectedAction.data(); }
    data::profile::AbstractProfileTrigger* selectedProfileTrigger() const { return m_selectedTrigger.data(); }
    // Takes a copy of the action (or trigger) for editing and opens its page; nothing without a
    // selected profile.
    void setSelectedProfileAction(data::profile::AbstractProfileAction* action);
    void setSelectedProfileTrigger(data::profile::AbstractProfileTrigger* trigger);

    bool profileEdited() const { return m_profileEdited; }
    bool profileActionEdited() const { return m_profileActionEdited; }
    bool profileTimeTriggerEdited() const { return m_profileTimeTriggerEdited; }
    void setProfileEdited(bool edited);
    void setProfileActionEdited(bool edited);
    void setProfileTimeTriggerEdited(bool edited);

    HourModel* hourModel() const { return m_hourModel; }
    MinuteModel* minuteModel() const { return m_minuteModel; }

    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);

    // Takes the profile for editing (the profile service's fetched profile) and opens its page.
    void setSelectedProfile(const data::profile::ProfilePtr& profile);

    // The translated section of the status icon.
    QString getIconSection(data::profile::Profile::StatusIcon icon) const;

public Q_SLOTS:
    void createAction(int idx, bool activateAction);
    void createTrigger(QString type);
    void saveSelectedProfileAction();
    void saveSelectedProfileTrigger();
    void createTmpProfile();
    void changeStatusText(QString status);
    void changeProfile(QString name);
    void editProfile(QString name);
    void deleteProfile(QString name);
    void cleanupSelectedProfile();
    void createProfile(data::profile::Profile* profile, util::ui::Callback* callback);
    void updateProfile(data::profile::Profile* profile, util::ui::Callback* callback);

public:
    Q_INVOKABLE QVariant actionTemplates() const;
    Q_INVOKABLE QVariant triggerTemplates(data::profile::Profile* profile) const;
    // Made on first use and then the same for the controller's life (colours as the theme had them).
    Q_INVOKABLE data::profile::StatusColorList* statusColors() const;
    Q_INVOKABLE data::profile::StatusIconList* statusIcons() const;
    Q_INVOKABLE QString getColor(data::profile::Profile::StatusColor color) const;
    Q_INVOKABLE QString getIcon(data::profile::Profile::StatusIcon icon) const;
    Q_INVOKABLE QString getIconName(data::profile::Profile::StatusIcon icon) const;
    Q_INVOKABLE QString getColorCaption(data::profile::Profile::StatusColor color) const;
    // The local wall-clock time of a trigger time given in the selected profile's time zone, today;
    // "hh:mm AP" with a 12-hour clock, else "hh:mm". Empty without a selected profile or for a
    // time that is not one.
    Q_INVOKABLE QString hourMinuteToLocalTimeFormatted(int hour, int minute, bool isAm) const;

    // The time zones a profile can be given (IANA ids, sorted), and the selected profile's zone:
    // its own id, or the system's when it has none. Setting a zone marks the profile edited and
    // shows the zone beside the times when it is not the system's.
    Q_INVOKABLE QStringList timeZoneIds() const;
    // The user's teams and groups for the team and group actions: {name, fullName} each, by name.
    Q_INVOKABLE QVariantList teamChoices() const;
    Q_INVOKABLE QVariantList groupChoices() const;
    Q_INVOKABLE QString selectedProfileTimeZoneId() const;
    Q_INVOKABLE void setSelectedProfileTimeZone(const QString& ianaId);

Q_SIGNALS:
    void selectedProfileChanged();
    void selectedProfileActionChanged();
    void profileEditedChanged();
    void profileActionEditedChanged();
    void profileTimeTriggerEditedChanged();
    void selectedProfileTriggerChanged();
    void hourModelChanged();
    void minuteModelChanged();
    void currentTabChanged();

private Q_SLOTS:
    void onActionEdited();
    void onTriggerEdited();

private:
    void holdProfile(const data::profile::ProfilePtr& profile);
    void trackProfile(data::profile::Profile* profile);
    void trackTrigger(data::profile::AbstractProfileTrigger* trigger);
    void holdAction(const data::profile::ProfileActionPtr& action, bool tracked);
    void holdTrigger(const data::profile::ProfileTriggerPtr& trigger, bool tracked);
    bool twelveHourClock() const;
    QVariantList rosterChoices(bool teams) const;
    // Keeps the object alive until the event loop has served the views that still show it.
    template<typename T>
    void releaseLater(QSharedPointer<T>& pointer);

    QSharedPointer<service::ContactService> m_contactService;
    QSharedPointer<service::ProfileService> m_profileService;
    QSharedPointer<MainFormController> m_mainFormController;
    QSharedPointer<QuveraTheme> m_theme;

    data::profile::ProfilePtr m_selectedProfile;
    data::profile::ProfileActionPtr m_selectedAction;
    data::profile::ProfileTriggerPtr m_selectedTrigger;
    QList<QMetaObject::Connection> m_profileConnections;
    QList<QMetaObject::Connection> m_actionConnections;
    QList<QMetaObject::Connection> m_triggerConnections;

    mutable data::profile::StatusColorList* m_statusColors = nullptr;
    mutable data::profile::StatusIconList* m_statusIcons = nullptr;
    mutable QList<data::profile::ProfileActionPtr> m_actionTemplates;
    mutable data::profile::ProfileTriggerPtr m_timeTriggerTemplate;
    mutable data::profile::ProfileTriggerPtr m_teamsTriggerTemplate;

    bool m_profileEdited = false;
    bool m_profileActionEdited = false;
    bool m_profileTimeTriggerEdited = false;
    HourModel* m_hourModel = nullptr;
    MinuteModel* m_minuteModel = nullptr;
    int m_currentTab = 0;
};

} // namespace ui
