/*
 * Describes a role as three observable texts plus a plain list of member names. The texts are
 * read-only properties for views and change through the C++ setters, while the members are no
 * property and have no signal.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace data {

// One role of the roster: a named folder of users.
class Role : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)

public:
    explicit Role(QObject* parent = nullptr);
    ~Role() override;

    QString id() const { return m_id; }
    void setId(const QString& id);
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& displayName);

    // Returns a copy; a later addMember does not show in it.
    QList<QString> members() const { return m_members; }
    void addMember(const QString& name);

signals:
    void idChanged();
    void nameChanged();
    void displayNameChanged();

private:
    QString m_id;
    QString m_name;
    QString m_displayName;
    // Names in the order they were added, not pointers to users.
    QList<QString> m_members;
};

} // namespace data
