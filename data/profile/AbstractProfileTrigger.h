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

// Something that switches the user into a presence profile without the user's doing. The PBX
// evaluates triggers; the client shows, edits and sends them. Owned by the shared pointers of the
// trigger lists; its QObject parent is the thread's shared-pointer holder.
class AbstractProfileTrigger : public QObject, public QEnableSharedFromThis<AbstractProfileTrigger>
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT FINAL)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(QString icon READ icon CONSTANT FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    ~AbstractProfileTrigger() override;

    // The class name without its namespace ("ProfileTimeTrigger").
    Q_INVOKABLE QString plainClassName() const;

    virtual AbstractProfileTrigger* clone(data::SignedInUser* account) = 0;
    virtual void generateDisplayName() = 0;

    QUuid id() const { return m_id; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString icon() const { return m_icon; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& displayName);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    data::SignedInUser* account() const { return m_account; }

    // The shared pointer that owns this trigger, or a new owner when none does yet.
    QSharedPointer<AbstractProfileTrigger> owningPointer();

Q_SIGNALS:
    void displayNameChanged();
    void profileTriggerChanged();
    void enabledChanged();

protected:
    explicit AbstractProfileTrigger(data::SignedInUser* account);
    AbstractProfileTrigger(const AbstractProfileTrigger& source, data::SignedInUser* account);
    void setKind(const QString& title, const QString& description, const QString& icon);

private:
    bool m_enabled = true;
    data::SignedInUser* m_account;
    QUuid m_id;
    QString m_title;
    QString m_description;
    QString m_icon;
    QString m_displayName;
};

using ProfileTriggerPtr = QSharedPointer<AbstractProfileTrigger>;

} // namespace data::profile
