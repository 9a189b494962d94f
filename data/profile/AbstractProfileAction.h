#pragma once

#include <QEnableSharedFromThis>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

namespace data {
class SignedInUser;
}

namespace data::profile {

// One step that the PBX carries out when the user enters or leaves a presence profile. The
// subclasses hold the parameters of their kind; the client only shows, edits and sends them.
//
// An action is owned by the shared pointers of the lists that hold it. Its QObject parent is the
// thread's shared-pointer holder, never the account, so that no parent deletes it under a list.
class AbstractProfileAction : public QObject, public QEnableSharedFromThis<AbstractProfileAction>
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged FINAL)
    Q_PROPERTY(QUuid id READ id CONSTANT FINAL)
    Q_PROPERTY(int type READ type CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(QString icon READ icon CONSTANT FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged FINAL)

public:
    // The member numbers of the protocol's action choice.
    enum ActionType {
        ChangeFollowMe = 11,
        SetGsmMode = 12,
        QueueLogin = 13,
        QueueLogout = 14,
        QueuePause = 15,
        QueueUnpause = 16,
        SetLocation = 17,
        UnsetLocation = 18,
        SetRedirectNumber = 19,
        UnsetRedirect = 20,
        MuteGroup = 21,
        UnmuteGroup = 22,
        SetOutboundRoute = 23,
    };
    Q_ENUM(ActionType)

    ~AbstractProfileAction() override;

    // The class name without its namespace ("QueuePauseAction"): the editor page of the kind.
    Q_INVOKABLE QString plainClassName() const;

    // A copy for the account with the same id, so that storing it back replaces this action.
    virtual AbstractProfileAction* clone(data::SignedInUser* account) = 0;
    virtual void generateDisplayName() = 0;
    virtual bool isValid() const { return true; }

    QUuid id() const { return m_id; }
    int type() const { return m_type; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString icon() const { return m_icon; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& displayName);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool activateAction() const { return m_activateAction; }
    void setActivateAction(bool activateAction);

    data::SignedInUser* account() const { return m_account; }

    // The shared pointer that owns this action, or a new owner when none does yet.
    QSharedPointer<AbstractProfileAction> owningPointer();

Q_SIGNALS:
    void displayNameChanged();
    void activeChanged();
    void activateActionChanged();
    void profileActionChanged();
    void isValidChanged();

protected:
    AbstractProfileAction(data::SignedInUser* account, ActionType type, const QString& title,
        const QString& description, const QString& icon);
    AbstractProfileAction(const AbstractProfileAction& source, data::SignedInUser* account);

private:
    QUuid m_id;
    QString m_displayName;
    bool m_active = true;
    bool m_activateAction = false;
    int m_type;
    QString m_title;
    QString m_description;
    QString m_icon;
    data::SignedInUser* m_account;
};

using ProfileActionPtr = QSharedPointer<AbstractProfileAction>;

} // namespace data::profile
